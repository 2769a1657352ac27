{ Procedure and function types: parameters, a result, OF OBJECT, a long list }
PROGRAM Types2;

TYPE

  TCompare    = FUNCTION(A,B: POINTER): INTEGER;

  TGetter     = FUNCTION: INTEGER;

  TEvent      = PROCEDURE(Sender: TObject;VAR Done: BOOLEAN)OF OBJECT;

  TWalker     = PROCEDURE(
VAR   Counter,
      Limit,
      Offset  : INTEGER;
CONST Title   : STRING;
      Item    : POINTER;
      Flag    : BOOLEAN);

BEGIN
END {Types2}.
