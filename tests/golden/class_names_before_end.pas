{ field names that END follows in a class, with no colon and no type: the END closes the class [not Pascal] }
program P;
type
  T = class a, b end;
  U = class c end;
begin
end.
