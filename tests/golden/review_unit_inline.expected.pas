{ A unit: a constant in the interface, inline and external routines, initialization }
UNIT Ports;
INTERFACE


CONST
  Base        = $3F8;
{}FUNCTION  ReadPort:BYTE;

              {=================================================}
IMPLEMENTATION



{}FUNCTION  ReadPort:BYTE;
  INLINE($EC);



{}PROCEDURE Reset; EXTERNAL 'PORTS' INDEX 3;

VAR
  Ready       : BOOLEAN;
INITIALIZATION
  Ready := false;
END {Ports}.