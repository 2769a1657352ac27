{ blanks around assignments, comparisons and word operators in statements }
begin
x:=1;
a:=b=c;
if a<b then x:=y>z;
if (a<=b)or(a>=b)or(a<>b) then x:=1;
x:=a div b mod c shl 1 shr 2;
x:=not y;
y:=f(not a,b)and(c);
x:=a in[1,2];
for i:=1 to 10 do y:=i;
for i:=10 downto 1 do y:=-i;
end.
