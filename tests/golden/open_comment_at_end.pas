{ a comment left open at the end of the file ends the result: a line end written after it would belong to it when read again }
program p;
begin
end.
{ left open
  on two lines
