{ A nested routine with a long parameter list, and a nested forward heading }
program Deep;
procedure Outer;
procedure Helper(N: integer); forward;
function Measure(var SourceText, TargetText: string; const Width, Height: integer; AspectRatio: real): boolean;
begin
Measure := true;
end;
procedure Helper(N: integer);
begin
end;
begin
end;
begin
end.
