{ a WITH block under a WHILE, and an ON clause block that leaves the remark of the IF around it }
begin
if z then begin
try
while a do with b do begin c:=1 end;
except
on E: Exception do begin x:=1 end;
end;
end;
end.
