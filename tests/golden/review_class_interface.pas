{ A class in an interface part: fields at one column, a long method list, directives, properties }
unit Props;
interface
type
TView = class(TControl)
FList: TList;
FCount: integer;
public
procedure Scroll(var DeltaX, DeltaY: integer; const Reason: string; Smooth, Wrapping, Fast: boolean); virtual; export;
function Find(Key: integer): TView; dynamic;
published
property Items[Index: integer]: TView read Find; default;
property Color: integer read FColor write SetColor default 5;
end;
implementation
end.
