// The filter run's streamed result: the bytes of the memory run, written in
// blocks as they are made, and a failure that says whether part of the
// result had gone out before it.
#include "app/reformat_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <thread>
#include <unistd.h>

#include "base/io_error.h"
#include "output/out_file.h"

namespace trellin {
namespace {

/// A program whose result spans several of the writer's blocks.
std::string LargeProgram() {
  std::string Source = "program p; begin\n";
  while (Source.size() < 3 * tOutFile::BufferSize)
    Source += "if a>b then begin x:=1; y:=2 end;\n";
  return Source + "end.\n";
}

struct tPiped {
  std::string Read;           ///< what the reader took
  std::string Error;          ///< the run's failure; empty when it succeeded
  bool PartlyWritten = false; ///< the failure came after a block went out
};

/// Streams the result of Source into a pipe whose reader takes the first
/// Keep bytes and then closes its end (at once when Keep is 0).
tPiped StreamIntoPipe(const std::string& Source, const tRunOptions& Options, std::size_t Keep) {
  std::signal(SIGPIPE, SIG_IGN); // a closed reader is a write error here, as in a filter
  int Pipe[2];
  EXPECT_EQ(::pipe(Pipe), 0);
  tPiped R;
  if (Keep == 0)
    ::close(Pipe[0]);
  std::jthread Reader([&] {
    if (Keep == 0)
      return;
    char Block[65536];
    while (R.Read.size() < Keep) {
      const ssize_t Got = ::read(Pipe[0], Block, std::min(sizeof Block, Keep - R.Read.size()));
      if (Got <= 0)
        break;
      R.Read.append(Block, static_cast<std::size_t>(Got));
    }
    ::close(Pipe[0]);
  });
  try {
    ReformatTakenTextTo(Source, Options, Pipe[1]);
  } catch (const EPartlyWritten& E) {
    R.Error = E.what();
    R.PartlyWritten = true;
  } catch (const std::exception& E) {
    R.Error = E.what();
  }
  ::close(Pipe[1]);
  Reader.join();
  return R;
}

TEST(StreamedResultTest, GivesTheBytesOfTheMemoryRunWithEitherLineEnd) {
  const std::string Source = LargeProgram();
  for (const tLineEnd End : {tLineEnd::CrLf, tLineEnd::Lf}) {
    const tRunOptions Options{true, End};
    const tPiped R = StreamIntoPipe(Source, Options, std::string::npos);
    EXPECT_EQ(R.Error, "");
    EXPECT_TRUE(R.Read == ReformatText(Source, Options)) << "line end " << static_cast<int>(End);
  }
}

TEST(StreamedResultTest, AFailureSaysWhetherPartOfTheResultWasWritten) {
  const std::string Source = LargeProgram();
  const tPiped None = StreamIntoPipe(Source, {}, 0);
  EXPECT_EQ(None.Error, IoErrorMessage(EPIPE));
  EXPECT_FALSE(None.PartlyWritten);
  const tPiped Cut = StreamIntoPipe(Source, {}, tOutFile::BufferSize);
  EXPECT_EQ(Cut.Error, IoErrorMessage(EPIPE));
  EXPECT_TRUE(Cut.PartlyWritten);
  EXPECT_EQ(Cut.Read, ReformatText(Source, {}).substr(0, tOutFile::BufferSize));
}

} // namespace
} // namespace trellin
