{ a record field of an enumerated type: the names are its type, and the record goes on }
program P;
type R = record f: (a, b, c); g: integer; end; S = integer;
begin
end.
