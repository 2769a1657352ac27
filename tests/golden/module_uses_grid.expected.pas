{ A long uses clause: names on a ten-column grid, a new line after column 63 }
UNIT Grid;
INTERFACE
USES
  WinTypes, WinProcs, Messages, SysUtils, Classes,  Graphics, Controls,
  Forms,    Dialogs,  StdCtrls;



              {=================================================}
IMPLEMENTATION

END {Grid}.
