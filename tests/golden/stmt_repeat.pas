{ REPEAT after an empty line, its statements one level deeper, UNTIL at its level }
begin
x:=0;
repeat x:=x+1; until x>9;
repeat y:=y-1 until y=0;
repeat until true;
end.
