{ Variables: one name to a line, and records inside their types }
program Vars;
var
A, B, C: integer;
Point: record X, Y: integer; end;
Cells: array[1..9] of record Used: boolean; end;
Packed_: packed record Z: byte; end;
begin
end.
