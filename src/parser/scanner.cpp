// The scanner: dispatches on each character of the source and collects the
// lexeme that it starts.
#include "parser/scanner.h"

#include <array>
#include <bit>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "lexicon/ascii_fold.h"
#include "lexicon/token.h"
#include "reader/byte_count.h"

namespace trellin {

namespace {

// Letters, digits and "_" continue an identifier; Up is already folded.
constexpr bool IsAsciiWordChar(char Up) {
  return (Up >= 'A' && Up <= 'Z') || Up == '_' || IsDigit(Up);
}

// The bytes from 128 up are letters of a name as the later dialects read
// them: a name that holds them stays one name.
constexpr bool IsHighByte(char Ch) {
  return static_cast<unsigned char>(Ch) >= 128;
}

constexpr bool IsWordChar(char Up) {
  return IsAsciiWordChar(Up) || IsHighByte(Up);
}

// Characters that start no lexeme and are no layout: kept as written, in
// runs, so that no character of the source is lost.
constexpr bool IsStray(char Ch) {
  return StrayRunChars.find(Ch) != StrayRunChars.npos;
}

// Whether Next, as PeekPlain gives it, ends the digits of a number for
// certain: neither a fraction nor an exponent follows.
constexpr bool EndsNumber(int Next) {
  return Next >= 0 && Next != '.' && FoldChar(static_cast<char>(Next)) != 'E';
}

// Whether First, one of the characters that lead a pair symbol, and Next
// form one symbol.
constexpr bool Joins(char First, char Next) {
  switch (First) {
  case '.':
    return Next == '.';
  case '<':
  case '>':
    return Next == '=' || Next == '>' || Next == '<';
  case '*':
    return Next == '=' || Next == '*';
  default: // ":", "+", "-" and "/"
    return Next == '=';
  }
}

bool EndsWithStarParen(const std::string& S) {
  return S.size() >= 2 && S[S.size() - 2] == '*' && S.back() == ')';
}

// The runs of characters that the scanner takes from the reader in one go.
constexpr tByteSet WordChars = RunSetOf([](char Ch) { return IsWordChar(FoldChar(Ch)); });
constexpr tByteSet Digits = RunSetOf(IsDigit);
constexpr tByteSet HexDigits = RunSetOf(IsHexDigit);
constexpr tByteSet BinaryDigits = RunSetOf([](char Ch) { return Ch == '0' || Ch == '1'; });
constexpr tByteSet OctalDigits = RunSetOf([](char Ch) { return Ch >= '0' && Ch <= '7'; });
/// What follows a stray character in the same token.
constexpr tByteSet StrayChars = RunSetOf(IsStray);
/// The text of a line comment: all up to the line end.
constexpr tByteSet NotLineEnd = RunSetOf([](char Ch) { return Ch != '\n'; });
/// The plain bytes after the digits of a number that end it for certain.
constexpr tByteSet NumberEnds =
    RunSetOf([](char Ch) { return EndsNumber(static_cast<unsigned char>(Ch)); });
/// The characters that Scan hands to DoOtherChar: none starts a lexeme.
constexpr std::string_view LexemeStarts = "+-*/=^,;[])@({:><.$#'";
constexpr tByteSet OtherChars = RunSetOf([](char Ch) {
  return !IsWordChar(FoldChar(Ch)) && LexemeStarts.find(Ch) == LexemeStarts.npos && !IsStray(Ch);
});
/// What a character starts, as Scan dispatches on it.
enum class tLead : std::uint8_t {
  Other,
  Symbol,
  Paren,
  Brace,
  PairSymbol,
  HexNumber,
  CharCode,
  Quote,
  Digit,
  Word,
  /// A "/", which may start a line comment.
  Slash,
  /// A "%" or "&": a number, an escaped name or a stray character.
  Prefix,
  // The leads from here on end the lexeme before them in the slow way.
  /// A byte from 128 up, which may begin or continue a name.
  HighByte,
  /// A character that starts no lexeme and is no layout.
  Stray,
  /// A carriage return or a Ctrl-Z, which GetChar itself acts on.
  Special,
};

constexpr tLead LeadOfChar(char Ch) {
  switch (Ch) {
  case '(':
    return tLead::Paren;
  case '{':
    return tLead::Brace;
  case ':':
  case '>':
  case '<':
  case '.':
  case '+':
  case '-':
  case '*':
    return tLead::PairSymbol;
  case '/':
    return tLead::Slash;
  case '%':
  case '&':
    return tLead::Prefix;
  case '$':
    return tLead::HexNumber;
  case '#':
    return tLead::CharCode;
  case '\'':
    return tLead::Quote;
  default:
    break;
  }
  if (LexemeStarts.find(Ch) != LexemeStarts.npos)
    return tLead::Symbol;
  if (IsDigit(Ch))
    return tLead::Digit;
  if (IsHighByte(Ch))
    return tLead::HighByte;
  if (IsWordChar(FoldChar(Ch)))
    return tLead::Word;
  if (IsStray(Ch))
    return tLead::Stray;
  return Ch == '\r' || Ch == '\x1a' ? tLead::Special : tLead::Other;
}

// Scan asks for every character: one look in a table answers.
constexpr std::array<tLead, 256> Leads = [] {
  std::array<tLead, 256> Table{};
  for (int B = 0; B < 256; ++B)
    Table[B] = LeadOfChar(static_cast<char>(B));
  return Table;
}();

tLead LeadOf(char Ch) {
  return Leads[static_cast<unsigned char>(Ch)];
}

// Identifiers and indentations run for several bytes: where the machine
// can, sixteen of them are tested at a time.
#if defined(__SSE2__)
__m128i SixteenAt(const char* P) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(P));
}

/// The bytes that lie in Low .. Low + Count - 1.
__m128i InRange(__m128i Bytes, char Low, char Count) {
  // Moved so that Low becomes -128, the range lies below -128 + Count.
  const __m128i Moved = _mm_add_epi8(Bytes, _mm_set1_epi8(static_cast<char>(-128 - Low)));
  return _mm_cmplt_epi8(Moved, _mm_set1_epi8(static_cast<char>(-128 + Count)));
}

/// How many of the sixteen bytes lead the rest in In. The bit past the
/// sixteen flags, set by the inversion anyway, is set once more to tell the
/// compiler that the count always finds a bit: it then needs no test for none.
int LeadingIn(__m128i In) {
  return std::countr_zero(~static_cast<unsigned>(_mm_movemask_epi8(In)) | 0x10000u);
}

/// How many of the sixteen bytes lead the first in Out; 32 when none is.
int LeadingOut(__m128i Out) {
  return std::countr_zero(static_cast<unsigned>(_mm_movemask_epi8(Out)));
}
#endif

#if defined(__SSE2__)
/// Which of the sixteen bytes at P are letters, digits or "_".
__m128i WordBytes(const char* P) {
  const __m128i Bytes = SixteenAt(P);
  const __m128i Letters = InRange(_mm_or_si128(Bytes, _mm_set1_epi8(0x20)), 'a', 26);
  const __m128i Digits = InRange(Bytes, '0', 10);
  const __m128i Underscores = _mm_cmpeq_epi8(Bytes, _mm_set1_epi8('_'));
  return _mm_or_si128(_mm_or_si128(Letters, Digits), Underscores);
}
#endif

/// PastWordChars of the rest of a long word, or of one that ends near End.
[[gnu::noinline]] const char* PastLongWordChars(const char* P, const char* End);

/// Where the letters, digits and "_" from P on stop, End at the latest.
inline const char* PastWordChars(const char* P, const char* End) {
#if defined(__SSE2__)
  // Most words end within sixteen bytes. Tested once outside a loop, the
  // constants come straight from memory: kept in registers, they would be
  // loaded again for every word, as the events between words leave no
  // vector register standing.
  if (End - P >= 16) {
    if (const int Run = LeadingIn(WordBytes(P)); Run < 16)
      return P + Run;
    P += 16;
  }
#endif
  return PastLongWordChars(P, End);
}

const char* PastLongWordChars(const char* P, const char* End) {
#if defined(__SSE2__)
  for (; End - P >= 16; P += 16)
    if (const int Run = LeadingIn(WordBytes(P)); Run < 16)
      return P + Run;
#endif
  while (P < End && WordChars[static_cast<unsigned char>(*P)])
    ++P;
  return P;
}

/// Where the blanks from P on stop, End at the latest.
const char* PastBlanks(const char* P, const char* End) {
#if defined(__SSE2__)
  for (; End - P >= 16; P += 16)
    if (const int Run = LeadingIn(_mm_cmpeq_epi8(SixteenAt(P), _mm_set1_epi8(' '))); Run < 16)
      return P + Run;
#endif
  while (P < End && *P == ' ')
    ++P;
  return P;
}

/// Where the first Stop, carriage return or Ctrl-Z from P on is, End at the
/// latest: the end of the run of a comment's text that TakeRun would take.
/// With CrStops false a carriage return does not stop it: the whole text of
/// a comment over several lines, whose line ends its caller counts.
template <bool CrStops = true> const char* PastAllBut(const char* P, const char* End, char Stop) {
  const char Cr = CrStops ? '\r' : Stop;
#if defined(__SSE2__)
  for (; End - P >= 16; P += 16) {
    const __m128i Bytes = SixteenAt(P);
    const __m128i Stops = _mm_or_si128(_mm_cmpeq_epi8(Bytes, _mm_set1_epi8(Stop)),
                                       _mm_or_si128(_mm_cmpeq_epi8(Bytes, _mm_set1_epi8(Cr)),
                                                    _mm_cmpeq_epi8(Bytes, _mm_set1_epi8('\x1a'))));
    if (const int Run = LeadingOut(Stops); Run < 16)
      return P + Run;
  }
#endif
  while (P < End && *P != Stop && *P != Cr && *P != '\x1a')
    ++P;
  return P;
}

/// Where the text of a string from P on stops, End at the latest: at a
/// quote, at a line end, or at a Ctrl-Z.
const char* PastStringText(const char* P, const char* End) {
#if defined(__SSE2__)
  for (; End - P >= 16; P += 16) {
    const __m128i Bytes = SixteenAt(P);
    const __m128i Quotes = _mm_cmpeq_epi8(Bytes, _mm_set1_epi8('\''));
    // Line feed, carriage return and Ctrl-Z, all below 32, are tested last.
    const __m128i Low = _mm_cmplt_epi8(Bytes, _mm_set1_epi8(' '));
    if (LeadingOut(_mm_or_si128(Quotes, Low)) < 16)
      break;
  }
#endif
  while (P < End && *P != '\'' && *P != '\n' && *P != '\r' && *P != '\x1a')
    ++P;
  return P;
}

constexpr tByteSet NotBrace = RunSetOf([](char Ch) { return Ch != '}'; });
constexpr tByteSet NotStar = RunSetOf([](char Ch) { return Ch != '*'; });
constexpr tByteSet StringText = RunSetOf([](char Ch) { return Ch != '\'' && Ch != '\n'; });

} // namespace

oParser::oParser() {
  // Line feeds are characters like any other to the scanner.
  SkipChars.reset();
}

void oParser::ScanFile(const std::string& Name) {
  if (OpenFile(Name))
    Scan();
  else
    ErrorCode = 2;
}

void oParser::ScanText(std::string Text, std::string Name) {
  if (OpenText(std::move(Text), std::move(Name)))
    Scan();
  else
    ErrorCode = 2;
}

void oParser::NoMoreText() {
  EndReached = true;
  // A view held across the event that got here must be given up.
  Moved();
}

void oParser::Scan() {
  while (!EndReached) {
    if (OthersUnheard) {
      ScanPlain();
      if (EndReached)
        break;
    }
    ScanFrom(GetChar());
  }
}

void oParser::ScanFrom(char Ch) {
  switch (LeadOf(Ch)) {
  case tLead::Symbol:
    DoSymbol(std::string_view(&Ch, 1));
    break;
  case tLead::Paren:
    ScanParen();
    break;
  case tLead::Brace:
    ScanBrace();
    break;
  case tLead::PairSymbol:
    ScanPairSymbol(Ch);
    break;
  case tLead::HexNumber:
    Lexeme.assign(1, Ch);
    ReadRun(HexDigits);
    DoNumber(Lexeme);
    break;
  case tLead::CharCode:
    ScanCharCode();
    break;
  case tLead::Quote:
    ScanQuoted();
    break;
  case tLead::Digit:
    ScanNumber(Ch);
    break;
  case tLead::Word:
  case tLead::HighByte:
    ScanWord(Ch);
    break;
  case tLead::Slash:
    ScanSlash();
    break;
  case tLead::Prefix:
    ScanPrefixed(Ch);
    break;
  case tLead::Stray:
    ScanStray(Ch);
    break;
  case tLead::Other:
  case tLead::Special:
    if (OthersUnheard)
      break;
    DoOtherChar(Ch);
    // Layout comes in runs: the blanks of an indentation, a line end.
    // Nothing after a Ctrl-Z is read.
    if (!EndReached)
      for (const char Other : TakeRun(OtherChars))
        DoOtherChar(Other);
    break;
  }
}

void oParser::ScanPlain() {
  for (tPlainView View = PlainView(); !View.empty() && !EndReached; View = PlainView()) {
    // The view is read again only after an event that moved the reader:
    // most events only note their lexeme.
    const char* P = View.From;
    do {
      P = RaiseInPlace(View, P);
      if (P == nullptr)
        return;
    } while (Holds(View)); // the end of the text stops it holding too
  }
}

// Inlined into ScanPlain's loop, which keeps the view in registers across
// the events.
[[gnu::always_inline]] inline const char* oParser::RaiseInPlace(const tPlainView& View,
                                                                const char* P) {
  const char* const End = View.End;
  // A lexeme that lies whole before End, with a plain byte after it, is
  // raised in place; any other is left to GetChar and ScanFrom. Its bytes
  // are passed without setting LastChar, which no event reads: the next
  // delivery sets it, as after LeaveTo.
  const auto Plainly = [End](const char* Next) {
    return Next < End && LeadOf(*Next) < tLead::HighByte;
  };
  // Most lexemes follow another at once, or one blank, which is passed
  // before the dispatch; other layout is dispatched on as a lexeme is.
  if (*P == ' ' && ++P == End)
    return LeaveTo(View, P);
  for (;;) {
    const auto Length = [P](const char* Past) { return static_cast<std::size_t>(Past - P); };
    const char* Q = P + 1;
    switch (LeadOf(*P)) {
    case tLead::Special:
      // A carriage return between lexemes is layout like a blank, counted
      // here as GetChar counts it. A Ctrl-Z, which ends the text, is left
      // to GetChar.
      if (*P != '\r')
        break;
      ++Lines;
      [[fallthrough]];
    case tLead::Other:
      // The blanks that indent a line pass in one go. The byte at End may be
      // read: the held text goes on, or ends in the NUL that a string holds
      // past its end.
      if (*Q == ' ')
        Q = PastBlanks(Q, End);
      if (Q == End)
        return LeaveTo(View, Q);
      P = Q;
      continue;
    case tLead::Symbol:
      if (Q == End)
        break;
      PassPlainTo(View, Q);
      DoSymbol(std::string_view(P, 1));
      return Q;
    case tLead::Word: {
      Q = PastWordChars(Q, End);
      // A word at a line's end leaves the reader as ScanWord does: the
      // carriage return fetched, counted and given back.
      const bool AtLineEnd = Q < End && *Q == '\r';
      if (!AtLineEnd && !Plainly(Q))
        break;
      if (AtLineEnd)
        FetchAndGiveBack(View, Q);
      else
        PassPlainTo(View, Q);
      WordStart = View.PositionOf(P);
      DoWord(std::string_view(P, Length(Q)));
      return AtLineEnd ? nullptr : Q;
    }
    case tLead::Digit:
      // The digits may run past End: the held text goes on, or ends in a NUL.
      while (Digits[static_cast<unsigned char>(*Q)])
        ++Q;
      if (Q >= End || !NumberEnds[static_cast<unsigned char>(*Q)])
        break;
      PassPlainTo(View, Q);
      DoNumber(std::string_view(P, Length(Q)));
      return Q;
    case tLead::Slash:
      if (Q < End && *Q == '/') {
        // The line feed after the comment is given back, for GetChar.
        if (RaiseLineCommentInPlace(View, P))
          return nullptr;
        break;
      }
      [[fallthrough]];
    case tLead::PairSymbol:
      if (!Plainly(Q) || (Joins(*P, *Q) && (++Q == End || (*P == '.' && *Q == '.'))))
        break;
      PassPlainTo(View, Q);
      DoSymbol(std::string_view(P, Length(Q)));
      return Q;
    case tLead::Paren:
      if (!Plainly(Q) || *Q == '*')
        break;
      PassPlainTo(View, Q);
      DoSymbol("(");
      return Q;
    case tLead::Brace:
      if (const char* Past = RaiseBraceInPlace(View, P))
        return Past;
      break;
    case tLead::HexNumber:
      // As the digits of a number, the hex digits may run past End.
      while (HexDigits[static_cast<unsigned char>(*Q)])
        ++Q;
      if (!Plainly(Q))
        break;
      PassPlainTo(View, Q);
      DoNumber(std::string_view(P, Length(Q)));
      return Q;
    case tLead::Quote:
      // The character after the string is given back, for GetChar.
      if (RaiseQuotedInPlace(View, P))
        return nullptr;
      break;
    case tLead::CharCode:
    case tLead::Prefix:
    case tLead::HighByte:
    case tLead::Stray:
      break;
    default:
      // Every lead has its case above. Told so, the compiler jumps through
      // the switch's table without testing its bound first.
#if defined(__GNUC__)
      __builtin_unreachable();
#endif
      break;
    }
    return LeaveTo(View, P);
  }
}

const char* oParser::RaiseBraceInPlace(const tPlainView& View, const char* P) {
  const char* const Q = P + 1;
  const char* const Close = PastAllBut<false>(Q, View.End, '}');
  if (Close == View.End || *Close != '}' || Close + 1 == View.End)
    return nullptr;
  const char* const Past = Close + 1;
  PassPlainTo(View, Past);
  // ScanBrace fetches every line end of the comment, and counts it.
  Lines += CountByte(Q, Close, '\r');
  if (*Q == '$')
    DoDirective(std::string_view(P, static_cast<std::size_t>(Past - P)));
  else if (Q != Close) // "{}" is dropped without an event
    DoComment(View.PositionOf(P), View.PositionOf(Past));
  return Past;
}

bool oParser::RaiseLineCommentInPlace(const tPlainView& View, const char* P) {
  const char* const LineEnd = PastAllBut(P + 2, View.End, '\n');
  // ScanLineComment fetches the line end and gives it back; a Ctrl-Z,
  // which ends the text, is left to it.
  if (LineEnd == View.End || *LineEnd == '\x1a')
    return false;
  FetchAndGiveBack(View, LineEnd);
  DoComment(View.PositionOf(P), View.PositionOf(LineEnd));
  return true;
}

void oParser::FetchAndGiveBack(const tPlainView& View, const char* At) {
  PassPlainTo(View, At + 1);
  if (*At == '\r')
    ++Lines;
  GiveBack(*At);
}

bool oParser::RaiseQuotedInPlace(const tPlainView& View, const char* P) {
  // A line end ends a string that is still open: left to ScanQuoted.
  const char* const Close = PastStringText(P + 1, View.End);
  // A doubled quote goes on with the string: left to ScanQuoted.
  if (Close == View.End || *Close != '\'' || Close + 1 == View.End || Close[1] == '\x1a' ||
      Close[1] == '\'')
    return false;
  // ScanQuoted fetches the character after the string and gives it back.
  FetchAndGiveBack(View, Close + 1);
  DoString(std::string_view(P, static_cast<std::size_t>(Close + 1 - P)));
  return true;
}

const char* oParser::LeaveTo(const tPlainView& View, const char* P) {
  PassPlainTo(View, P);
  return nullptr;
}

void oParser::ScanWord(char First) {
  WordStart = Position() - 1;
  const std::string_view Word = TakeLexeme(First, WordChars);
  if (!Word.empty())
    return DoWord(Word);
  ScanSplitWord(First);
}

void oParser::ScanSplitWord(char First) {
  const std::string_view Run = TakeRun(WordChars);
  // A run that a plain character ends holds the whole word.
  if (PeekPlain() < 0) {
    const char Ch = GetChar();
    if (WordChars[static_cast<unsigned char>(Ch)] && !EndReached) {
      Lexeme.assign(1, First);
      Lexeme += Run;
      Lexeme += Ch;
      ReadRun(WordChars);
      DoWord(Lexeme);
      return;
    }
    GiveBack(Ch);
  }
  // Even a word that a line end stops mostly lies whole in the held text.
  std::string_view Word = Run.empty() ? std::string_view(&First, 1) : WithByteBefore(First, Run);
  if (Word.empty()) {
    Lexeme.assign(1, First);
    Lexeme += Run;
    Word = Lexeme;
  }
  DoWord(Word);
}

void oParser::ScanNumber(char First) {
  const std::string_view Run = TakeLexeme(First, Digits);
  if (!Run.empty() && EndsNumber(PeekPlain()))
    return DoNumber(Run);
  if (Run.empty())
    Lexeme.assign(1, First);
  else
    Lexeme.assign(Run);
  ReadNumber();
  DoNumber(Lexeme);
}

void oParser::ScanPairSymbol(char First) {
  const int Next = PeekPlain();
  if (Next >= 0 && !Joins(First, static_cast<char>(Next)))
    return DoSymbol(std::string_view(&First, 1));
  const char Ch = GetChar();
  const bool Joined = Joins(First, Ch);
  if (!Joined)
    GiveBack(Ch);
  // "..." of a parameter list of C's kind; where the block ends before a
  // third period can be peeked at, it is fetched and given back.
  bool Ellipsis = false;
  if (Joined && First == '.') {
    const int Third = PeekPlain();
    Ellipsis = Third == '.';
    if (Ellipsis) {
      GetChar();
    } else if (Third < 0) {
      const char Fetched = GetChar();
      Ellipsis = Fetched == '.';
      if (!Ellipsis)
        GiveBack(Fetched);
    }
  }
  const char Text[3] = {First, Ch, '.'};
  DoSymbol(std::string_view(Text, Ellipsis ? 3 : Joined ? 2 : 1));
}

void oParser::ScanBrace() {
  const std::int32_t StartPos = Position() - 1;
  char Ch = GetChar();
  if (Ch == '$') {
    Lexeme = "{$";
    do {
      Lexeme += TakeRun(NotBrace);
      Ch = GetChar();
      AppendFetched(Ch);
    } while (Ch != '}' && !EndReached);
    DoDirective(Lexeme);
  } else if (Ch != '}') { // "{}" is dropped without an event
    while (Ch != '}' && !EndReached) {
      PassRunTo('}', NotBrace);
      Ch = GetChar();
    }
    DoComment(StartPos, Position());
  }
}

void oParser::ScanParen() {
  const std::int32_t StartPos = Position() - 1;
  const int Next = PeekPlain();
  if (Next >= 0 && Next != '*')
    return DoSymbol("(");
  const char Ch = GetChar();
  if (Ch == '*') {
    ScanParenComment(StartPos);
  } else {
    GiveBack(Ch);
    DoSymbol("(");
  }
}

void oParser::ScanParenComment(std::int32_t StartPos) {
  char Ch = GetChar();
  if (Ch == '$') {
    Lexeme = "(*$";
    do
      AppendFetched(GetChar());
    while (!EndsWithStarParen(Lexeme) && !EndReached);
    DoDirective(Lexeme);
    return;
  }
  // The star that closes may be the first character after "(*": "(**)" is
  // a whole comment, "(*)" is not.
  char Prev = Ch;
  while (!EndReached) {
    // No ")" in a run without stars can close the comment.
    if (Prev != '*') {
      const std::string_view Run = TakeRun(NotStar);
      if (!Run.empty())
        Prev = Run.back();
    }
    Ch = GetChar();
    if (Prev == '*' && Ch == ')')
      break;
    Prev = Ch;
  }
  DoComment(StartPos, Position());
}

void oParser::ScanSlash() {
  const std::int32_t StartPos = Position() - 1;
  if (const int Next = PeekPlain(); Next >= 0 && Next != '/')
    return ScanPairSymbol('/');
  const char Ch = GetChar();
  if (Ch == '/')
    return ScanLineComment(StartPos);
  GiveBack(Ch);
  ScanPairSymbol('/');
}

void oParser::ScanLineComment(std::int32_t StartPos) {
  char Ch = 0;
  do {
    PassRunTo('\n', NotLineEnd);
    Ch = GetChar();
  } while (Ch != '\n' && Ch != '\r' && !EndReached);
  // The line end is no part of the comment; a Ctrl-Z that ends the text
  // neither.
  const bool AtLineEnd = Ch == '\n' || Ch == '\r';
  const std::int32_t EndPos = AtLineEnd || Ch == '\x1a' ? Position() - 1 : Position();
  if (AtLineEnd)
    GiveBack(Ch);
  DoComment(StartPos, EndPos);
}

void oParser::ScanPrefixed(char First) {
  const int Next = GetChar();
  GiveBack(static_cast<char>(Next));
  if (EndReached)
    return ScanStray(First);
  if (First == '%' ? BinaryDigits[static_cast<unsigned char>(Next)]
                   : OctalDigits[static_cast<unsigned char>(Next)]) {
    Lexeme.assign(1, First);
    ReadRun(First == '%' ? BinaryDigits : OctalDigits);
    return DoNumber(Lexeme);
  }
  if (First == '&' && IsWordChar(FoldChar(static_cast<char>(Next))) &&
      !IsDigit(static_cast<char>(Next))) {
    // An escaped name: never a reserved word, so it keeps its "&".
    WordStart = Position() - 2;
    Lexeme.assign(1, First);
    ReadRun(WordChars);
    return DoWord(Lexeme);
  }
  ScanStray(First);
}

void oParser::ScanStray(char First) {
  Lexeme.assign(1, First);
  ReadRun(StrayChars);
  StrayTouches = TouchesOfStray();
  DoStray(Lexeme);
}

// Strays are rare, so the run's neighbours are read from the held text
// instead of being tracked for every lexeme. A run that is not found there
// as it was read counts as touching nothing: blanks keep it apart.
std::uint8_t oParser::TouchesOfStray() const {
  const std::string_view Held = HeldText();
  const std::int64_t End = NextPosition();
  const std::int64_t Start = End - static_cast<std::int64_t>(Lexeme.size());
  if (Start < 0 || End > static_cast<std::int64_t>(Held.size()) ||
      Held.substr(static_cast<std::size_t>(Start), Lexeme.size()) != Lexeme)
    return 0;
  const auto Touches = [Held](std::int64_t At) {
    return At >= 0 && At < static_cast<std::int64_t>(Held.size()) &&
           static_cast<unsigned char>(Held[static_cast<std::size_t>(At)]) > ' ';
  };
  return static_cast<std::uint8_t>((Touches(Start - 1) ? stBefore : 0) |
                                   (Touches(End) ? stAfter : 0));
}

void oParser::ScanQuoted() {
  Lexeme = "'";
  do {
    Lexeme += TakeRun(StringText);
    const char Ch = GetChar();
    if (Ch == '\n' || Ch == '\r') {
      // A quote that is never closed ends at its line's end, as compilers
      // read it, instead of swallowing the lines up to the next quote.
      GiveBack(Ch);
      return DoOpenString(Lexeme);
    }
    AppendFetched(Ch);
    if (Ch == '\'') {
      const char Next = GetChar();
      if (Next != '\'') {
        GiveBack(Next);
        break;
      }
      Lexeme += Next; // a doubled quote stays doubled
    }
  } while (!EndReached);
  if (Lexeme.size() < 2 || Lexeme.back() != '\'')
    return DoOpenString(Lexeme);
  DoString(Lexeme);
}

void oParser::ScanCharCode() {
  Lexeme = "#";
  const char Ch = GetChar();
  if (Ch == '$') {
    Lexeme += Ch;
    ReadRun(HexDigits);
  } else {
    GiveBack(Ch);
    ReadNumber();
  }
  DoString(Lexeme);
}

void oParser::PassRunTo(char Stop, const tByteSet& Chars) {
  const tPlainView View = PlainView();
  const char* const To = PastAllBut(View.From, View.End, Stop);
  if (To != View.From)
    TakePlainTo(View, To);
  // The run may go on in the next block.
  if (To == View.End)
    TakeRun(Chars);
}

void oParser::ReadRun(const tByteSet& Chars) {
  for (;;) {
    Lexeme += TakeRun(Chars);
    if (PeekPlain() >= 0) // the run has met its end
      return;
    const char Ch = GetChar();
    if (!Chars[static_cast<unsigned char>(Ch)] || EndReached) {
      GiveBack(Ch);
      return;
    }
    Lexeme += Ch;
  }
}

void oParser::ReadNumber() {
  ReadRun(Digits);
  if (EndsNumber(PeekPlain()))
    return;
  char Ch = GetChar();
  if (Ch == '.') {
    const char Next = GetChar();
    if (Next == '.') { // a range: "1..9" is a number, "..", a number
      UnGetStr("..");
      return;
    }
    Lexeme += Ch;
    GiveBack(Next);
    ReadRun(Digits);
  } else {
    GiveBack(Ch);
  }
  Ch = GetChar();
  if (FoldChar(Ch) != 'E') {
    GiveBack(Ch);
    return;
  }
  Lexeme += Ch;
  Ch = GetChar();
  if (Ch == '+' || Ch == '-')
    Lexeme += Ch;
  else
    GiveBack(Ch);
  ReadRun(Digits);
}

// The events of this class do nothing. Hidden from GCC's analysis, they
// are not guessed at: it would otherwise test for each of them before every
// call of an event that a subclass gives.
#if __has_cpp_attribute(gnu::noipa)
#define TRELLIN_OPAQUE [[gnu::noipa]]
#else
#define TRELLIN_OPAQUE
#endif

TRELLIN_OPAQUE void oParser::DoComment(std::int32_t, std::int32_t) {
}
TRELLIN_OPAQUE void oParser::DoDirective(std::string_view) {
}
TRELLIN_OPAQUE void oParser::DoWord(std::string_view) {
}
TRELLIN_OPAQUE void oParser::DoNumber(std::string_view) {
}
void oParser::DoOtherChar(char) {
  OthersUnheard = true;
}
TRELLIN_OPAQUE void oParser::DoString(std::string_view) {
}
TRELLIN_OPAQUE void oParser::DoSymbol(std::string_view) {
}
TRELLIN_OPAQUE void oParser::DoStray(std::string_view) {
}
void oParser::DoOpenString(std::string_view Text) {
  DoString(Text);
}

} // namespace trellin
