{ Object fields named by directive words stay fields }
PROGRAM Dir;

TYPE
  TItem       = OBJECT
    NAME,
    INDEX     : INTEGER;
    MESSAGE   : WORD;

    PROCEDURE   Show;
  END {OBJECT};


BEGIN
END {Dir}.
