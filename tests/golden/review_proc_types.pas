{ Procedure and function types: parameters, a result, OF OBJECT, a long list }
program Types2;
type
TCompare = function(A, B: pointer): integer;
TGetter = function: integer;
TEvent = procedure(Sender: TObject; var Done: boolean) of object;
TWalker = procedure(var Counter, Limit, Offset: integer; const Title: string; Item: pointer; Flag: boolean);
begin
end.
