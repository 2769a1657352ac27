  { a first-line comment keeps its col }BEGIN  { so does this one }
  x := 1;
END {}.
