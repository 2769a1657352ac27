{ ABSTRACT ends a method heading, so the class ends at its own END }
PROGRAM P;

TYPE
  T           = CLASS
    PROCEDURE   M; VIRTUAL; ABSTRACT;
  END {CLASS};


  R           = CLASS OF T;

BEGIN
END {P}.
