{ Records inside a type's value and in a typed constant }
PROGRAM Packs;

TYPE
  TCell       = PACKED RECORD
    Used      : BOOLEAN;
  END {RECORD};


  TGrid       = ARRAY[1..3]OF RECORD
    X         : BYTE;
  END {RECORD};



CONST
  Origin      : RECORD
    X,
    Y         : INTEGER;
  END {RECORD}= (X:0;Y:0);
BEGIN
END {Packs}.
