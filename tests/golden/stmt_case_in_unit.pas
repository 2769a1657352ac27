{ a CASE directly inside the initialization part leaves the unit open for its final END }
unit U;
interface
implementation
initialization
case k of 1: x:=1 end;
x:=2;
end.
