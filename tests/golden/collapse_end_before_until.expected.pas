{ an END before UNTIL drops the remark IF it owed, so the loop's END names the loop }
PROGRAM P;
BEGIN
  FOR i := 1 TO 2 DO BEGIN

    REPEAT
      IF a THEN BEGIN
        x;
      END
    UNTIL b;
  END {FOR};
END {P}.
