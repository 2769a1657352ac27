{ An enumeration that wraps twice, continuing at column 17 }
PROGRAM Enum2;

TYPE
  TDay        = (Monday,Tuesday,Wednesday,Thursday,Friday,Saturday,Sunday,Holiday,
                 Workday,Weekend,Unknown,Another,Further,Lastday,Nextday,Extraday,
                 Sometime);
  TDays       = SET OF TDay;
BEGIN
END {Enum2}.
