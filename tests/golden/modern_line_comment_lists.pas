{ after a line comment an enumeration goes on at its wrapped lines' column, and a field's type at the field's indentation }
program Lists;
type e = (a, // x
b, c);
r = record a: integer;
b: (u, // y
v); end;
begin end.
