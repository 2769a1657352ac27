{ a CASE outside every block gets no BEGIN around its ELSE branch, which a later run would read as a routine's body }
program p;
case v of
  1: f;
else
  g;
end;
begin end.
