  { a first-line comment keeps its col } begin { so does this one }
x := 1;
end.
