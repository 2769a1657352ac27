{ a number that ends in a period stays apart from a word after it, which would read back as its exponent }
              {=================================================}
IMPLEMENTATION

(FOR 26. Error