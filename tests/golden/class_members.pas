{ A class: aligned fields, visibility words, methods and properties }
unit Widgets;
interface
type
TBase = class;
TWidget = class(TBase)
private
FCount: integer;
FOther, FLongFieldName: boolean;
FSize: word;
public
constructor Create(AOwner: TBase); virtual;
function GetCount: integer;
procedure Paint; override;
property Count: integer read GetCount write FCount;
end;
TError = class(Exception);
implementation
end.
