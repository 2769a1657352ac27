{ BEGIN stays on the line of THEN; its END names the IF }BEGIN
  IF a THEN BEGIN
    x := 1;
    y := 2
  END {IF};

  z := 3;
END {}.
