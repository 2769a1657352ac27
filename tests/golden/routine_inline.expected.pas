{ An INLINE routine: its name never comes back as a remark }
PROGRAM Machine;


{}PROCEDURE Cli;
    INLINE($FA);



{}PROCEDURE Work;
  BEGIN
{}END {Work};


BEGIN
END {Machine}.
