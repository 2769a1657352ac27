{ REPEAT after THEN, and labels before a BEGIN and after a GOTO }
begin
if a then repeat x:=x+1 until x>9;
1: begin goto 2 end;
2: x:=0;
end.
