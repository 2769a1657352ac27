{ a CASE directly inside the initialization part leaves the unit open for its final END }
UNIT U;
INTERFACE


              {=================================================}
IMPLEMENTATION

INITIALIZATION

  CASE k OF
    1         : x := 1
  END {CASE};
  x := 2;
END {U}.