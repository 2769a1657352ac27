{ The compile check's fixture: assertions, whose line numbers stand in the
  code, a string, and names that stand in the type information. }
{$mode objfpc}{$M+}{$C+}
program fixture;

uses typinfo;

type
  TColor = (red, green);
  TShape = class
  published
    procedure Draw;
  end;

procedure TShape.Draw;
begin
end;

var
  i: integer;
begin
  i := 3;
  Assert(i = 3);
  writeln(TShape.ClassName, GetEnumName(TypeInfo(TColor), 0), 'text');
  Assert(i > 2);
end.
