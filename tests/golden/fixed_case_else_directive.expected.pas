{ the BEGIN inserted after a CASE's ELSE comes before a directive that follows the ELSE, outside the region it opens }
PROGRAM p;
BEGIN

  CASE x OF
    1         : a;

    ELSE BEGIN
    {$ifdef d}
      writeln;
      {$endif}
      b;
    END;

  END {CASE};
END {p}.
