{ each block of an IF closes its own remark, so the remark IF never lands on the END of another statement }BEGIN
  FOR i := 1 TO 2 DO BEGIN
    IF a THEN BEGIN
      x := 1
    END ELSE BEGIN
      x := 2
    END {IF};
  END {FOR};

  WHILE b DO BEGIN
    IF a THEN BEGIN
      x := 1
    END ELSE
      x := 2;
  END {WHILE};

  WITH r DO BEGIN
    IF a THEN BEGIN
      IF b THEN
        x := 1
      ELSE BEGIN
        x := 2
      END {IF};
    END {IF};
  END {WITH};
END {}.
