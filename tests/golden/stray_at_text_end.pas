{ a stray run at the very end of the text still touches the word before it }
program p;
begin
  if ARM7}