{ A comment inside a parameter list breaks it into one name per line }
PROGRAM Notes;


{}PROCEDURE Show(
        X     : INTEGER   { column };
        Y     : INTEGER);
  BEGIN
{}END {Show};


BEGIN
END {Notes}.
