{ A unit: interface, uses, implementation and initialization }
unit Shapes;
interface
uses SysUtils, WinTypes;
type TSize = integer;
procedure Draw;
implementation
uses Graphics;
var Count: integer;
procedure Draw;
begin
Count := 1;
end;
initialization
Count := 0;
end.
