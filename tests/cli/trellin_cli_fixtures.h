// The sample program of the command-line tests and its reformatted text,
// the four-line example reformatted by hand from the layout rules.
#pragma once

#include <string>

namespace trellin::test {

inline const std::string DemoSource = "program Demo; var i: integer;\r\n"
                                      "begin\r\n"
                                      "for i:=1 to 3 do if i>2 then writeln(i);\r\n"
                                      "end.\r\n";

inline const std::string DemoFormatted = "PROGRAM Demo;\r\n"
                                         "\r\n"
                                         "VAR\r\n"
                                         "  i           : INTEGER;\r\n"
                                         "BEGIN\r\n"
                                         "  FOR i := 1 TO 3 DO\r\n"
                                         "  IF i > 2 THEN\r\n"
                                         "    writeln(i);\r\n"
                                         "END {Demo}.\r\n";

/// Text with every CR LF turned into LF.
inline std::string WithLf(std::string Text) {
  std::string Out;
  for (const char C : Text)
    if (C != '\r')
      Out += C;
  return Out;
}

} // namespace trellin::test
