{ A project file: each name with an IN part on its own line }
program Editor;
uses Forms, Main in 'MAIN.PAS' {frmMain}, About in 'ABOUT.PAS', SysUtils;
begin
Application.Run;
end.
