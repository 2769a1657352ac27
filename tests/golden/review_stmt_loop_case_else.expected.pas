{ a loop over a CASE as the statement of THEN: the loop closes before ELSE, with no remark there }BEGIN
  IF a THEN
    FOR i := 1 TO 2 DO BEGIN

    CASE i OF
      1       : x := 1
    END {CASE}
  END ELSE
    y := 2;
  z := 3;
END {}.
