{ a header ends before a ";": a WITH in text that is not Pascal takes no statement after it }
program P;
begin
Sorry, this code only copes with 8-bit samples;
first := 1; second := 2; third := 3; fourth := 4; fifth := 5; sixth := 6;
while b do z := 3;
end.
