{ inline code that no parenthesis closes runs to the end of the file, and nothing is written after it }
PROGRAM p;
BEGIN
    INLINE($90/$90
