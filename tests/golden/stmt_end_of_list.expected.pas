{ a text that begins with a directive word is a fragment: written back as it is }
far
procedure p
