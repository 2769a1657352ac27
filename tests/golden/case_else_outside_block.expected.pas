{ a CASE outside every block gets no BEGIN around its ELSE branch, which a later run would read as a routine's body }
PROGRAM p;

CASE v OF
  1           : f;

  ELSE
    g;
END {p};


BEGIN
END {}.
