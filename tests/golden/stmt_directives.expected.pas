{ directives: a brace directive continues the line at the indentation, others stand on lines of their own }
{$R+}BEGIN
  x := 1;
  {$R-}
  x :=
  {$I+}1;
  y := 2;
(*$R+*)

  z := 3;
{.F-}w  :=  4;{.F+}

END {}.
