{ Top-level and nested routines: level marks and the name after END }
program Nest;
function Twice(x: integer): integer;
const k = 2;
procedure Inner;
begin
end;
begin
Twice := x * k;
end;
begin
end.
