{ an asm block whose line and (* *) comments hold END is copied whole, up to the END that closes it }
PROGRAM Blocks;
BEGIN
  asm
  mov ax, 1 // jump to the end
  (* the end. *) mov bx, 2
  END;
  x := 1;
END {Blocks}.
