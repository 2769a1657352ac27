{ the END of a CASE closes that CASE only, also inside another CASE or a TRY }
begin
case a of
1: case b of 2: x:=1 end;
3: x:=2;
end;
try case c of 4: x:=3 end; except x:=4 end;
end.
