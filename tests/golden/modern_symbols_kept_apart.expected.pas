{ symbols that stood apart stay apart where the later dialects would read them as one: += ** // << }
PROGRAM p;

CONST
  c           = a+ =b;
BEGIN
  x := a* *b;
  x := a/ /b;
  x := a< <b;
END {p}.
