{ the END of an asm statement closes the assembler text, not the block around it }
begin
if a then
begin
asm
  mov ax, 1
end;
x:=1;
end;
y:=2;
end.
