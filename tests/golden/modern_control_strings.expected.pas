{ a control character and the constant written after it stay one string: ^R#0, ^G'x' }
PROGRAM p;
BEGIN
  x := ^R#0+^I^R+#0^R+^G'x';
  m := f(#0+CHAR(k)+^R#0);
END {p}.
