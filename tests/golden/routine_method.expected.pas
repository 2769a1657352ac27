{ A method implementation: the routine word padded to eleven }
UNIT Meth;
INTERFACE


              {=================================================}
IMPLEMENTATION



{}CONSTRUCTOR TShape.Create(AOwner:TComponent);
  BEGIN
    INHERITED Create(AOwner);
{}END {Create};




{}PROCEDURE   TShape.Paint;
  BEGIN
{}END {Paint};


END {Meth}.
