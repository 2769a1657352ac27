{ line comments in a USES list, after a declaration and in a parameter list }
unit Decls;
interface
uses
  SysUtils, // strings
  Classes;
const
  Max = 10;                  // the limit
procedure Draw(x: integer; // across
  y: integer);
implementation
procedure Draw(x: integer; y: integer);
begin
end;
end.
