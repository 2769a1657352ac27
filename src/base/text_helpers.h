// Small routines on strings and file names that every stage of Trellin shares.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace trellin {

/// Name with its extension replaced by Ext (a dot is put in front of Ext when
/// it does not start with one). Only a dot after the last '/', '\' or ':'
/// starts an extension; of several dots the last one counts.
std::string ChangeExt(std::string_view Name, std::string_view Ext);

/// Removes blanks (code 32 only) from the front.
std::string LTrim(std::string_view S);
/// Removes every character of code 32 or less from the end.
std::string RTrim(std::string_view S);
/// LTrim(RTrim(S)): leading control characters stay.
std::string Trim(std::string_view S);
/// Upper case of the ASCII letters a to z; every other byte is unchanged.
std::string UpStr(std::string_view S);
/// N copies of Ch.
std::string Replicate(char Ch, std::uint8_t N);
/// S padded with blanks to Width, or cut to Width when it is longer.
std::string PadStr(std::string_view S, std::uint8_t Width);
/// S with its control characters escaped (\n, \t, \r, \xHH), so that a
/// file name or a token's text never breaks a message or a list of names
/// into two lines.
std::string ShownText(std::string_view S);

} // namespace trellin
