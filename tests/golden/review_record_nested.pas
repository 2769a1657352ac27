{ Records nested in fields and in a variant keep the outer record open }
program Nested;
type
TOuter = record
A: integer;
Inner: record B: byte; C: byte; end;
P, Q: record X: byte; end;
case integer of
1: (D: word);
2: (E: byte; R: record Lo, Hi: byte; end);
end;
var Z: integer;
begin
end.
