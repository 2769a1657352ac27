{ a line comment keeps its text as written: quotes, braces, (* and letter case, even at the end of the file }
PROGRAM Texts;
BEGIN
  x := 1;          // don't {stop} (* here
  y := 2;          //   Two  BLANKS, a } and *)
END {Texts}.
     // last line without a line end
