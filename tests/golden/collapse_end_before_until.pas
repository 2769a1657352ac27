{ an END before UNTIL drops the remark IF it owed, so the loop's END names the loop }
program P;
begin
for i := 1 to 2 do begin repeat if a then begin x; end until b; end;
end.
