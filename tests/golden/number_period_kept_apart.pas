{ a number that ends in a period stays apart from a word after it, which would read back as its exponent }
implementation
(For
26. Error