{ a long IF header whose AND pieces do not fit is wrapped at OR }BEGIN
  IF first_condition_value_number_one > 1
  OR second_condition_value_number_two > 2
  OR third_condition_value > 3 AND fourth > 4 THEN
    x := 1;
END {}.
