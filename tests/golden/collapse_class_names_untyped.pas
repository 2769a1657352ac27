{ a name list in a class without a type: the token after the last name takes the colon's place [not Pascal] }
program P;
type T = class a, b; x: integer; end;
begin
end.
