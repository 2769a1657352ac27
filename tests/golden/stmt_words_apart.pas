{ tokens joined without the blanks between words still never let two words touch }
begin
x:=TFoo(inherited Clone);
while inherited Ready and not Stopped(first_argument) and (Count>Limit_of_the_counter_that_is_long_enough) do x:=1;
end.
