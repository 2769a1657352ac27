{ the ELSE of a CASE after a branch's BEGIN ... END: the block after it owes no remark IF }
program P;
begin
case k of 1: begin x; end else begin y; end; end;
end.
