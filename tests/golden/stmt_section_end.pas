{ a token that no declaration follows ends the CONST section and is written as a statement }
const a=1;
writeln;
begin end.
