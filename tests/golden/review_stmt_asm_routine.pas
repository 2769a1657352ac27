{ an asm statement in a routine ends only itself; the asm body of an assembler routine ends the routine }
procedure A;
begin
if x then
asm
mov ax,1
end;
y:=1;
end;
procedure B; assembler;
asm
mov ax,2
end;
