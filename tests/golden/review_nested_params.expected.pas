{ A nested routine with a long parameter list, and a nested forward heading }
PROGRAM Deep;


{}PROCEDURE Outer;


{}{}PROCEDURE Helper(N:INTEGER); FORWARD;


{}{}FUNCTION  Measure(
    VAR   SourceText,
          TargetText    : STRING;
    CONST Width,
          Height        : INTEGER;
          AspectRatio   : REAL):BOOLEAN;
    BEGIN
      Measure := true;
{}{}END {Measure};


{}{}PROCEDURE Helper(N:INTEGER);
    BEGIN
{}{}END {Helper};


  BEGIN
{}END {Outer};


BEGIN
END {Deep}.
