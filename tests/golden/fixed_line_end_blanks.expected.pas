{ no line ends in a blank: not END before UNTIL, nor a line whose comment moves on; a comment keeps its own blanks }BEGIN

  REPEAT
    BEGIN
      x := 1
    END
  UNTIL c;
  y :=    { stays }1;
  y :=
{ moves }1;
{ keeps   
its blanks }
END {}.
