{ the END of a loop's block names the loop, and an empty line follows it }
begin
for i:=1 to 9 do begin x:=i end;
while x>0 do begin x:=x-1; end;
with r do begin a:=1 end;
end.
