{ A long uses clause: long names skip grid columns, a name may meet the grid }
PROGRAM Many;
USES
  WinTypes, WinProcs, LongUnitNameOne,    Dialogs,  Forms,    Classes,
  Controls, Clipboard,Buttons,  ExtCtrls, Menus,    Printers, StdCtrls,
  IniFiles;


BEGIN
END {Many}.
