{ FORWARD and EXTERNAL headings open no body: no level and no name remain }
program Ahead;
procedure Later(N: integer); forward;
function Beep(F: word): integer; far; external 'SOUND';
procedure Later(N: integer);
begin
end;
begin
end.
