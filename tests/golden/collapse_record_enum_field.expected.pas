{ a record field of an enumerated type: the names are its type, and the record goes on }
PROGRAM P;

TYPE

  R           = RECORD
    f         : (
        a,
        b,
        c     ) ;
    g         : INTEGER;
  END {RECORD};


  S           = INTEGER;
BEGIN
END {P}.
