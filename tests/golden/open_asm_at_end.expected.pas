{ an asm block that no END closes runs to the end of the file, and nothing is written after it }
PROGRAM p;


{}PROCEDURE q;
  BEGIN
{}END
  asm