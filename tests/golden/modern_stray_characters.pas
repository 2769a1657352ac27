{ characters that start no lexeme are kept, a name with bytes from 128 up stays whole, an open quote ends at its line }
program Strays;
begin
x := a ? b ! c;
Größe := 1;
s := 'open
y := 2;
end.
