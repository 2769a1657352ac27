{ the ELSE of a CASE after a branch's BEGIN ... END: the block after it owes no remark IF }
PROGRAM P;
BEGIN

  CASE k OF
    1         : BEGIN
      x;
    END ELSE BEGIN
      y;
    END;

  END {CASE};
END {P}.
