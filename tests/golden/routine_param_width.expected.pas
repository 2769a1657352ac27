{ Parameter lists of 80 and 81 estimated characters }
PROGRAM Params;


{}PROCEDURE Fits(VAR AlphaMax,Beta:INTEGER;CONST Mode:STRING;Count:LongINT;FlagBits:BOOLEAN);
  BEGIN
{}END {Fits};




{}PROCEDURE Breaks(
  VAR   AlphaMax,
        Betas : INTEGER;
  CONST Mode  : STRING;
        Count : LongINT;
        FlagBits   : BOOLEAN);
  BEGIN
{}END {Breaks};


BEGIN
END {Params}.
