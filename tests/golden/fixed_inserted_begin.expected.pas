{ an inserted BEGIN goes where a written one would: right after a comment that ends the line, indented at the start of a line }BEGIN

  CASE k OF
    1         : a := 1;

    ELSE { c }BEGIN
      b := 1;
    END;

  END {CASE};
  FOR i := 1 TO 2 DO
(*$I-*)
  BEGIN

    CASE i OF
      1       : a := 1;
    END {CASE};
  END {FOR};
END {}.
