{ a routine named like a directive gets no remark after its END, which a later run would read as a directive }
PROGRAM p;


{}PROCEDURE $FF;
  BEGIN
{}END;


BEGIN
END {p}.
