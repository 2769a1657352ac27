{ each block of an IF closes its own remark, so the remark IF never lands on the END of another statement }
begin
for i:=1 to 2 do begin
if a then begin x:=1 end else begin x:=2 end;
end;
while b do begin
if a then begin x:=1 end else x:=2;
end;
with r do begin
if a then begin if b then x:=1 else begin x:=2 end; end;
end;
end.
