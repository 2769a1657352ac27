{ an asm statement in a routine ends only itself; the asm body of an assembler routine ends the routine }

{}PROCEDURE A;
  BEGIN
    IF x THEN
  asm
mov ax,1
      END;
    y := 1;
{}END {A};




{}PROCEDURE B; ASSEMBLER;
  asm
mov ax,2
{}END {B};


