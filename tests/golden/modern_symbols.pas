{ the later dialects' symbols stay whole: assignments spaced as :=, shifts as SHL, the others as + }
program Symbols;
begin
i+=1; i-=2; i*=3; r/=4;
j:=i<<2; j:=i>>1;
s:=a><b; r:=x**2;
end.
