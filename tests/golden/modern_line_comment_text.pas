{ a line comment keeps its text as written: quotes, braces, (* and letter case, even at the end of the file }
program Texts;
begin
x:=1;              // don't {stop} (* here
y:=2;              //   Two  BLANKS, a } and *)
end. // last line without a line end