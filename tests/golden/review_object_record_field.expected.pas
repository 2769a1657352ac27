{ A record-typed field of an object is written as a field list one level deeper }
PROGRAM ObjRec;

TYPE
  TGrid       = OBJECT
    Cells     : ARRAY[0..9]OF RECORD
      X       : INTEGER;
    END {RECORD};

    Size      : WORD;

    PROCEDURE   Clear;
  END {OBJECT};


BEGIN
END {ObjRec}.
