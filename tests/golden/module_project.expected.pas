{ A project file: each name with an IN part on its own line }
PROGRAM Editor;
USES
  Forms,
  Main     IN 'MAIN.PAS'      {frmMain},
  About    IN 'ABOUT.PAS',      SysUtils;


BEGIN
  Application.Run;
END {Editor}.
