{ A record type, a record variable and a typed constant inside a routine }
PROGRAM Local;


{}PROCEDURE Keep;
  TYPE

    TPair     = RECORD
      Key,
      Value   : INTEGER;
    END {RECORD};

  VAR
    Pair      : RECORD
      Left    : BYTE;
    END {RECORD};

  CONST
    Start     : TPair= (Key:1;Value:2);
  BEGIN
{}END {Keep};


BEGIN
END {Local}.
