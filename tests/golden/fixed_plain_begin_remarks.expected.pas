{ a BEGIN after neither THEN nor DO owes no remark: its END, before UNTIL or ";", leaves the loop's remark to the loop's END }
PROGRAM P;
BEGIN
  WHILE c DO BEGIN

    REPEAT
      BEGIN
        x;
      END
    UNTIL b;
  END {WHILE};

  FOR i := 1 TO 9 DO BEGIN
    BEGIN
      x := i
    END;
    y := i
  END {FOR};
END {P}.
