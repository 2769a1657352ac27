// The block reader: serves a source text one character at a time from
// 32768-byte blocks, counts carriage returns, takes characters back and moves
// to any byte position, forwards or backwards.
#include "reader/zblkread.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace trellin {

namespace {

constexpr char CtrlZ = 26;
constexpr char CarriageReturn = 13;

/// Reads a whole file; false with errno set when it cannot be read.
bool ReadWholeFile(const std::string& Name, std::string& Text) {
  const int Fd = open(Name.c_str(), O_RDONLY | O_CLOEXEC);
  if (Fd < 0)
    return false;
  struct stat St {};
  bool Ok = fstat(Fd, &St) == 0;
  if (Ok && S_ISDIR(St.st_mode)) {
    errno = EISDIR;
    Ok = false;
  }
  Text.clear();
  char Chunk[1 << 16];
  while (Ok) {
    const ssize_t Got = read(Fd, Chunk, sizeof Chunk);
    if (Got < 0 && errno == EINTR)
      continue;
    if (Got <= 0) {
      Ok = Got == 0;
      break;
    }
    Text.append(Chunk, static_cast<std::size_t>(Got));
  }
  const int Saved = errno;
  close(Fd);
  errno = Saved;
  return Ok;
}

} // namespace

tZBuffer::tZBuffer() {
  SkipChars.set('\n');
}

tZBuffer::~tZBuffer() = default;

bool tZBuffer::OpenFile(const std::string& Name) {
  std::string Text;
  if (!ReadWholeFile(Name, Text)) {
    OpenResult = static_cast<std::int16_t>(errno);
    return false;
  }
  return OpenText(std::move(Text), Name);
}

bool tZBuffer::OpenText(std::string Text, std::string Name) {
  // Positions are 32-bit: a larger text is refused rather than wrapped.
  if (Text.size() > static_cast<std::size_t>(INT32_MAX)) {
    OpenResult = EFBIG;
    return false;
  }
  OpenResult = 0;
  Data = std::move(Text);
  SrcName = std::move(Name);
  FileSize = static_cast<std::int32_t>(Data.size());
  CountCarriageReturnsPerBlock();
  Rewind();
  return true;
}

void tZBuffer::CountCarriageReturnsPerBlock() {
  CrBefore.assign(1, 0);
  for (std::int32_t Start = 0; Start < FileSize; Start += BlockSize) {
    const auto* First = Data.data() + Start;
    const auto* End = Data.data() + std::min(FileSize, Start + BlockSize);
    CrBefore.push_back(CrBefore.back() +
                       static_cast<std::int32_t>(std::count(First, End, CarriageReturn)));
  }
}

void tZBuffer::Rewind() {
  Open = true;
  Block = 1;
  Position = 0;
  Lines = 0;
  PushBack.clear();
  ReadBlock();
}

void tZBuffer::ReadBlock() {
  const std::int32_t Start = (Block - 1) * BlockSize;
  Buffer = Data.data() + Start;
  LastByte = static_cast<std::uint16_t>(std::clamp(FileSize - Start, 0, BlockSize));
  Index = 0;
  if (static_cast<std::int64_t>(Block) * BlockSize >= FileSize)
    Open = false;
}

char tZBuffer::ReadRawChar() {
  for (;;) {
    if (Index >= LastByte) {
      if (Open) {
        ++Block;
        ReadBlock();
        continue;
      }
      NoMoreText();
      return 0;
    }
    const char Ch = Buffer[Index];
    Consume(Ch);
    if (!SkipChars[static_cast<unsigned char>(Ch)])
      return Ch;
  }
}

void tZBuffer::Consume(char Ch) {
  if (Ch == CtrlZ && EofAtCtrlZ)
    NoMoreText();
  else if (Ch == CarriageReturn)
    ++Lines;
  ++Index;
  ++Position;
}

char tZBuffer::GetCharSlow() {
  char Ch;
  if (!PushBack.empty()) {
    Ch = PushBack.front();
    PushBack.erase(0, 1);
  } else {
    Ch = ReadRawChar();
  }
  LastChar = Ch;
  return Ch;
}

void tZBuffer::NoMoreText() {
  std::printf("\nNo more Text in %s\nLines    ... %d\nLastbyte ... %u\nIndex    ... %u\n"
              "FileSize ... %d\nBlock    ... %u\nOpen     ... %s\n",
              SrcName.c_str(), Lines, LastByte, Index, FileSize, Block, Open ? "TRUE" : "FALSE");
  std::exit(0);
}

std::string tZBuffer::GetChars(std::uint8_t N) {
  std::string Result;
  for (unsigned I = 0; I < N; ++I) {
    Result += GetChar();
    if (!Open && Index >= LastByte)
      break;
  }
  return Result;
}

void tZBuffer::UnGetStr(std::string_view S) {
  PushBack.insert(0, S);
  if (PushBack.size() > 255)
    PushBack.resize(255);
}

void tZBuffer::ClearPushBack() {
  PushBack.clear();
}

bool tZBuffer::GotoPos(std::int32_t P) {
  if (P < 0 || P > FileSize)
    return false;
  if (P == Position)
    return true;
  if (P < Position) {
    const std::int32_t BlockStart = (Block - 1) * BlockSize;
    if (P >= BlockStart) {
      // Within the buffer: line ends passed are counted again when re-read.
      Index = static_cast<std::uint16_t>(P - BlockStart);
      Position = P;
      PushBack.clear();
      return true;
    }
    // An earlier block: as if the file were opened again and read up to P.
    Rewind();
  }
  SkipForwardTo(P);
  PushBack.clear();
  return true;
}

void tZBuffer::SkipForwardTo(std::int32_t P) {
  // Consumes the bytes from Position up to P as the byte-by-byte read would:
  // carriage returns are counted, each Ctrl-Z calls NoMoreText, and the block
  // that holds the last byte consumed ends up loaded.
  const char* Base = Data.data();
  const char* From = Base + Position;
  const char* To = Base + P;
  if (Block == 1 && Position == 0 && Lines == 0) {
    const std::int32_t Whole = P / BlockSize;
    Lines = CrBefore[static_cast<std::size_t>(Whole)] +
            static_cast<std::int32_t>(std::count(Base + Whole * BlockSize, To, CarriageReturn));
  } else {
    Lines += static_cast<std::int32_t>(std::count(From, To, CarriageReturn));
  }
  if (EofAtCtrlZ)
    for (const char* Z = From; (Z = static_cast<const char*>(std::memchr(Z, CtrlZ, To - Z))); ++Z)
      NoMoreText();
  const std::int32_t BlockEnd = (Block - 1) * BlockSize + LastByte;
  if (P > BlockEnd) {
    Block = static_cast<std::uint16_t>((P + BlockSize - 1) / BlockSize);
    Open = true;
    ReadBlock();
  }
  Index = static_cast<std::uint16_t>(P - (Block - 1) * BlockSize);
  Position = P;
}

} // namespace trellin
