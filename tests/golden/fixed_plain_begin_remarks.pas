{ a BEGIN after neither THEN nor DO owes no remark: its END, before UNTIL or ";", leaves the loop's remark to the loop's END }
program P;
begin
while c do begin repeat begin x; end until b; end;
for i:=1 to 9 do begin begin x:=i end; y:=i end;
end.
