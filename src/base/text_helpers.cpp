// Small routines on strings and file names that every stage of Trellin shares.
#include "base/text_helpers.h"

namespace trellin {

namespace {

// Helpers that keep no state and return a new string, working on bytes: a UTF-8 letter of two
// bytes takes two places in PadStr. The file name and escape routines rest on the two private
// functions here.
bool EndsDirectory(char Ch) {
  return Ch == '/' || Ch == '\\' || Ch == ':';
}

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
    Out += Hex[Ch >> 4];
    Out += Hex[Ch & 15];
  }
}

} // namespace

std::string ChangeExt(std::string_view Name, std::string_view Ext) {
  const std::string NewExt = Ext.starts_with('.') ? std::string(Ext) : '.' + std::string(Ext);
  std::size_t I = Name.size();
  // Stops behind the last dot or directory mark, whichever comes later: DIR.X/UNIT1 stops at the
  // slash, so the directory's dot is kept and the new extension is appended.
  while (I > 0 && Name[I - 1] != '.' && !EndsDirectory(Name[I - 1]))
    --I;
  if (I > 0 && Name[I - 1] == '.')
    return std::string(Name.substr(0, I - 1)) + NewExt;
  return std::string(Name) + NewExt;
}

std::string LTrim(std::string_view S) {
  const std::size_t First = S.find_first_not_of(' ');
  return First == std::string_view::npos ? std::string() : std::string(S.substr(First));
}

std::string RTrim(std::string_view S) {
  std::size_t End = S.size();
  // Without the cast, bytes from 128 up would be negative where char is signed, and be trimmed as
  // blanks.
  while (End > 0 && static_cast<unsigned char>(S[End - 1]) <= ' ')
    --End;
  return std::string(S.substr(0, End));
}

std::string Trim(std::string_view S) {
  return LTrim(RTrim(S));
}

std::string UpStr(std::string_view S) {
  std::string Up(S);
  for (char& Ch : Up)
    if (Ch >= 'a' && Ch <= 'z')
      Ch = static_cast<char>(Ch - 'a' + 'A');
  return Up;
}

std::string Replicate(char Ch, std::uint8_t N) {
  return std::string(N, Ch);
}

std::string PadStr(std::string_view S, std::uint8_t Width) {
  std::string Padded(S.substr(0, Width));
  // This can only lengthen, since substr has already cut S to Width.
  Padded.resize(Width, ' ');
  return Padded;
}

std::string ShownText(std::string_view S) {
  std::string Out;
  Out.reserve(S.size());
  for (const char Ch : S) {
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
