{ the BEGIN inserted after a CASE's ELSE comes before a directive that follows the ELSE, outside the region it opens }
program p;
begin
  case x of
    1: a;
  else
    {$ifdef d}
    writeln;
    {$endif}
    b;
  end;
end.
