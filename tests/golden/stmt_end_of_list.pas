{ past the last token nothing lies ahead, even when the file begins with a directive word }
far
procedure p
