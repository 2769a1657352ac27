{ a long header without AND or OR is broken before every second parenthesis }BEGIN
  WHILE check(alpha_value_one)+check
  (beta_value_two)+check(gamma_value_three)+check
  (delta_value_four) > 0 DO
    x := 1;
END {}.
