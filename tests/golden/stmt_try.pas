{ TRY with EXCEPT and with FINALLY: the words line up with TRY, the END names it }
begin
try x:=1; except on E: Exception do y:=2; end;
try x:=1 finally y:=2 end;
end.
