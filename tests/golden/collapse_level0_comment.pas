{ a comment on its own line at level 0: the empty indentation after it leaves no blank, so AND writes its own }
program P;
const c = 1;
x (*$I x*) and y;
begin
end.
