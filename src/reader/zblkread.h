// The block reader: serves a source text one character at a time from
// 32768-byte blocks, counts carriage returns, takes characters back and moves
// to any byte position, forwards or backwards.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "reader/byte_flags.h"
#include "reader/source_marks.h"
#include "reader/text_end_mark.h"
#include "reader/text_spare.h"

namespace trellin {

/// A set of byte values, one flag per value.
using tByteSet = std::array<bool, 256>;

/// The set of the bytes for which InSet holds.
template <typename Pred> constexpr tByteSet ByteSetOf(Pred InSet) {
  tByteSet Set{};
  for (int B = 0; B < 256; ++B)
    Set[B] = InSet(static_cast<char>(B));
  return Set;
}

/// ByteSetOf(InSet) without the carriage return and the Ctrl-Z. A run that
/// the reader takes or passes stops at them all the same; left out of its
/// set, they let the reader test each byte once.
template <typename Pred> constexpr tByteSet RunSetOf(Pred InSet) {
  return ByteSetOf([InSet](char Ch) { return Ch != '\r' && Ch != '\x1a' && InSet(Ch); });
}

/// A view of the bytes that GetChar would deliver plainly from the loaded
/// block, from the position where it was taken on, which its holder reads
/// and takes from in place without the reader reading its state again for
/// each lexeme. tZBuffer::Holds tells whether it is still good.
struct tPlainView {
  const char* From = nullptr; ///< the byte at Position when the view was taken
  const char* End = nullptr;
  /// The address of a byte less its Position: one subtraction gives either.
  std::uintptr_t Origin = 0;
  /// The reader's count of moves when the view was taken.
  std::uint64_t Moves = 0;

  bool empty() const { return From == End; }
  /// The Position of the byte At of the view.
  std::int32_t PositionOf(const char* At) const {
    return static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(At) - Origin);
  }
};

/// Root of the reader -> scanner -> parser -> formatter chain. The observable
/// state (Block, Index, LastByte, Position, Lines, ...) follows the block
/// discipline exactly; the bytes themselves are held in memory, so moving
/// back into an earlier block costs no re-read of the file.
class tZBuffer {
public:
  static constexpr std::int32_t BlockSize = 32768;

  tZBuffer();
  virtual ~tZBuffer();
  tZBuffer(const tZBuffer&) = delete;
  tZBuffer& operator=(const tZBuffer&) = delete;

  /// Opens the file Name and loads its first block; on failure keeps the
  /// error number in OpenResult and returns false. A directory fails with
  /// EISDIR, a file above 2 GB - 1 byte with EFBIG.
  bool OpenFile(const std::string& Name);
  /// Serves Text as if it were a file called Name (filter mode, tests, fuzzing).
  bool OpenText(std::string Text, std::string Name = "");
  /// Where a file is read into the storage that an earlier text left, and
  /// where the text's storage goes when it is let go; without one (or with
  /// null), every text has fresh storage. Spare must outlive the reader.
  void UseTextSpare(tTextSpare* Spare) { TextSpare = Spare; }

  /// The next character of the text; at the end NoMoreText is called and NUL
  /// is returned.
  char GetChar();
  /// Called whenever a fetch finds the text exhausted and when a Ctrl-Z is
  /// consumed. This version prints a diagnostic report and stops the program.
  virtual void NoMoreText();

  /// Consumes the characters from the current position on for as long as
  /// they are in Keep, exactly as that many GetChar calls would, and returns
  /// them. Stops early, leaving the rest to GetChar, before a character that
  /// GetChar treats specially (a carriage return, a Ctrl-Z, a skipped
  /// character), at the end of the text, and at once while characters are
  /// given back, and after Limit characters. The view is valid until the
  /// text is replaced.
  std::string_view TakeRun(const tByteSet& Keep, std::size_t Limit = SIZE_MAX);
  /// The next character when GetChar would deliver it plainly from the
  /// loaded block (nothing given back, no carriage return, Ctrl-Z or skipped
  /// byte), without consuming it; -1 otherwise. Where a lexeme ends at such a
  /// character, looking at it leaves the reader as fetching it and giving it
  /// back would once the next GetChar has run, and only the events raised in
  /// between could tell the two apart: Lines and the end are the same.
  int PeekPlain() const {
    if (!PushBack.empty() || Index >= LastByte)
      return -1;
    const unsigned char Ch = Buffer[Index];
    return IsPlain(Ch) ? Ch : -1;
  }
  /// The bytes of the loaded block from the current position on, when
  /// GetChar would deliver each as it stands up to the first carriage return
  /// or Ctrl-Z among them: nothing given back and nothing skipped. Otherwise
  /// empty, at the current position. The scanner reads the common lexemes
  /// in place from it.
  tPlainView PlainView();
  /// Whether View still shows the bytes that PlainView would, from where its
  /// own takes left the reader: nothing else has moved the reader, changed
  /// SkipChars or taken a view since. Then its holder may go on reading it
  /// across calls that might have moved the reader, at the cost of one test.
  bool Holds(const tPlainView& View) const { return MoveCount == View.Moves; }
  /// Consumes the bytes of View up to To, which hold no carriage return and
  /// no Ctrl-Z, as that many GetChar calls would. View goes on holding.
  void TakePlainTo(const tPlainView& View, const char* To) {
    PassPlainTo(View, To);
    LastChar = To[-1];
  }
  /// TakePlainTo of bytes that are dropped unseen: LastChar is left for the
  /// next delivery to set.
  void PassPlainTo(const tPlainView&, const char* To) {
    // The block stays while the view holds, and Position follows Index.
    // Read from the reader, the block takes no register from the view's
    // holder across the events.
    Index = static_cast<std::uint16_t>(To - reinterpret_cast<const char*>(Buffer));
  }
  /// The lexeme that begins with First, the character that GetChar has just
  /// delivered from the block, and goes on with the bytes in Keep: consumed
  /// as TakeRun would consume its rest, and returned as one view of the held
  /// text, when it lies whole in the loaded block and a plain byte not in
  /// Keep ends it, and nothing is skipped. Empty, and nothing consumed,
  /// otherwise. The common word or number costs one pass over its bytes and
  /// no copy this way.
  std::string_view TakeLexeme(char First, const tByteSet& Keep);
  /// Ch followed by Run, a view that TakeRun returned, as one view of the
  /// held text when the byte before Run is Ch: a lexeme without a copy.
  /// Empty when it is not, or when Run is empty.
  std::string_view WithByteBefore(char Ch, std::string_view Run) const;
  /// How many bytes directly before P, none before Floor and all in the
  /// loaded block, are in Keep and would each come plainly from a GetChar
  /// after a GotoPos to it: no carriage return, Ctrl-Z or skipped byte.
  /// Stepping back over them one GotoPos and GetChar at a time changes only
  /// what the next such step sets again, so a backward search may pass them
  /// in one move.
  std::int32_t PlainRunBefore(std::int32_t P, const tByteSet& Keep, std::int32_t Floor) const;
  /// Count characters, exactly as Count GetChar calls would deliver them.
  std::string ReadChars(std::size_t Count);
  /// Up to N characters through GetChar.
  std::string GetChars(std::uint8_t N);
  /// Gives S back; it is delivered before the next file byte, first char first.
  void UnGetStr(std::string_view S);
  /// Gives one character back, as UnGetStr of it would.
  void UnGetChar(char Ch) {
    Moved();
    PushBack.push_back(Ch);
  }
  void ClearPushBack();
  /// Moves to file position P (0..FileSize); false when P is outside.
  bool GotoPos(std::int32_t P);
  /// Lets the text go once nothing will read it again, so that the stages
  /// after the scan do not hold it; a read after this finds the end.
  void ReleaseText();
  /// Every byte of the text served, until ReleaseText.
  std::string_view HeldText() const { return Text; }

  // Observable state, as the scanner and the parser read it.
  std::uint16_t Block = 0;
  std::uint16_t Index = 0;
  std::uint16_t LastByte = 0;
  char LastChar = 0;
  bool Open = false;
  /// The file offset of the next byte to read. Kept as IndexBase + Index, so
  /// that a step or a take moves Index alone.
  std::int32_t Position() const { return IndexBase + Index; }
  /// The file offset of the next character GetChar delivers: Position less
  /// the characters given back.
  std::int32_t NextPosition() const {
    return Position() - static_cast<std::int32_t>(PushBack.size());
  }
  std::int32_t FileSize = 0;
  std::int16_t OpenResult = 0;
  std::int32_t Lines = 0;
  /// A change of the flags counts as a move of the reader.
  tByteFlags SkipChars{&MoveCount};
  bool EofAtCtrlZ = true;
  const std::string& FileName() const { return SrcName; }

protected:
  /// Counts one move of the reader: the views given out so far stop
  /// holding. A subclass calls it when it changes state that a view's
  /// holder must look at again, as the end of the text.
  void Moved() { ++MoveCount; }

private:
  static constexpr unsigned char CarriageReturn = 13;

  const char* PlainFrom() const { return reinterpret_cast<const char*>(Buffer) + Index; }
  /// Whether GetChar delivers the byte Ch of the buffer as it stands.
  bool IsPlain(unsigned char Ch) const {
    return Ch != TextEndMark && Ch != CarriageReturn && !SkipChars[Ch];
  }

  std::string SrcName;
  /// Every byte that the blocks of the file hold.
  std::string Text;
  tTextSpare* TextSpare = nullptr;
  /// File offset of the block in the buffer. Kept apart from the 16-bit Block,
  /// which wraps on the 65536th block of a file near 2 GB.
  std::int32_t BlockStart = 0;
  /// Position less Index: BlockStart, except where a block lies past the end
  /// of the bytes held (a file that shrank while it was read) or the text
  /// was released, and the position stayed where the reading left it.
  std::int32_t IndexBase = 0;
  /// Puts Position at P, with Index as it stands.
  void SetPosition(std::int32_t P) { IndexBase = P - Index; }
  /// Sets Index to I and leaves Position where it is.
  void MoveIndex(std::uint16_t I) {
    IndexBase += Index - I;
    Index = I;
  }
  /// The block in the buffer: Text from BlockStart on.
  const unsigned char* Buffer = nullptr;
  /// Characters given back, last to be delivered first: the next one is at
  /// the back, so a single character comes and goes at no cost.
  std::string PushBack;
  /// False once an open has failed: the name bound now no longer opens, so
  /// a move into an earlier block, which reopens the file, fails too.
  bool Reopenable = false;
  /// Line ends and Ctrl-Z bytes of Text, built at the first move back into
  /// an earlier block.
  tSourceMarks Marks;
  /// Counts the moves of the reader: every change of its position, its
  /// block, its text, the characters given back or SkipChars bumps it,
  /// whichever call makes it, except the takes from a view; taking a view
  /// bumps it instead, and so may a subclass through Moved.
  std::uint64_t MoveCount = 0;

  bool RefuseOpen(std::string Name, int Error);
  void Serve(std::string Bytes, std::int32_t Size, std::string Name);
  void ReadBlock();
  void LoadBlockAt(std::int32_t Start);
  char ReadRawChar();
  char GetCharSlow();
  std::string_view TakeLongRun(const tByteSet& Keep, std::size_t Limit);
  /// Whether every byte of Keep is plain to GetChar: no carriage return, no
  /// Ctrl-Z and nothing skipped, as in the scanner's runs.
  bool OnlyPlainIn(const tByteSet& Keep) const;
  /// Whether SkipChars is empty.
  bool NothingSkipped() const;
  /// Where the bytes of the buffer from Index on stop being in Keep and
  /// plain to GetChar, at End at the latest; OnlyKeep as OnlyPlainIn(Keep).
  std::uint16_t PlainEnd(const tByteSet& Keep, std::uint16_t End, bool OnlyKeep) const;
  /// Consumes the run of the buffer up to I, all of it plain.
  std::string_view TakeUpTo(std::uint16_t I);
  /// Consumes bytes up to P as a reading from the current position would,
  /// without delivering them; false when the text ends first.
  bool ConsumeTo(std::int32_t P);
  /// Consumes at most Count buffered bytes, stopping after a Ctrl-Z that
  /// called NoMoreText.
  void ConsumeRun(std::int32_t Count);
  /// Reopens the text and goes to P, or to the end of the bytes held when P
  /// lies beyond them, in the state that consuming the text from its start
  /// would leave, with a NoMoreText call for every Ctrl-Z passed.
  bool SeekFromStart(std::int32_t P);
  /// Puts the reader at Pos with the block that holds byte ByteOf loaded, as
  /// consuming the text from its start up to Pos would leave it.
  void PlaceIn(std::int32_t ByteOf, std::int32_t Pos, std::int32_t CrCount);
};

inline char tZBuffer::GetChar() {
  // The common case: nothing given back and a plain byte in the buffer.
  if (PushBack.empty() && Index < LastByte) {
    const unsigned char Ch = Buffer[Index];
    if (IsPlain(Ch)) {
      Moved();
      ++Index;
      LastChar = static_cast<char>(Ch);
      return LastChar;
    }
  }
  return GetCharSlow();
}

inline tPlainView tZBuffer::PlainView() {
  // A view held before stops holding: its holder cannot see the takes from
  // this one.
  Moved();
  const char* const From = PlainFrom();
  const bool Plain = PushBack.empty() && Index < LastByte && NothingSkipped();
  return {From, Plain ? reinterpret_cast<const char*>(Buffer) + LastByte : From,
          reinterpret_cast<std::uintptr_t>(From) - static_cast<std::uintptr_t>(Position()),
          MoveCount};
}

inline bool tZBuffer::OnlyPlainIn(const tByteSet& Keep) const {
  return !Keep[CarriageReturn] && !Keep[TextEndMark] && NothingSkipped();
}

inline bool tZBuffer::NothingSkipped() const {
  return SkipChars.none();
}

inline std::uint16_t tZBuffer::PlainEnd(const tByteSet& Keep, std::uint16_t End,
                                        bool OnlyKeep) const {
  const unsigned char* P = Buffer + Index;
  const unsigned char* const Stop = Buffer + End;
  if (OnlyKeep) { // one test per byte, four bytes to a step
    while (Stop - P >= 4 && Keep[P[0]] && Keep[P[1]] && Keep[P[2]] && Keep[P[3]])
      P += 4;
    while (P < Stop && Keep[*P])
      ++P;
  } else {
    while (P < Stop && Keep[*P] && IsPlain(*P))
      ++P;
  }
  return static_cast<std::uint16_t>(P - Buffer);
}

inline std::string_view tZBuffer::TakeUpTo(std::uint16_t I) {
  const auto* From = reinterpret_cast<const char*>(Buffer + Index);
  const std::size_t Taken = I - Index;
  Moved();
  Index = I;
  LastChar = From[Taken - 1];
  return {From, Taken};
}

inline std::string_view tZBuffer::TakeRun(const tByteSet& Keep, std::size_t Limit) {
  if (PushBack.empty() && Index < LastByte) {
    // Between lexemes a run often ends before it starts.
    if (!Keep[Buffer[Index]])
      return {};
    // Most runs end inside the block.
    if (Limit == SIZE_MAX && OnlyPlainIn(Keep)) {
      const std::uint16_t I = PlainEnd(Keep, LastByte, true);
      if (I < LastByte)
        return TakeUpTo(I);
    }
  }
  return TakeLongRun(Keep, Limit);
}

inline std::string_view tZBuffer::TakeLexeme(char First, const tByteSet& Keep) {
  if (!PushBack.empty() || Index == 0 || Index >= LastByte ||
      Buffer[Index - 1] != static_cast<unsigned char>(First) || !OnlyPlainIn(Keep))
    return {};
  const std::uint16_t End = PlainEnd(Keep, LastByte, true);
  if (End >= LastByte || !IsPlain(Buffer[End]))
    return {};
  const auto* From = reinterpret_cast<const char*>(Buffer + Index - 1);
  const std::size_t Length = End - Index + 1u;
  Moved();
  Index = End;
  LastChar = From[Length - 1];
  return {From, Length};
}

} // namespace trellin
