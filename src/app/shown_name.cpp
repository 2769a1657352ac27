// Escaping the control characters of a file name.
#include "app/shown_name.h"

namespace trellin {

namespace {

// Copies a name byte by byte and spells each control byte, 0 to 31 and 127, as visible text; bytes
// from 128 up pass unchanged, so UTF-8 names stay readable.
void AppendEscape(std::string& Out, unsigned char Ch) {
  switch (Ch) {
  case '\n':
    Out += "\\n";
    return;
  case '\t':
    Out += "\\t";
    return;
  case '\r':
    Out += "\\r";
    return;
  default:
    constexpr char Hex[] = "0123456789ABCDEF";
    Out += "\\x";
    // The high half comes first: byte 27 gives \x1B.
    Out += Hex[Ch >> 4];
    Out += Hex[Ch & 15];
  }
}

} // namespace

std::string ShownName(std::string_view Name) {
  std::string Out;
  Out.reserve(Name.size());
  for (const char Ch : Name) {
    const auto Byte = static_cast<unsigned char>(Ch);
    if (Byte < 32 || Byte == 127) {
      AppendEscape(Out, Byte);
    } else {
      Out += Ch;
    }
  }
  return Out;
}

} // namespace trellin
