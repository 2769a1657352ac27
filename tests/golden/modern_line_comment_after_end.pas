{ a line comment after an END that gets a remark, between an END and its semicolon, and in a CASE label list }
program Ends;
begin
if a then begin
x:=1;
end;               // done
if b then begin
x:=2;
end    // before semicolon
;
case k of
1,                 // first
2: x:=3;
end;
end.
