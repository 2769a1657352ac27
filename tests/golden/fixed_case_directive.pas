{ the BEGIN and END inserted around a CASE come before a directive that follows the ELSE or the CASE's ";", outside the region it may open }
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
  while true do
    case x of
      1: a;
    end;
  {$ifdef d}
  b := 1;
  {$endif}
end.
