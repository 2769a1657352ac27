{ a module named by a reserved word gets no remark after its END: a later run would keep it as the author's and add its own }
program Tar;
{$ifndef FPC}
  unit is afaik;
{$endif}
begin
end.
