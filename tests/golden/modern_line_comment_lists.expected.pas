{ after a line comment an enumeration goes on at its wrapped lines' column, and a field's type at the field's indentation }
PROGRAM Lists;

TYPE
  e           = (a,
             // x
                 b,c);

  r           = RECORD
    a         : INTEGER;
    b         :(u  ,
       // y
    v);
  END {RECORD};


BEGIN
END {Lists}.
