{ a long WHILE wrapped at AND keeps one blank after WHILE; a long FOR without AND or OR stays whole }
begin
while first_condition_value>10 and second_condition_value>20 and third_condition_value<>30 do x:=1;
for index_variable_with_a_long_name:=first_function_result_value_number+1 to last_function_result_value_number_plus-1 do x:=f(x);
if compute_first_value(alpha_one)+compute_second_value(beta_two)+compute_third_value(gamma_three)>limit_value then x:=1;
end.
