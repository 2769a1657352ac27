{ the END of an asm statement closes the assembler text, not the block around it }BEGIN
  IF a THEN BEGIN
  asm
  mov ax, 1
    END;
    x := 1;
  END {IF};

  y := 2;
END {}.
