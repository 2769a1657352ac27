{ a format-off region that nothing switches on again runs to the end of the file, and nothing is written after it }
PROGRAM p;
BEGIN
END {p}.
{.F-}
kept   as {it} is