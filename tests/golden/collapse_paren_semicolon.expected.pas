{ a "(" group in a statement ends before a ";": a ")" missing does not take the rest }
PROGRAM P;
BEGIN
  Descale := (x+(INT32(1) SHL (n-1)) SHR n;
  y := 2;
END {P}.
