{ An object type with virtual methods, and method bodies still in the TYPE section }
program Figures;
type
PShape = ^TShape;
TShape = object(TBase)
X, Y: integer;
constructor Init(AX, AY: integer);
destructor Done; virtual;
procedure Draw; virtual;
end;
constructor TShape.Init(AX, AY: integer);
begin
X := AX;
end;
destructor TShape.Done;
begin
end;
begin
end.
