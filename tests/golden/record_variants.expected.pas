{ A record type with a variant part }
PROGRAM Shapes;

TYPE

  TShape      = RECORD
    Title     : STRING[10];
    Left,
    Top       : INTEGER;
    CASE Kind:BYTE OF
      0       : ();
      1       :(Radius  : INTEGER);
      2       : (
        Width : INTEGER;
        Height: INTEGER);
      3       : (
        A     : BYTE;
            B,
                    C   : BYTE);
      4       : (
        D     : BYTE;
        E     : BYTE);
  END {RECORD};


  TNext       = INTEGER;
BEGIN
END {Shapes}.
