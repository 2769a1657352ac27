// The block reader: the block discipline over a text held in memory.
#include "reader/zblkread.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>
#include <utility>

#include "reader/byte_count.h"
#include "reader/source_bytes.h"

namespace trellin {

namespace {

// Serves a text held whole in memory as though it came in blocks of BlockSize bytes. Opening a
// file or a string hands its bytes to Serve, which loads the first block; loading a block only
// moves the window of Buffer, Index and LastByte along Text. Single characters, runs and forward
// moves all consume from that window and load the next block when it is used up. A move back into
// an earlier block starts over from the first one and uses the marks to restore Lines without
// counting from the start.
constexpr std::int32_t MaxSize = std::numeric_limits<std::int32_t>::max();

} // namespace

// While a flag is set here, ReadChars goes character by character and plain views come out empty;
// clearing SkipChars turns the block-wise paths on.
tZBuffer::tZBuffer() {
  SkipChars.set('\n');
}

tZBuffer::~tZBuffer() {
  if (TextSpare != nullptr)
    TextSpare->Keep(Text);
}

bool tZBuffer::OpenFile(const std::string& Name) {
  tSourceBytes Source = ReadSourceBytes(Name, BlockSize, TextSpare);
  if (Source.Error != 0)
    return RefuseOpen(Name, Source.Error);
  Serve(std::move(Source.Bytes), Source.Size, Name);
  return true;
}

bool tZBuffer::OpenText(std::string Bytes, std::string Name) {
  if (Bytes.size() > static_cast<std::size_t>(MaxSize))
    return RefuseOpen(std::move(Name), EFBIG);
  const auto Size = static_cast<std::int32_t>(Bytes.size());
  Serve(std::move(Bytes), Size, std::move(Name));
  return true;
}

bool tZBuffer::RefuseOpen(std::string Name, int Error) {
  // The name is bound before the open is tried, so it stays bound.
  SrcName = std::move(Name);
  OpenResult = static_cast<std::int16_t>(Error);
  // The text served before stays readable in its loaded block, but SeekFromStart now refuses.
  Reopenable = false;
  return false;
}

void tZBuffer::Serve(std::string Bytes, std::int32_t Size, std::string Name) {
  Text = std::move(Bytes);
  SrcName = std::move(Name);
  Marks.Clear();
  OpenResult = 0;
  Reopenable = true;
  Open = true;
  FileSize = Size;
  // Index may still be left from the text before. With Index at 100 this sets IndexBase to -100,
  // and MoveIndex(0) in the load brings it to 0.
  SetPosition(0);
  Lines = 0;
  PushBack.clear();
  // Comes last because ReadBlock needs the new Text and FileSize, and Buffer points into the old
  // storage until then.
  LoadBlockAt(0);
}

void tZBuffer::LoadBlockAt(std::int32_t Start) {
  Moved();
  BlockStart = Start;
  Block = static_cast<std::uint16_t>(Start / BlockSize + 1);
  ReadBlock();
}

void tZBuffer::ReadBlock() {
  const auto Held = static_cast<std::int64_t>(Text.size());
  // A block past the bytes held is clamped to their end, so it gets LastByte 0 and Buffer stays
  // within Text.
  const std::int64_t Start = std::min<std::int64_t>(BlockStart, Held);
  LastByte = static_cast<std::uint16_t>(std::min<std::int64_t>(Held - Start, BlockSize));
  Buffer = reinterpret_cast<const unsigned char*>(Text.data()) + Start;
  MoveIndex(0);
  // Open tells that another block follows, not that bytes are left. With FileSize 40000 the first
  // block leaves it true; the second, holding 7232 bytes, clears it. The sum is 64-bit because it
  // can pass the 32-bit range near 2 GB.
  if (static_cast<std::int64_t>(BlockStart) + BlockSize >= FileSize)
    Open = false;
}

char tZBuffer::ReadRawChar() {
  for (;;) {
    // A loop, since the next block may hold no bytes when the file turned out shorter than its
    // size.
    while (Index >= LastByte) {
      if (!Open) {
        NoMoreText();
        return 0;
      }
      LoadBlockAt(BlockStart + BlockSize);
    }
    const unsigned char Ch = Buffer[Index];
    // The Ctrl-Z is delivered all the same once NoMoreText returns.
    if (Ch == TextEndMark && EofAtCtrlZ)
      NoMoreText();
    else if (Ch == CarriageReturn)
      ++Lines;
    // Index moves only now, so NoMoreText sees it still on the Ctrl-Z.
    ++Index;
    if (!SkipChars[Ch])
      return static_cast<char>(Ch);
  }
}

char tZBuffer::GetCharSlow() {
  Moved();
  if (PushBack.empty()) {
    LastChar = ReadRawChar();
  } else {
    // Characters given back bypass the checks of ReadRawChar, so a carriage return among them is
    // not counted in Lines again.
    LastChar = PushBack.back();
    PushBack.pop_back();
  }
  return LastChar;
}

void tZBuffer::NoMoreText() {
  std::cout << "\nNo more Text in " << SrcName << "\nLines    ... " << Lines << "\nLastbyte ... "
            << LastByte << "\nIndex    ... " << Index << "\nFileSize ... " << FileSize
            << "\nBlock    ... " << Block << "\nOpen     ... " << (Open ? "TRUE" : "FALSE")
            << std::endl;
  std::exit(0);
}

std::string_view tZBuffer::TakeLongRun(const tByteSet& Keep, std::size_t Limit) {
  if (!PushBack.empty() || Buffer == nullptr)
    return {};
  Moved();
  // The start is kept as an offset into Text because Index starts again at 0 with each block. A
  // run from Index 32760 that goes 5 bytes into the next block has Taken 8, then 13.
  const auto From = static_cast<std::size_t>(Buffer + Index -
                                             reinterpret_cast<const unsigned char*>(Text.data()));
  const bool OnlyKeep = OnlyPlainIn(Keep);
  std::size_t Taken = 0;
  for (;;) {
    const auto End =
        static_cast<std::uint16_t>(Index + std::min<std::size_t>(LastByte - Index, Limit - Taken));
    const std::uint16_t I = PlainEnd(Keep, End, OnlyKeep);
    Taken += I - Index;
    Index = I;
    // A run that reaches the end of a block goes on in the next one, which
    // lies right after it in Text.
    if (Index < LastByte || !Open || Taken == Limit)
      break;
    LoadBlockAt(BlockStart + BlockSize);
  }
  if (Taken > 0)
    LastChar = Text[From + Taken - 1];
  return std::string_view(Text).substr(From, Taken);
}

std::string_view tZBuffer::WithByteBefore(char Ch, std::string_view Run) const {
  const char* Held = Text.data();
  // The test against Held comes before the read of the byte at -1, which would lie outside Text
  // for a run at its very start.
  if (Run.empty() || Run.data() <= Held || Run.data() > Held + Text.size() || Run.data()[-1] != Ch)
    return {};
  return {Run.data() - 1, Run.size() + 1};
}

std::int32_t tZBuffer::PlainRunBefore(std::int32_t P, const tByteSet& Keep,
                                      std::int32_t Floor) const {
  if (Buffer == nullptr || P > BlockStart + LastByte)
    return 0;
  // Stops at the loaded block, since a step to before it would need a seek. With P 20, Floor 10
  // and only byte 10 not in Keep, Q goes 20, 16, 12, 11 and the result is 9.
  const std::int32_t Low = std::max(Floor, BlockStart);
  std::int32_t Q = P;
  if (OnlyPlainIn(Keep)) { // one test per byte, four bytes to a step
    while (Q - Low >= 4 && Keep[static_cast<unsigned char>(Text[Q - 1])] &&
           Keep[static_cast<unsigned char>(Text[Q - 2])] &&
           Keep[static_cast<unsigned char>(Text[Q - 3])] &&
           Keep[static_cast<unsigned char>(Text[Q - 4])])
      Q -= 4;
    while (Q > Low && Keep[static_cast<unsigned char>(Text[Q - 1])])
      --Q;
    return P - Q;
  }
  while (Q > Low) {
    const auto Ch = static_cast<unsigned char>(Text[Q - 1]);
    if (!Keep[Ch] || Ch == CarriageReturn || Ch == TextEndMark || SkipChars[Ch])
      break;
    --Q;
  }
  return P - Q;
}

std::string tZBuffer::ReadChars(std::size_t Count) {
  std::string Chars;
  Chars.reserve(Count);
  while (Chars.size() < Count) {
    // Where nothing is given back or skipped, the bytes of the block come as
    // they stand, with their carriage returns counted and a Ctrl-Z reported
    // as GetChar would: a comment's lines are taken a block at a time.
    if (PushBack.empty() && Index < LastByte && NothingSkipped()) {
      const char* From = reinterpret_cast<const char*>(Buffer + Index);
      const std::uint16_t Before = Index;
      ConsumeRun(
          static_cast<std::int32_t>(std::min<std::size_t>(LastByte - Index, Count - Chars.size())));
      // ConsumeRun may stop early after a Ctrl-Z, so the length comes from how far Index moved,
      // not from the count asked for.
      Chars.append(From, Index - Before);
      LastChar = Chars.back();
    } else {
      Chars += GetChar();
    }
  }
  return Chars;
}

std::string tZBuffer::GetChars(std::uint8_t N) {
  std::string Chars;
  Chars.reserve(N);
  for (int I = 0; I < N; ++I) {
    Chars += GetChar();
    // Tested after the fetch, so the last byte is returned without a further call that would
    // report the end; a call made at the end already still gets one NUL.
    if (!Open && Index >= LastByte)
      break;
  }
  return Chars;
}

void tZBuffer::UnGetStr(std::string_view S) {
  Moved();
  // Stored reversed because delivery pops from the back: "ab" is appended as "ba" and comes out as
  // a, then b.
  PushBack.append(S.rbegin(), S.rend());
}

void tZBuffer::ClearPushBack() {
  Moved();
  PushBack.clear();
}

bool tZBuffer::GotoPos(std::int32_t P) {
  if (P < 0 || P > FileSize)
    return false;
  // No move at all: characters given back stay, and views go on holding.
  if (P == Position())
    return true;
  Moved();
  if (P < Position()) {
    if (P >= BlockStart) {
      // Line ends between P and the old position will be counted again.
      Index = static_cast<std::uint16_t>(P - BlockStart);
      SetPosition(P);
      PushBack.clear();
      return true;
    }
    if (!SeekFromStart(P))
      return false;
  }
  // Forward moves pass over the bytes as reading does, so Lines grows and each Ctrl-Z is reported
  // when EofAtCtrlZ is set. After a seek this has work left only if the bytes held end before P.
  if (!ConsumeTo(P))
    return false;
  PushBack.clear();
  return true;
}

void tZBuffer::ReleaseText() {
  Moved();
  if (TextSpare != nullptr)
    TextSpare->Keep(Text);
  // Keep may have declined the storage or swapped in a smaller one; this frees whatever Text has
  // now.
  std::string().swap(Text);
  Marks.Clear();
  PushBack.clear();
  Buffer = nullptr;
  MoveIndex(0);
  LastByte = 0;
  Open = false;
  Reopenable = false;
}

bool tZBuffer::ConsumeTo(std::int32_t P) {
  while (Position() < P) {
    if (Index < LastByte) {
      ConsumeRun(std::min<std::int32_t>(LastByte - Index, P - Position()));
    } else if (Open) {
      LoadBlockAt(BlockStart + BlockSize);
    } else {
      NoMoreText();
      return false;
    }
  }
  return true;
}

// Count must not exceed LastByte - Index. With a Ctrl-Z 4 bytes on and Count 10, Lines and Index
// take in 4 bytes before the report, then Index steps over the Ctrl-Z, 5 in all.
void tZBuffer::ConsumeRun(std::int32_t Count) {
  Moved();
  const char* From = reinterpret_cast<const char*>(Buffer + Index);
  const char* Z =
      EofAtCtrlZ ? static_cast<const char*>(std::memchr(From, TextEndMark, Count)) : nullptr;
  const auto Plain = static_cast<std::int32_t>(Z ? Z - From : Count);
  Lines += CountByte(From, From + Plain, CarriageReturn);
  Index = static_cast<std::uint16_t>(Index + Plain);
  if (Z) {
    NoMoreText();
    ++Index;
  }
}

bool tZBuffer::SeekFromStart(std::int32_t P) {
  if (!Reopenable)
    return false;
  if (!Marks.Built())
    Marks.Build(Text, BlockSize);
  // ReadBlock only clears Open, so it must be set before blocks are loaded again.
  Open = true;
  SetPosition(0);
  Lines = 0;
  PushBack.clear();
  LoadBlockAt(0);
  const auto Reach = static_cast<std::int32_t>(std::min<std::int64_t>(P, Text.size()));
  if (EofAtCtrlZ)
    for (const tSourceMarks::tCtrlZ& Z : Marks.CtrlZs()) {
      if (Z.Pos >= Reach)
        break;
      PlaceIn(Z.Pos, Z.Pos, Z.CrCount);
      NoMoreText();
    }
  // The block is chosen by the last byte consumed: for Reach 32768 that is byte 32767, so the
  // first block stays loaded with Index at its end, as reading would leave it.
  if (Reach > 0)
    PlaceIn(Reach - 1, Reach, Marks.CrBefore(Text, Reach));
  return true;
}

void tZBuffer::PlaceIn(std::int32_t ByteOf, std::int32_t Pos, std::int32_t CrCount) {
  LoadBlockAt(ByteOf / BlockSize * BlockSize);
  // Index must be set before SetPosition, which derives IndexBase from it.
  Index = static_cast<std::uint16_t>(Pos - BlockStart);
  SetPosition(Pos);
  Lines = CrCount;
}

} // namespace trellin
