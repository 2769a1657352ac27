{ A comment inside a parameter list breaks it into one name per line }
program Notes;
procedure Show(X: integer { column }; Y: integer);
begin
end;
begin
end.
