{ CASE labels on tab stops, one label of a list to a line, empty lines between branches }BEGIN

  CASE k OF
    1         : x := 1;

    2,
    3         : BEGIN
      x := 2;
      y := 3
    END;

    abcdefghij: x := 4;

    abcdefghijk    : x := 5;
  END {CASE};
  z := 1;
END {}.
