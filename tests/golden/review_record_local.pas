{ A record type, a record variable and a typed constant inside a routine }
program Local;
procedure Keep;
type
TPair = record
Key, Value: integer;
end;
var
Pair: record Left: byte; end;
const
Start: TPair = (Key: 1; Value: 2);
begin
end;
begin
end.
