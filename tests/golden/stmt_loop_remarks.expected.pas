{ the END of a loop's block names the loop, and an empty line follows it }BEGIN
  FOR i := 1 TO 9 DO BEGIN
    x := i
  END {FOR};

  WHILE x > 0 DO BEGIN
    x := x-1;
  END {WHILE};

  WITH r DO BEGIN
    a := 1
  END {WITH};
END {}.
