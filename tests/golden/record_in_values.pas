{ Records inside a type's value and in a typed constant }
program Packs;
type
TCell = packed record Used: boolean; end;
TGrid = array[1..3] of record X: byte; end;
const
Origin: record X, Y: integer; end = (X: 0; Y: 0);
begin
end.
