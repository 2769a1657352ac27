{ ABSTRACT ends a method heading, so the class ends at its own END }
program P;
type
T = class procedure M; virtual; abstract; end; R = class of T;
begin
end.
