{ IF and ELSE inside CASE branches, and branches that are BEGIN blocks }BEGIN

  CASE k OF
    1         :
    IF a THEN
      x := 1
    ELSE
      x := 2;

    2         : BEGIN
      IF b THEN
        y := 1
    END;

    3         :
    IF a THEN BEGIN
      x := 1
    END ELSE BEGIN
      x := 2
    END {IF};

  END {CASE};
END {}.
