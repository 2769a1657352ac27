{ the ELSE part of a CASE gets an inserted BEGIN and END, written as real ones are, with the empty line before the CASE's END }BEGIN

  CASE k OF
    1         : x := 1;

    ELSE BEGIN
      x := 0;
      y := 0;
    END;

  END {CASE};
END {}.
