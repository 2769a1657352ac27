{ A method with a constant, a variable and a nested routine }
PROGRAM Meth2;


{}PROCEDURE   TList.Grow(N:INTEGER);
  CONST
    Step      = 4;
  VAR
    i         : INTEGER;


{}{}PROCEDURE Check;
    BEGIN
      i := 0;
{}{}END {Check};


  BEGIN
    Check;
{}END {Grow};


BEGIN
END {Meth2}.
