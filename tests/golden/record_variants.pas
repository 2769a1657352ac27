{ A record type with a variant part }
program Shapes;
type
TShape = record
Title: string[10];
Left, Top: integer;
case Kind: byte of
0: ();
1: (Radius: integer);
2: (Width: integer; Height: integer);
3: (A: byte; B, C: byte);
4: (D: byte; E: byte);
end;
TNext = integer;
begin
end.
