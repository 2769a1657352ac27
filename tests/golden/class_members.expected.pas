{ A class: aligned fields, visibility words, methods and properties }
UNIT Widgets;
INTERFACE


TYPE
  TBase       = CLASS;



  TWidget     = CLASS(TBase)
  PRIVATE
    FCount    : INTEGER;
    FOther,
    FLongFieldName : BOOLEAN;
    FSize          : WORD;
  PUBLIC

    CONSTRUCTOR Create(AOwner: TBase); VIRTUAL;
    FUNCTION    GetCount: INTEGER;
    PROCEDURE   Paint; OVERRIDE;
    PROPERTY    Count: INTEGER READ GetCount WRITE FCount;
  END {CLASS};


  TError      = CLASS(Exception);


              {=================================================}
IMPLEMENTATION

END {Widgets}.
