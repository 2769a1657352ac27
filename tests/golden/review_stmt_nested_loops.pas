{ nested loop blocks: each END names its own loop, and no empty line comes before an END }
begin
while a do begin
for i:=1 to 2 do begin
with r do begin x:=i end
end
end;
end.
