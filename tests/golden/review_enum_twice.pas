{ An enumeration that wraps twice, continuing at column 17 }
program Enum2;
type
TDay = (Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday, Holiday, Workday, Weekend, Unknown, Another, Further, Lastday, Nextday, Extraday, Sometime);
TDays = set of TDay;
begin
end.
