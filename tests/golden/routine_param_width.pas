{ Parameter lists of 80 and 81 estimated characters }
program Params;
procedure Fits(var AlphaMax, Beta: integer; const Mode: string; Count: longint; FlagBits: boolean);
begin
end;
procedure Breaks(var AlphaMax, Betas: integer; const Mode: string; Count: longint; FlagBits: boolean);
begin
end;
begin
end.
