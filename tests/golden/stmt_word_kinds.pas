{ directives and standard type names in statements: indented at the start of a line, one blank after a word }
begin
read(x);
index:=integer(y);
inherited write(x);
raise EFoo.Create(longint(x));
end.
