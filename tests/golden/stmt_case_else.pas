{ the ELSE part of a CASE gets an inserted BEGIN and END, written as real ones are, with the empty line before the CASE's END }
begin
case k of
1: x:=1;
else x:=0; y:=0;
end;
end.
