{ Type declarations: an enumeration past the margin, long names, a procedure type }
PROGRAM Kinds;

TYPE
  TColour     = (Red,Orange,Yellow,Green,Blue,Indigo,Violet,Black,White,Grey,Silver,
                 Golden);
  TSmall      = 1..9;
  TName       = STRING[20];
  TVeryLongTypeNameHere= ARRAY[1..3]OF CHAR;

  TNotify     = PROCEDURE(Sender: TObject);

  TCount      = INTEGER;
BEGIN
END {Kinds}.
