// Temporary trees and captured runs for the command-line tests.
#include "cli_test_support.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <sys/wait.h>

namespace trellin::test {

namespace fs = std::filesystem;

namespace {

// Single quotes make the shell take every character as it stands, except the quote itself. A quote
// in S therefore closes the string, adds an escaped quote and opens the string again: it's becomes
// 'it'\''s'. An empty S gives '', which still counts as an argument.
std::string ShellQuote(const std::string& S) {
  std::string Q = "'";
  for (const char C : S)
    Q += C == '\'' ? std::string("'\\''") : std::string(1, C);
  return Q + "'";
}

} // namespace

std::vector<std::pair<std::string, std::string>> tTempTree::Snapshot() const {
  std::vector<std::pair<std::string, std::string>> Files;
  for (const auto& Entry : fs::recursive_directory_iterator(Root()))
    if (Entry.is_regular_file())
      Files.emplace_back(fs::relative(Entry.path(), Root()).string(), ReadFileBytes(Entry.path()));
  // Directory iteration has no set order; sorted, two snapshots can be compared with ==.
  std::sort(Files.begin(), Files.end());
  return Files;
}

tRunResult RunProgram(const std::string& Exe, const std::vector<std::string>& Args,
                      const fs::path& Cwd, const std::string& Input) {
  // The captured streams live in a tree of their own, so they never show up in a snapshot of Cwd's
  // tree.
  const tTempTree Io;
  Io.Write("in", Input);
  std::string Command = "cd " + ShellQuote(Cwd.string()) + " && " + ShellQuote(Exe);
  for (const std::string& A : Args)
    Command += " " + ShellQuote(A);
  Command += " <" + ShellQuote((Io / "in").string()) + " >" + ShellQuote((Io / "out").string()) +
             " 2>" + ShellQuote((Io / "err").string());
  const int Raw = std::system(Command.c_str());
  tRunResult R;
  // A shell that did not exit normally gives -1, which no exit status equals.
  R.Status = WIFEXITED(Raw) ? WEXITSTATUS(Raw) : -1;
  R.Out = ReadFileBytes(Io / "out");
  R.Err = ReadFileBytes(Io / "err");
  return R;
}

std::vector<std::filesystem::path> SmallRtlSources() {
  const std::filesystem::path Fpc = "/usr/share/fpcsrc/3.2.2/rtl/inc";
  std::vector<std::filesystem::path> Sources;
  // Without this directory the list is empty, and callers have only the files they write
  // themselves.
  if (std::filesystem::is_directory(Fpc))
    for (const auto& Entry : std::filesystem::directory_iterator(Fpc))
      if (Entry.path().extension() == ".pp" && Entry.file_size() < 60000)
        Sources.push_back(Entry.path());
  std::sort(Sources.begin(), Sources.end());
  return Sources;
}

} // namespace trellin::test
