{ a stray run at the very end of the text still touches the word before it }
PROGRAM p;
BEGIN
  IF ARM7}