{ a loop outside every block gets no BEGIN around the CASE it holds, which a later run would read as a routine's body }
PROGRAM p;
WHILE a DO

CASE b OF
  1           : c;
END {p};


BEGIN
END {}.
