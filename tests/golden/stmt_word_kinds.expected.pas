{ directives and standard type names in statements: indented at the start of a line, one blank after a word }BEGIN
  READ(x);
  INDEX := INTEGER(y);
  INHERITED WRITE(x);
  RAISE EFoo.Create(LongINT(x));
END {}.
