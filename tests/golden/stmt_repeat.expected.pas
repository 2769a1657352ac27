{ REPEAT after an empty line, its statements one level deeper, UNTIL at its level }BEGIN
  x := 0;

  REPEAT
    x := x+1;
  UNTIL x > 9;

  REPEAT
    y := y-1
  UNTIL y = 0;

  REPEAT
  UNTIL true;
END {}.
