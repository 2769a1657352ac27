{ field names that END follows in a class, with no colon and no type: the END closes the class [not Pascal] }
PROGRAM P;

TYPE
  T           = CLASS
    a,
    b
  END {CLASS};


  U           = CLASS
    c
  END {CLASS};


BEGIN
END {P}.
