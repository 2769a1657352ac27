{ A record-typed field of an object is written as a field list one level deeper }
program ObjRec;
type
TGrid = object
Cells: array[0..9] of record X: integer; end;
Size: word;
procedure Clear;
end;
begin
end.
