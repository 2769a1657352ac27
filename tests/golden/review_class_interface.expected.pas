{ A class in an interface part: fields at one column, a long method list, directives, properties }
UNIT Props;
INTERFACE


TYPE
  TView       = CLASS(TControl)
    FList     : TList;
    FCount    : INTEGER;
  PUBLIC

    PROCEDURE   Scroll(
    VAR   DeltaX,
          DeltaY   : INTEGER;
    CONST Reason   : STRING;
          Smooth,
          Wrapping,
          Fast     : BOOLEAN); VIRTUAL; EXPORT;
    FUNCTION    Find(Key: INTEGER): TView; DYNAMIC;
  PUBLISHED
    PROPERTY    Items[INDEX: INTEGER]: TView READ Find; DEFAULT;
    PROPERTY    Color: INTEGER READ FColor WRITE SetColor DEFAULT 5;
  END {CLASS};



              {=================================================}
IMPLEMENTATION

END {Props}.
