{ The four lines of the introduction come out as nine }
PROGRAM Demo;

VAR
  i           : INTEGER;
BEGIN
  FOR i := 1 TO 3 DO
  IF i > 2 THEN
    writeln(i);
END {Demo}.
