{ REPEAT after THEN, and labels before a BEGIN and after a GOTO }BEGIN
  IF a THEN

  REPEAT
    x := x+1
  UNTIL x > 9;
  1: BEGIN
    GOTO 2
  END;
  2:x := 0;
END {}.
