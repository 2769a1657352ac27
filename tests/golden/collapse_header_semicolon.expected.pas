{ a header ends before a ";": a WITH in text that is not Pascal takes no statement after it }
PROGRAM P;
BEGIN
  Sorry,this code only copes
  WITH 8-bit samples;
  first := 1;
  second := 2;
  third := 3;
  fourth := 4;
  fifth := 5;
  sixth := 6;
  WHILE b DO
    z := 3;
END {P}.
