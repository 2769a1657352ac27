{ a routine named like a directive gets no remark after its END, which a later run would read as a directive }
program p;
procedure $FF;
begin
end;
begin
end.
