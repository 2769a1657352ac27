{ a control character and the constant written after it stay one string in a structured constant too }
program p;
const
s: array[0..1] of string = (^M#10, ^G'x');
begin
end.
