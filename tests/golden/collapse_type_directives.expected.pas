{ directives after a type's ";" stay on its line; a word not followed by "=" ends the TYPE section }
UNIT U;
INTERFACE


TYPE

  TCb         = PROCEDURE(x: INTEGER); CDECL;

  TOther      = INTEGER;
{}FUNCTION  F: INTEGER;
stdcall;

              {=================================================}
IMPLEMENTATION

END {U}.
