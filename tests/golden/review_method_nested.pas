{ A method with a constant, a variable and a nested routine }
program Meth2;
procedure TList.Grow(N: integer);
const Step = 4;
var i: integer;
procedure Check;
begin
i := 0;
end;
begin
Check;
end;
begin
end.
