{ the blanks that end a string left open at its line end are part of it and stay }
program p;
begin
  s := 'left open   
  t := 1;
end.
