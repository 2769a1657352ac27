{ an IF header measured at 100 characters stays on one line, one of 101 is wrapped at AND }BEGIN
  IF first_condition_value > 10 AND second_condition_value > 20 AND third_condition_valu <> 30 THEN
    x := 1;
  IF  first_condition_value > 10
  AND second_condition_value > 20
  AND third_condition_value <> 30 THEN
    x := 1;
END {}.
