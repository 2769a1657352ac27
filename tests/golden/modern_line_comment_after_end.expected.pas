{ a line comment after an END that gets a remark, between an END and its semicolon, and in a CASE label list }
PROGRAM Ends;
BEGIN
  IF a THEN BEGIN
    x := 1;
  END {IF};        // done

  IF b THEN BEGIN
    x := 2;
  END  // before semicolon
   {IF};


  CASE k OF
    1,             // first
    2         : x := 3;
  END {CASE};
END {Ends}.
