{ TRY with EXCEPT and with FINALLY: the words line up with TRY, the END names it }BEGIN
  TRY
    x := 1;
  EXCEPT
    ON E:Exception DO
      y := 2;
  END {TRY};

  TRY
    x := 1
  FINALLY
    y := 2
  END {TRY};
END {}.
