{ the ELSE part of a CASE gets an inserted BEGIN and END, which read back as real ones [not stable] }BEGIN

  CASE k OF
    1         : x := 1;

    ELSE BEGIN
      x := 0;
      y := 0;
    END;
  END {CASE};
END {}.
