{ a loop over a CASE gets an inserted BEGIN and an END that names the loop, written as real ones are, with the empty line after them }BEGIN
  FOR i := 1 TO 2 DO BEGIN

    CASE i OF
      1       : x := 1;

      2       : x := 2
    END {CASE};
  END {FOR};

  y := 0;
END {}.
