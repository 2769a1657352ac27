{ an ELSE inside a CASE branch belongs to its IF and gets no inserted BEGIN }BEGIN

  CASE k OF
    1         :
    IF a THEN
      x := 1
    ELSE
      x := 2;

    2         : y := 1;
  END {CASE};
END {}.
