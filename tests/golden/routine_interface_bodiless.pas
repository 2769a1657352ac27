{ Interface headings with INLINE or FORWARD take back no level and no name }
unit Lowlevel;
interface
procedure Cli; inline($FA);
procedure Later; forward;
implementation
procedure Later;
begin
end;
end.
