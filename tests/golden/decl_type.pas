{ Type declarations: an enumeration past the margin, long names, a procedure type }
program Kinds;
type
TColour = (Red, Orange, Yellow, Green, Blue, Indigo, Violet, Black, White, Grey, Silver, Golden);
TSmall = 1..9;
TName = string[20];
TVeryLongTypeNameHere = array[1..3] of char;
TNotify = procedure(Sender: TObject);
TCount = integer;
begin
end.
