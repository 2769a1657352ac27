{ blanks around assignments, comparisons and word operators in statements }BEGIN
  x := 1;
  a := b = c;
  IF a<b THEN
    x := y > z;
  IF (a <= b) OR (a >= b) OR (a <> b) THEN
    x := 1;
  x := a DIV b MOD c SHL 1 SHR 2;
  x := NOT y;
  y := f(NOT a,b) AND (c);
  x := a IN [1,2];
  FOR i := 1 TO 10 DO
    y := i;
  FOR i := 10 DOWNTO 1 DO
    y := -i;
END {}.
