{ binary and octal numbers and escaped names keep their prefix; an escaped name is never a reserved word }
program Prefixes;
var &begin: integer;
begin
&begin := %0101 + &777;
x:=&Type;
end.
