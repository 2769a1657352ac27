{ directives after a type's ";" stay on its line; a word not followed by "=" ends the TYPE section }
unit U;
interface
type
TCb = procedure(x: integer); cdecl; TOther = integer;
function F: integer; stdcall;
implementation
end.
