{ line comments at the end of a statement, on a line of their own, after BEGIN and before ELSE }
PROGRAM Lines;
BEGIN // start
  x := 1;                    // kept at 30
// alone at 1
  IF a THEN
    x := 2         // before else
  ELSE
    x := 3;
END {Lines}.
