{ a stray run stays touching what it touched, and apart from what it stood apart from }
program Touch;
const t: p = (1?2, 3 ? 4);
begin
x := a?b;
y := a ? b;
z := a?  b!c;
end.
