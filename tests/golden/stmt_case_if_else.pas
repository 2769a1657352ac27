{ an ELSE inside a CASE branch belongs to its IF and gets no inserted BEGIN }
begin
case k of
1: if a then x:=1 else x:=2;
2: y:=1;
end;
end.
