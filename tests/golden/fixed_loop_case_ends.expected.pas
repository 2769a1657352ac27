{ the ENDs inserted after a CASE's ELSE part and for loops over a CASE come out as real ones would: remarks, empty lines }BEGIN
  IF z THEN BEGIN
    TRY
      x := 0;
    EXCEPT
      ON E:Exception DO BEGIN

        CASE k OF
          1   : y := 1;

          ELSE BEGIN
            y := 2;
          END;

        END {CASE};
      END;
    END {TRY};
  END {IF};

  FOR i := 1 TO 2 DO
    WHILE b DO BEGIN

    CASE i OF
      1       : a := 1;
    END {CASE};
  END {WHILE};

  x := 1;

  REPEAT
    FOR i := 1 TO 2 DO BEGIN

      CASE i OF
        1     : a := 1;
      END {CASE}
    END
  UNTIL c;
END {}.
