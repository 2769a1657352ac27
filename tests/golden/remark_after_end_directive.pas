{ the remark after a directive that hangs on END is read back as the formatter's own, so a second run adds none }
program p;
procedure Check;
begin
end
  {$endif}
;
begin
end.
