{ a loop over a CASE in a CASE branch: its inserted END closes the loop only, with the empty lines of a real one }
begin
case a of
1: for i:=1 to 2 do case i of 1: x:=1 end;
2: x:=2
end;
end.
