{ a comment on its own line at level 0: the empty indentation after it leaves no blank, so AND writes its own }
PROGRAM P;

CONST
  c           = 1;
x
(*$I x*)
 AND y;
BEGIN
END {P}.
