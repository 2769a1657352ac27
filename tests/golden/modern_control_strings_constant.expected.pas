{ a control character and the constant written after it stay one string in a structured constant too }
PROGRAM p;

CONST
  s           : ARRAY[0..1]OF STRING= (^M#10,^G'x');
BEGIN
END {p}.
