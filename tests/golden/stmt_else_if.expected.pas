{ END ELSE on one line, and every IF of an ELSE IF chain at the level of its ELSE }BEGIN
  IF a THEN BEGIN
    x := 1
  END ELSE
  IF b THEN BEGIN
    x := 2
  END ELSE
    x := 3;
  IF a THEN
    x := 1
  ELSE
  IF b THEN
    x := 2
  ELSE BEGIN
    x := 3
  END {IF};
END {}.
