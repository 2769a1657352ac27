{ a control comment after END is kept: no remark that a run writes begins with a period }
program p;
begin
end {.F+}.
