{ A variable list that misses its colon loses no token }
PROGRAM Typo;

VAR
  a,
  b INTEGER;
BEGIN
END {Typo}.
