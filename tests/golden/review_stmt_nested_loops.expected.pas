{ nested loop blocks: each END names its own loop, and no empty line comes before an END }BEGIN
  WHILE a DO BEGIN
    FOR i := 1 TO 2 DO BEGIN
      WITH r DO BEGIN
        x := i
      END {WITH}
    END {FOR}
  END {WHILE};
END {}.
