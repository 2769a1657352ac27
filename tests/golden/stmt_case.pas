{ CASE labels on tab stops, one label of a list to a line, empty lines between branches }
begin
case k of
1: x:=1;
2,3: begin x:=2; y:=3 end;
abcdefghij: x:=4;
abcdefghijk: x:=5;
end;
z:=1;
end.
