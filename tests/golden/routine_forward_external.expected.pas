{ FORWARD and EXTERNAL headings open no body: no level and no name remain }
PROGRAM Ahead;


{}PROCEDURE Later(N:INTEGER); FORWARD;


{}FUNCTION  Beep(F:WORD):INTEGER; FAR; EXTERNAL 'SOUND';


{}PROCEDURE Later(N:INTEGER);
  BEGIN
{}END {Later};


BEGIN
END {Ahead}.
