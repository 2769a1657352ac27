{ inline code that no parenthesis closes runs to the end of the file, and nothing is written after it }
program p;
begin
  inline($90/$90
