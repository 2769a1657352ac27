{ END ELSE on one line, and every IF of an ELSE IF chain at the level of its ELSE }
begin
if a then begin x:=1 end else if b then begin x:=2 end else x:=3;
if a then x:=1 else if b then x:=2 else begin x:=3 end;
end.
