// Parses the trellin command line: long options with "=" or a separate value,
// grouped short flags, a value glued to -j, and "--" before paths.
#include "cli/command_line_options.h"

#include <algorithm>
#include <charconv>
#include <chrono>

namespace trellin {

namespace {

// Turns the argument list into one tCliOptions. ParseCommandLine takes the arguments in order from
// a tArgWalk and sorts them into paths, long options and groups of short ones. The option parsers
// share that walk, so a value they take from it is not seen again as an argument. CheckCombination
// runs last, because options may come in any order and also after paths. The first problem found
// throws EUsageError, so no partly filled options are returned.
constexpr std::string_view Usage = "usage: trellin [OPTIONS] PATH...";

constexpr std::string_view Help =
    R"(usage: trellin [OPTIONS] PATH...

Reformats Pascal and Delphi 1.0 source files in place. Each file is first
renamed to a backup with the extension BAK. A fragment, a text whose first
word begins no unit, program, section, routine or block (such as an include
file of table rows), is written back byte for byte.

  -r, --recursive    reformat the .pas, .pp, .dpr and .inc files of directories
                     (symbolic links inside them are not followed)
      --no-delphi    switch "Use Delphi 1.0 Syntax" off
      --check        write nothing; list the files that would change
      --diff         write nothing; print a diff of each file that would change
      --color WHEN   colour the diff: auto (on a terminal), always or never
      --stdout       write the results to standard output; touch no file
  -                  as PATH: read standard input, write standard output
      --verify       refuse a result that is not the same program
      --eol crlf|lf  line ends of the result (default crlf)
  -j, --jobs N       reformat N files at a time (default: one per core)
      --wait N       wait at most N seconds for another run on a file (30)
  -q, --quiet        show no progress
  -h, --help         show this text
      --version      show the version

Exit status: 0 all fine, 1 --check or --diff found files to change, 2 an error.
)";

/// Walks the arguments, handing out option values as they are asked for.
class tArgWalk {
public:
  explicit tArgWalk(std::span<const std::string_view> A) : Args(A) {}

  bool Done() const { return Next >= Args.size(); }
  // Has no bounds check of its own: Done must be false before the call.
  std::string_view Take() { return Args[Next++]; }
  // The next argument is the value whatever it looks like: in "--eol --check" the value is
  // --check, which ParseLineEnd then refuses.
  std::string_view TakeValue(std::string_view Option) {
    if (Done())
      throw EUsageError(std::string(Option) + " needs a value");
    return Take();
  }

private:
  std::span<const std::string_view> Args;
  std::size_t Next = 0;
};

unsigned ParseJobs(std::string_view Text) {
  unsigned N = 0;
  const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), N);
  // from_chars stops at the first character that is no digit, so comparing End refuses a tail as
  // in "4x". An empty text, a sign and a number too large for unsigned set Error.
  if (Error != std::errc() || End != Text.data() + Text.size() || N == 0)
    throw EUsageError("the number of jobs must be a whole number above 0, not '" +
                      std::string(Text) + "'");
  return N;
}

std::chrono::milliseconds ParseWait(std::string_view Text) {
  unsigned Seconds = 0;
  const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Seconds);
  // The whole text must match as in ParseJobs, but 0 is accepted here.
  if (Error != std::errc() || End != Text.data() + Text.size())
    throw EUsageError("--wait takes a whole number of seconds, not '" + std::string(Text) + "'");
  return std::chrono::seconds(Seconds);
}

tLineEnd ParseLineEnd(std::string_view Text) {
  if (Text == "crlf")
    return tLineEnd::CrLf;
  if (Text == "lf")
    return tLineEnd::Lf;
  throw EUsageError("--eol takes crlf or lf, not '" + std::string(Text) + "'");
}

tColorMode ParseColor(std::string_view Text) {
  if (Text == "auto")
    return tColorMode::Auto;
  if (Text == "always")
    return tColorMode::Always;
  if (Text == "never")
    return tColorMode::Never;
  throw EUsageError("--color takes auto, always or never, not '" + std::string(Text) + "'");
}

// Finds the member that a flag switches on, so one assignment serves them all; no-delphi stands
// apart because it clears its member. An unknown name returns false, and ParseLong words the
// error.
bool ApplyFlag(std::string_view Name, tCliOptions& O) {
  bool* Flag = Name == "recursive" ? &O.Recursive
               : Name == "check"   ? &O.Check
               : Name == "diff"    ? &O.Diff
               : Name == "stdout"  ? &O.ToStdout
               : Name == "verify"  ? &O.Verify
               : Name == "quiet"   ? &O.Quiet
               : Name == "help"    ? &O.Help
               : Name == "version" ? &O.Version
                                   : nullptr;
  if (Flag)
    *Flag = true;
  else if (Name == "no-delphi")
    O.Run.DelphiSyntax = false;
  else
    return false;
  return true;
}

void ParseLong(std::string_view Arg, tArgWalk& Walk, tCliOptions& O) {
  const std::string_view Body = Arg.substr(2);
  const auto Eq = Body.find('=');
  // Without "=" Eq is npos, and substr then takes the whole body. Only the first "=" splits.
  const std::string_view Name = Body.substr(0, Eq);
  if (Name == "jobs" || Name == "eol" || Name == "color" || Name == "wait") {
    // "--jobs=" gives an empty value instead of taking the next argument, and each of the four
    // parsers refuses an empty text.
    const std::string_view Value = Eq == Body.npos ? Walk.TakeValue(Arg) : Body.substr(Eq + 1);
    if (Name == "jobs")
      O.Jobs = ParseJobs(Value);
    else if (Name == "eol")
      O.Run.LineEnd = ParseLineEnd(Value);
    else if (Name == "wait")
      O.Run.LockTimeout = ParseWait(Value);
    else
      O.Color = ParseColor(Value);
    return;
  }
  // Tested before ApplyFlag, so "--check=no" is refused instead of switching the flag on.
  if (Eq != Body.npos)
    throw EUsageError("--" + std::string(Name) + " takes no value");
  if (!ApplyFlag(Name, O))
    throw EUsageError("unknown option '" + std::string(Arg) + "'");
}

void ParseShort(std::string_view Arg, tArgWalk& Walk, tCliOptions& O) {
  for (std::size_t K = 1; K < Arg.size(); ++K) {
    switch (Arg[K]) {
    case 'r':
      O.Recursive = true;
      break;
    case 'q':
      O.Quiet = true;
      break;
    case 'h':
      O.Help = true;
      break;
    case 'j':
      // j ends its group, as the rest is its value: -rj4 sets Recursive and 4 jobs, while -jr
      // fails because r is no number. With nothing left, the next argument is the value.
      O.Jobs = ParseJobs(K + 1 < Arg.size() ? Arg.substr(K + 1) : Walk.TakeValue("-j"));
      return;
    default:
      throw EUsageError("unknown option '-" + std::string(1, Arg[K]) + "'");
    }
  }
}

void CheckCombination(const tCliOptions& O) {
  if (O.Help || O.Version)
    return;
  if (O.Paths.empty())
    throw EUsageError("no PATH given");
  if (O.Check && O.ToStdout)
    throw EUsageError("--check and --stdout cannot be combined");
  if (O.Diff && (O.Check || O.ToStdout))
    throw EUsageError("--diff cannot be combined with --check or --stdout");
  // A "-" given after "--" counts too, since it lands in Paths like the others.
  if (std::count(O.Paths.begin(), O.Paths.end(), "-") > 1)
    throw EUsageError("standard input can be read only once");
}

} // namespace

tCliOptions ParseCommandLine(std::span<const std::string_view> Args) {
  tCliOptions O;
  tArgWalk Walk(Args);
  bool OptionsEnded = false;
  while (!Walk.Done()) {
    const std::string_view Arg = Walk.Take();
    // The test for an empty argument must precede Arg[0], which would read past its end. After
    // "--" even -r is a path.
    if (OptionsEnded || Arg == "-" || Arg.empty() || Arg[0] != '-')
      O.Paths.emplace_back(Arg);
    else if (Arg == "--")
      OptionsEnded = true;
    else if (Arg.starts_with("--"))
      ParseLong(Arg, Walk, O);
    else
      ParseShort(Arg, Walk, O);
  }
  CheckCombination(O);
  return O;
}

std::string_view UsageLine() {
  return Usage;
}
std::string_view HelpText() {
  return Help;
}
std::string_view VersionText() {
  // The literals are joined at compile time, so TRELLIN_VERSION must expand to a string literal.
  return "trellin " TRELLIN_VERSION;
}

} // namespace trellin
