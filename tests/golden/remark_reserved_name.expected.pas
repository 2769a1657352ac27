{ a module named by a reserved word gets no remark after its END: a later run would keep it as the author's and add its own }
PROGRAM Tar;
{$ifndef FPC}
UNIT IS afaik;
{$endif}
BEGIN
END.
