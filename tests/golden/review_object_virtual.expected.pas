{ An object type with virtual methods, and method bodies still in the TYPE section }
PROGRAM Figures;

TYPE
  PShape      = ^TShape;


  TShape      = OBJECT(TBase)
    X,
    Y         : INTEGER;

    CONSTRUCTOR Init(AX,AY: INTEGER);
    DESTRUCTOR  Done; VIRTUAL;
    PROCEDURE   Draw; VIRTUAL;
  END {OBJECT};




{}CONSTRUCTOR TShape.Init(AX,AY: INTEGER);
  BEGIN
    X := AX;
{}END {Init};




{}DESTRUCTOR  TShape.Done;
  BEGIN
{}END {Done};


BEGIN
END {Figures}.
