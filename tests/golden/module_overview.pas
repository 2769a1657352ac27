{ The four lines of the introduction come out as nine }
program Demo; var i: integer;
begin
for i:=1 to 3 do if i>2 then writeln(i);
end.
