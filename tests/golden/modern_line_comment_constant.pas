{ after a line comment in a structured constant the value goes on at its wrapped lines' column, and the declarations after it are laid out as usual }
const reverse: array[t] of t = (a, b, // x
c, d // y
); function F: integer; begin end; begin end.
