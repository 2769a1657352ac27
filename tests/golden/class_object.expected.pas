{ An object type: a broken method parameter list and a class reference type }
PROGRAM Objs;

TYPE
  TPoint      = OBJECT
    X,
    Y         : INTEGER;

    PROCEDURE   Move(
        DeltaHorizontal,
        DeltaVertical   : INTEGER;
  VAR   TargetPoint     : TPoint;
  CONST Scale      : REAL);
  END {OBJECT};


  TAnyClass   = CLASS OF TObject;

BEGIN
END {Objs}.
