{ a loop over a CASE as the statement of THEN: the loop closes before ELSE, with no remark there }
begin
if a then for i:=1 to 2 do case i of 1: x:=1 end else y:=2;
z:=3;
end.
