{ a DO followed by WHILE or WITH is followed by a line end like any other DO }
begin
for i:=1 to 2 do while x do x:=x-1;
while a do with r do b:=1;
end.
