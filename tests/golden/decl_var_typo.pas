{ A variable list that misses its colon loses no token }
program Typo;
var a, b integer;
begin
end.
