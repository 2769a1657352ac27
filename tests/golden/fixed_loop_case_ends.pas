{ the ENDs inserted after a CASE's ELSE part and for loops over a CASE come out as real ones would: remarks, empty lines }
begin
if z then begin
try
x:=0;
except
on E: Exception do case k of 1: y:=1; else y:=2; end;
end;
end;
for i:=1 to 2 do while b do case i of 1: a:=1; end;
x:=1;
repeat for i:=1 to 2 do case i of 1: a:=1; end until c;
end.
