{ a comment left open at the end of the file ends the result: a line end written after it would belong to it when read again }
PROGRAM p;
BEGIN
END {p}.
{ left open
  on two lines
