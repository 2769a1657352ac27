{ a stray closing brace and the stray run after it stay two runs, kept apart by a blank }
PROGRAM p;
WHILE (_collect_format)\ } \ e = _vtable- > collect_value(_value,\ _n_values,\ _cvalues,\ BEGIN END.