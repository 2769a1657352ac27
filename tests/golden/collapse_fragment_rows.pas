{ rows of a table in an include file have no context: written back byte for byte }
{$ifdef big}
  ( 1,2,  3 ),   (4,5,6);
{$else}
  (0,0,0); x:=1;  y := 2;
{$endif}
	begin end
