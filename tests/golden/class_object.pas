{ An object type: a broken method parameter list and a class reference type }
program Objs;
type
TPoint = object
X, Y: integer;
procedure Move(DeltaHorizontal, DeltaVertical: integer; var TargetPoint: TPoint; const Scale: real);
end;
TAnyClass = class of TObject;
begin
end.
