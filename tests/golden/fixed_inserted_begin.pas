{ an inserted BEGIN goes where a written one would: right after a comment that ends the line, indented at the start of a line }
begin
case k of
1: a:=1;
    else { c } b:=1;
end;
for i:=1 to 2 do (*$I-*) case i of 1: a:=1; end;
end.
