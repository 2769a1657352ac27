{ IF and ELSE inside CASE branches, and branches that are BEGIN blocks }
begin
case k of
1: if a then x:=1 else x:=2;
2: begin if b then y:=1 end;
3: if a then begin x:=1 end else begin x:=2 end;
end;
end.
