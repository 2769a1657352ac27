{ after a line comment in a structured constant the value goes on at its wrapped lines' column, and the declarations after it are laid out as usual }
CONST
  reverse     : ARRAY[t]OF t= (a,b,   // x
                c,d
     // y
                );


{}FUNCTION  F:INTEGER;
  BEGIN
{}END {F};


BEGIN
END {}.
