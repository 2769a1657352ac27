{ a stray run stays touching what it touched, and apart from what it stood apart from }
PROGRAM Touch;

CONST
  t           : p= (1?2,3 ? 4);
BEGIN
  x := a?b;
  y := a ? b;
  z := a? b!c;
END {Touch}.
