{ Object fields named by directive words stay fields }
program Dir;
type
TItem = object
Name, Index: integer;
Message: word;
procedure Show;
end;
begin
end.
