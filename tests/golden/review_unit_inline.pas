{ A unit: a constant in the interface, inline and external routines, initialization }
unit Ports;
interface
const
Base = $3F8;
function ReadPort: byte;
implementation
function ReadPort: byte; inline($EC);
procedure Reset; external 'PORTS' index 3;
var Ready: boolean;
initialization
Ready := false;
end.
