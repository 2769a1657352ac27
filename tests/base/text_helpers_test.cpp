// Tests of the string and file-name helpers.
#include "base/text_helpers.h"

#include <gtest/gtest.h>

namespace trellin {
namespace {

// Checks the helpers mostly through tables of inputs and expected results, one row for each edge
// case. They cover swapping a file name's extension, trimming, ASCII upper-casing, padding to a
// width, repeating a character and making control characters visible. Bytes above 127 must come
// through the trimming, upper-casing and escaping unchanged.
struct tExtCase {
  const char* Name;
  const char* Ext;
  const char* Expected;
};

TEST(ChangeExt, ReplacesOnlyTheExtensionOfTheLastPathElement) {
  // Only a dot after the last slash, backslash or drive colon starts an extension:
  // "/src.old/unit1" has none and gets ".BAK" added. The new extension may come with or without
  // its leading dot, and an empty one still leaves the dot, as in "unit1.".
  const tExtCase Cases[] = {
      {"C:\\X.Y\\A.B.PAS", "BAK", "C:\\X.Y\\A.B.BAK"},
      {"C:\\X.Y\\README", "BAK", "C:\\X.Y\\README.BAK"},
      {"A:FILE", "BAK", "A:FILE.BAK"},
      {"/src.old/unit1", "BAK", "/src.old/unit1.BAK"},
      {"/src.old/unit1.pas", "BAK", "/src.old/unit1.BAK"},
      {"UNIT1", "BAK", "UNIT1.BAK"},
      {"UNIT1.", "BAK", "UNIT1.BAK"},
      {"", "BAK", ".BAK"},
      {"unit1.pas", ".BAK", "unit1.BAK"},
      {"unit1.pas", "B.AK", "unit1.B.AK"},
      {"unit1.pas", "", "unit1."},
  };
  for (const tExtCase& C : Cases)
    EXPECT_EQ(ChangeExt(C.Name, C.Ext), C.Expected) << C.Name << " + " << C.Ext;
}

TEST(ChangeExt, KeepsLongNamesWhole) {
  const std::string Dir(300, 'd');
  EXPECT_EQ(ChangeExt("/" + Dir + "/unit.pas", "BAK"), "/" + Dir + "/unit.BAK");
}

TEST(Trim, BlanksGoFromTheFrontControlsAndBlanksFromTheEnd) {
  using namespace std::string_literals;
  // LTrim removes spaces only, so a leading tab stops it, while RTrim also removes control
  // characters. The byte 0x80 must stay, although it is negative where char is signed and would
  // then compare as less than a space. The s suffix keeps the NUL inside the string.
  struct {
    std::string (*Fn)(std::string_view);
    std::string In;
    std::string Out;
  } const Cases[] = {
      {LTrim, "  a b  ", "a b  "}, {LTrim, "\t a", "\t a"},
      {LTrim, "   ", ""},          {RTrim, " a \t\r\n\0"s, " a"},
      {RTrim, "a\x01", "a"},       {RTrim, "a\x80", "a\x80"},
      {Trim, "\t a \r\n", "\t a"}, {Trim, "  x  ", "x"},
      {Trim, " \t\r\n \0"s, ""},   {Trim, "", ""},
  };
  for (const auto& C : Cases)
    EXPECT_EQ(C.Fn(C.In), C.Out) << '"' << C.In << '"';
}

TEST(UpStr, FoldsOnlyAsciiLetters) {
  EXPECT_EQ(UpStr(""), "");
  EXPECT_EQ(UpStr("azAZ09_;{} \x7f"), "AZAZ09_;{} \x7f");
  // The lone 0xE9 bytes and the UTF-8 pair stay as they are; only the ASCII letters around them
  // change.
  EXPECT_EQ(UpStr("\xe9t\xe9 caf\xc3\xa9"), "\xe9T\xe9 CAF\xc3\xa9");
}

TEST(PadStr, AlwaysGivesExactlyWidthCharacters) {
  EXPECT_EQ(PadStr("abcdefghij", 4), "abcd");
  EXPECT_EQ(PadStr("abcdefghij", 12), "abcdefghij  ");
  EXPECT_EQ(PadStr("abc", 0), "");
  EXPECT_EQ(PadStr("", 3), "   ");
}

TEST(Replicate, GivesNCopies) {
  EXPECT_EQ(Replicate(' ', 255), std::string(255, ' '));
  EXPECT_EQ(Replicate('x', 0), "");
  EXPECT_EQ(Replicate('-', 3), "---");
}

TEST(ShownText, EscapesControlCharactersOnly) {
  using namespace std::string_literals;
  // Tab, carriage return and line feed have short escapes; other control characters, 0x7F
  // included, become two upper-case hex digits.
  const std::pair<std::string, std::string> Cases[] = {
      {"plain name.pas", "plain name.pas"},
      {"a\tb\r\n", "a\\tb\\r\\n"},
      {"\x01\x1F\x7F"s + '\0', "\\x01\\x1F\\x7F\\x00"},
      {"\xC3\xA9\x80", "\xC3\xA9\x80"}, // bytes above 127 are no controls
  };
  for (const auto& [Text, Shown] : Cases)
    EXPECT_EQ(ShownText(Text), Shown) << Text;
}

} // namespace
} // namespace trellin
