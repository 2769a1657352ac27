{ a loop over a CASE gets an inserted BEGIN and an END that names the loop, written as real ones are, with the empty line after them }
begin
for i:=1 to 2 do case i of 1: x:=1; 2: x:=2 end;
y:=0;
end.
