{ A unit: interface, uses, implementation and initialization }
UNIT Shapes;
INTERFACE
USES
  SysUtils, WinTypes;



TYPE
  TSize       = INTEGER;
{}PROCEDURE Draw;

              {=================================================}
IMPLEMENTATION
USES
  Graphics;



VAR
  Count       : INTEGER;


{}PROCEDURE Draw;
  BEGIN
    Count := 1;
{}END {Draw};


INITIALIZATION
  Count := 0;
END {Shapes}.