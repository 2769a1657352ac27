{ Top-level and nested routines: level marks and the name after END }
PROGRAM Nest;


{}FUNCTION  Twice(x:INTEGER):INTEGER;
  CONST
    k         = 2;


{}{}PROCEDURE Inner;
    BEGIN
{}{}END {Inner};


  BEGIN
    Twice := x*k;
{}END {Twice};


BEGIN
END {Nest}.
