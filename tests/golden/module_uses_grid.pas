{ A long uses clause: names on a ten-column grid, a new line after column 63 }
unit Grid;
interface
uses WinTypes, WinProcs, Messages, SysUtils, Classes, Graphics, Controls, Forms, Dialogs, StdCtrls;
implementation
end.
