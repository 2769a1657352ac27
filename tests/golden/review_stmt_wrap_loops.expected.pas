{ a long WHILE wrapped at AND keeps one blank after WHILE; a long FOR without AND or OR stays whole }BEGIN
  WHILE first_condition_value > 10
  AND second_condition_value > 20
  AND third_condition_value <> 30 DO
    x := 1;
  FOR index_variable_with_a_long_name := first_function_result_value_number+1 TO last_function_result_value_number_plus-1 DO
    x := f(x);
  IF compute_first_value
  (alpha_one)+compute_second_value
  (beta_two)+compute_third_value
  (gamma_three) > limit_value THEN
    x := 1;
END {}.
