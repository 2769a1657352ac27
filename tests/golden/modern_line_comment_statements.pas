{ line comments at the end of a statement, on a line of their own, after BEGIN and before ELSE }
program Lines;
begin // start
x:=1;                        // kept at 30
// alone at 1
if a then
x:=2               // before else
else
x:=3;
end.
