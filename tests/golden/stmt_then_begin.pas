{ BEGIN stays on the line of THEN; its END names the IF }
begin
if a then begin x:=1; y:=2 end;
z:=3;
end.
