{ line comments in a USES list, after a declaration and in a parameter list }
UNIT Decls;
INTERFACE
USES
  SysUtils, // strings
  Classes;



CONST
  Max         = 10;          // the limit
{}PROCEDURE Draw(
        x     : INTEGER;   // across
        y     : INTEGER);

              {=================================================}
IMPLEMENTATION



{}PROCEDURE Draw(x:INTEGER;y:INTEGER);
  BEGIN
{}END {Draw};


END {Decls}.
