{ A method implementation: the routine word padded to eleven }
unit Meth;
interface
implementation
constructor TShape.Create(AOwner: TComponent);
begin
inherited Create(AOwner);
end;
procedure TShape.Paint;
begin
end;
end.
