{ Variables: one name to a line, and records inside their types }
PROGRAM Vars;

VAR
  A,
  B,
  C           : INTEGER;
  Point       : RECORD
    X,
    Y         : INTEGER;
  END {RECORD};


  Cells       : ARRAY[1..9]OF RECORD
    Used      : BOOLEAN;
  END {RECORD};


  Packed_     : PACKED RECORD
    Z         : BYTE;
  END {RECORD};


BEGIN
END {Vars}.
