{ Records nested in fields and in a variant keep the outer record open }
PROGRAM Nested;

TYPE

  TOuter      = RECORD
    A         : INTEGER;
    Inner     : RECORD
      B       : BYTE;
      C       : BYTE;
    END {RECORD};
    P,
    Q         : RECORD
      X       : BYTE;
    END {RECORD};
    CASE INTEGER OF
      1       :(D  : WORD);
      2       : (
        E     : BYTE;
        R     : RECORD
          Lo,
          Hi  : BYTE;
        END {RECORD});
  END {RECORD};



VAR
  Z           : INTEGER;
BEGIN
END {Nested}.
