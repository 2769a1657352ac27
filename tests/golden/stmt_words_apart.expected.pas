{ tokens joined without the blanks between words still never let two words touch }BEGIN
  x := TFoo(INHERITED Clone);
  WHILE INHERITED Ready
  AND NOT Stopped(first_argument)
  AND (Count > Limit_of_the_counter_that_is_long_enough) DO
    x := 1;
END {}.
