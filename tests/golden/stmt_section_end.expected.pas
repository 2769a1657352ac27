{ a token that no declaration follows ends the CONST section and is written as a statement }
CONST
  a           = 1;
writeln;
BEGIN
END {}.
