{ remarks written after a comment that hangs on END are dropped when a result is read again, however many runs wrote them }
PROGRAM p;


{}PROCEDURE Qu;
  BEGIN
{}END(*c*) {Qu} {Qu}  {Qu};




{}PROCEDURE Ru;
  BEGIN
{}END(*c*)   {kept} {Ru};


BEGIN
END {p}.
