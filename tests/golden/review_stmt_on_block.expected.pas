{ a WITH block under a WHILE, and an ON clause block that leaves the remark of the IF around it }BEGIN
  IF z THEN BEGIN
    TRY
      WHILE a DO
        WITH b DO BEGIN
        c := 1
      END {WITH};

    EXCEPT
      ON E:Exception DO BEGIN
        x := 1
      END;
    END {TRY};
  END {IF};
END {}.
