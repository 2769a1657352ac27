{ the ELSE part of a CASE gets an inserted BEGIN and END, which read back as real ones [not stable] }
begin
case k of
1: x:=1;
else x:=0; y:=0;
end;
end.
