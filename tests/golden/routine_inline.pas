{ An INLINE routine: its name never comes back as a remark }
program Machine;
procedure Cli; inline($FA);
procedure Work;
begin
end;
begin
end.
