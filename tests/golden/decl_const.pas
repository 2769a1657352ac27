{ Constants aligned on the tab stops, typed array constants wrapped }
program Tables;
const
Max = 10;
TwelveLetter = 'x';
Thirteen_Char = 2;
Limit: integer = 5;
Primes: array[1..20] of integer = (2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59, 61, 67, 71);
Matrix: array[0..1, 0..3] of integer = ((1000, 2000, 3000, 4000), (5000, 6000, 7000, 8000));
begin
end.
