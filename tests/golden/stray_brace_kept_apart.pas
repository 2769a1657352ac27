{ a stray closing brace and the stray run after it stay two runs, kept apart by a blank }
program p;
while ( _collect_format) \
} \
e = _vtable->collect_value (_value, \
_n_values, \
_cvalues, \
begin
end.