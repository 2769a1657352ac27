{ a loop over a CASE in a CASE branch: its inserted END closes the loop only, with the empty lines of a real one }BEGIN

  CASE a OF
    1         :
    FOR i := 1 TO 2 DO BEGIN

      CASE i OF
        1     : x := 1
      END {CASE};
    END {FOR};


    2         : x := 2
  END {CASE};
END {}.
