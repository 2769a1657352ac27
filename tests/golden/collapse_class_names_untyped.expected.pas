{ a name list in a class without a type: the token after the last name takes the colon's place [not Pascal] }
PROGRAM P;

TYPE
  T           = CLASS
    a,
    b         ; x: INTEGER;

  END {CLASS};


BEGIN
END {P}.
