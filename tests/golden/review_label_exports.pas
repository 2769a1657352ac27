{ LABEL inside a routine, and an EXPORTS clause of a library }
library Tools;
procedure Run; export;
label 1, Done;
begin
end;
exports Run index 1;
begin
end.
