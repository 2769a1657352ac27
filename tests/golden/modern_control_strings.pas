{ a control character and the constant written after it stay one string: ^R#0, ^G'x' }
program p;
begin
  x := ^R#0 + ^I^R + #0^R + ^G'x';
  m := f(#0+Char(k)+^R#0);
end.
