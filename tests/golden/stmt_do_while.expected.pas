{ a DO followed by WHILE or WITH is followed by a line end like any other DO }BEGIN
  FOR i := 1 TO 2 DO
    WHILE x DO
    x := x-1;
  WHILE a DO
    WITH r DO
    b := 1;
END {}.
