{ where trailing comments land: at their column, at column 50 or on a new line }
begin
x:=1;                        { kept at 30 }
x:=2;                                                                { pulled to 50 }
x:=a_name_that_makes_this_output_line_long_eno;                      { kept at 70 }
x:=3;   { right after }
x:=abcdefghijklmn;{ pushed to 50 }
x:=4;{ new line at 6 }
x:=a_name_that_makes_this_output_line_long_eno;{ new line at 48 }
x:=5; {hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh}
if a then begin              { line ends after it }
y:=1 end;
end.
