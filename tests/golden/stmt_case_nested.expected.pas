{ the END of a CASE closes that CASE only, also inside another CASE or a TRY }BEGIN

  CASE a OF
    1         :
    CASE b OF
      2       : x := 1
    END {CASE};
    3         : x := 2;
  END {CASE};
  TRY

    CASE c OF
      4       : x := 3
    END {CASE};
  EXCEPT
    x := 4
  END {TRY};
END {}.
