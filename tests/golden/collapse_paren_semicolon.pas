{ a "(" group in a statement ends before a ";": a ")" missing does not take the rest }
program P;
begin
Descale := (x + (INT32(1) shl (n-1)) shr n;
y := 2;
end.
