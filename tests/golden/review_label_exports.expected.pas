{ LABEL inside a routine, and an EXPORTS clause of a library }
LIBRARY Tools;


{}PROCEDURE Run; EXPORT;
  LABEL 1,Done;
  BEGIN
{}END {Run};


EXPORTS Run INDEX 1;
BEGIN
END {Tools}.
