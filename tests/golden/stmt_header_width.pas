{ an IF header measured at 100 characters stays on one line, one of 101 is wrapped at AND }
begin
if first_condition_value>10 and second_condition_value>20 and third_condition_valu<>30 then x:=1;
if first_condition_value>10 and second_condition_value>20 and third_condition_value<>30 then x:=1;
end.
