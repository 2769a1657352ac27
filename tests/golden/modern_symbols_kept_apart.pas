{ symbols that stood apart stay apart where the later dialects would read them as one: += ** // << }
program p;
const
  c = a + = b;
begin
  x := a * * b;
  x := a / / b;
  x := a < < b;
end.
