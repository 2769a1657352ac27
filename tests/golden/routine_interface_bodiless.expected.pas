{ Interface headings with INLINE or FORWARD take back no level and no name }
UNIT Lowlevel;
INTERFACE

{}PROCEDURE Cli;
  INLINE($FA);

{}PROCEDURE Later; FORWARD;

              {=================================================}
IMPLEMENTATION



{}PROCEDURE Later;
  BEGIN
{}END {Later};


END {Lowlevel}.
