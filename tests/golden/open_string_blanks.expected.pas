{ the blanks that end a string left open at its line end are part of it and stay }
PROGRAM p;
BEGIN
  s := 'left open   
  t := 1;
END {p}.
