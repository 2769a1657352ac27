{ a loop outside every block gets no BEGIN around the CASE it holds, which a later run would read as a routine's body }
program p;
while a do
  case b of
    1: c;
  end;
begin
end.
