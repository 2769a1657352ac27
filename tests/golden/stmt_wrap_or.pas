{ a long IF header whose AND pieces do not fit is wrapped at OR }
begin
if first_condition_value_number_one>1 or second_condition_value_number_two>2 or third_condition_value>3 and fourth>4 then x:=1;
end.
