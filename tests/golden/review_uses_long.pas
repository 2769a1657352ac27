{ A long uses clause: long names skip grid columns, a name may meet the grid }
program Many;
uses WinTypes, WinProcs, LongUnitNameOne, Dialogs, Forms, Classes, Controls, Clipboard, Buttons, ExtCtrls, Menus, Printers, StdCtrls, IniFiles;
begin
end.
