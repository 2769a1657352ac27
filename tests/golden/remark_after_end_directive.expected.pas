{ the remark after a directive that hangs on END is read back as the formatter's own, so a second run adds none }
PROGRAM p;


{}PROCEDURE Check;
  BEGIN
{}END
  {$endif} {Check};


BEGIN
END {p}.
