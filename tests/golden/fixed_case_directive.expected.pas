{ the BEGIN and END inserted around a CASE come before a directive that follows the ELSE or the CASE's ";", outside the region it may open }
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
  WHILE true DO BEGIN

    CASE x OF
      1       : a;
    END {CASE};
  END {WHILE};
  {$ifdef d}

  b := 1;
  {$endif}
END {p}.
