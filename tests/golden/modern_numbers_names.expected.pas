{ binary and octal numbers and escaped names keep their prefix; an escaped name is never a reserved word }
PROGRAM Prefixes;

VAR
  &begin      : INTEGER;
BEGIN
  &begin := %0101+&777;
  x := &Type;
END {Prefixes}.
