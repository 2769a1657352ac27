{ a control comment after END is kept: no remark that a run writes begins with a period }
PROGRAM p;
BEGIN
END {.F+} {p}.
