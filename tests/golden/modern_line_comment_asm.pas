{ an asm block whose line and (* *) comments hold END is copied whole, up to the END that closes it }
program Blocks;
begin
asm
  mov ax, 1 // jump to the end
  (* the end. *) mov bx, 2
end;
x:=1;
end.
