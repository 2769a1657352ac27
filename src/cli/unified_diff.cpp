// Builds the unified diff of one file: its lines and their ends, the
// line-end note, and hunks grouped as "diff -u" groups them.
#include "cli/unified_diff.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <numeric>
#include <span>
#include <vector>

#include "cli/line_changes.h"

namespace trellin {

namespace {

constexpr std::size_t Context = 3;                       ///< unchanged lines shown around a change
constexpr std::size_t BlockBytes = std::size_t{1} << 20; ///< what Write is handed at a time

enum class tEnd : unsigned char { None, Lf, CrLf };

struct tLine {
  std::string_view Text; ///< without its line end
  tEnd End;
};

std::vector<tLine> SplitLines(std::string_view Text) {
  std::vector<tLine> Lines;
  while (!Text.empty()) {
    const std::size_t Nl = Text.find('\n');
    if (Nl == Text.npos) {
      Lines.push_back({Text, tEnd::None});
      break;
    }
    const bool Cr = Nl > 0 && Text[Nl - 1] == '\r';
    Lines.push_back({Text.substr(0, Nl - Cr), Cr ? tEnd::CrLf : tEnd::Lf});
    Text.remove_prefix(Nl + 1);
  }
  return Lines;
}

std::string_view EndBytes(tEnd End) {
  return End == tEnd::CrLf ? "\r\n" : End == tEnd::Lf ? "\n" : "";
}

/// The kinds of line end a text uses, one bit each; none for a text that is
/// empty or one unended line.
unsigned EndsUsed(const std::vector<tLine>& Lines) {
  unsigned Set = 0;
  for (const tLine& L : Lines)
    if (L.End != tEnd::None)
      Set |= 1u << static_cast<unsigned>(L.End);
  return Set;
}

std::string EndsName(unsigned Set) {
  const bool Lf = Set & (1u << static_cast<unsigned>(tEnd::Lf));
  const bool CrLf = Set & (1u << static_cast<unsigned>(tEnd::CrLf));
  return std::string(Lf ? "LF" : "") + (Lf && CrLf ? " and " : "") + (CrLf ? "CR LF" : "");
}

/// The lines of both texts numbered alike: equal numbers, equal lines. With
/// AnyEnd, an LF and a CR LF end count as the same. The numbers come from the
/// lines put in order, which takes an index a line where a table of the
/// distinct lines would take several times that.
struct tLineNumbers {
  std::vector<std::size_t> A, B;

  tLineNumbers(const std::vector<tLine>& ALines, const std::vector<tLine>& BLines, bool AnyEnd)
      : A(ALines.size()), B(BLines.size()) {
    const auto Text = [&](std::uint32_t I) {
      return I < ALines.size() ? ALines[I].Text : BLines[I - ALines.size()].Text;
    };
    std::vector<std::uint32_t> Order(ALines.size() + BLines.size());
    std::iota(Order.begin(), Order.end(), 0u);
    std::sort(Order.begin(), Order.end(),
              [&](std::uint32_t X, std::uint32_t Y) { return Text(X) < Text(Y); });
    std::size_t Number = 0;
    for (std::size_t K = 0; K < Order.size(); ++K) {
      const std::uint32_t I = Order[K];
      if (K > 0 && Text(I) != Text(Order[K - 1]))
        ++Number;
      const bool InA = I < ALines.size();
      const tLine& L = InA ? ALines[I] : BLines[I - ALines.size()];
      const tEnd End = AnyEnd && L.End != tEnd::None ? tEnd::Lf : L.End;
      (InA ? A[I] : B[I - ALines.size()]) = Number * 3 + static_cast<std::size_t>(End);
    }
  }
};

/// "@@ -1,4 +1,5 @@": the first line and the count, the count left out when
/// it is 1, and the line before the range when it is empty.
std::string HunkRange(std::size_t From, std::size_t To) {
  const std::size_t Count = To - From;
  if (Count == 1)
    return std::to_string(From + 1);
  return std::to_string(Count == 0 ? From : From + 1) + "," + std::to_string(Count);
}

/// Writes the diff text of one file.
class tDiffText {
public:
  tDiffText(std::vector<tLine> A, std::vector<tLine> B, const tDiffColors& Colors,
            const std::function<void(std::string_view)>& Write)
      : A(std::move(A)), B(std::move(B)), Colors(Colors), Write(Write) {}

  void WriteAll(std::string_view Name) {
    const unsigned AEnds = EndsUsed(A), BEnds = EndsUsed(B);
    // Every line going from one kind of end to the other is told once, not
    // shown as a change of every line.
    const bool Converted =
        AEnds != BEnds && std::has_single_bit(AEnds) && std::has_single_bit(BEnds);
    if (Converted)
      AddedEnd = static_cast<tEnd>(std::countr_zero(AEnds));
    const std::vector<tLineChange> Changes = [this, Converted] {
      const tLineNumbers Numbers(A, B, Converted);
      return LineChanges(Numbers.A, Numbers.B);
    }();

    Meta(Colors.Header, "--- " + std::string(Name));
    Meta(Colors.Header, "+++ " + std::string(Name));
    if (Converted)
      Meta(Colors.Header, "line ends: " + EndsName(AEnds) + " -> " + EndsName(BEnds) +
                              " on every line, not shown in the hunks");
    else if (AEnds && BEnds && AEnds != BEnds)
      Meta(Colors.Header, "line ends: " + EndsName(AEnds) + " -> " + EndsName(BEnds));
    WriteHunks(Changes);
    Write(Out);
  }

private:
  /// Changes whose gaps hold at most twice the context share a hunk.
  void WriteHunks(const std::vector<tLineChange>& Changes) {
    for (std::size_t First = 0; First < Changes.size();) {
      std::size_t End = First + 1;
      while (End < Changes.size() && Changes[End].AFrom - Changes[End - 1].ATo <= 2 * Context)
        ++End;
      WriteHunk(std::span(Changes).subspan(First, End - First));
      First = End;
    }
  }

  void WriteHunk(std::span<const tLineChange> Group) {
    // The lines around the group are unchanged, so they count alike on both sides.
    const std::size_t Lead = std::min(Context, Group.front().AFrom);
    const std::size_t Trail = std::min(Context, A.size() - Group.back().ATo);
    const std::size_t AFrom = Group.front().AFrom - Lead, ATo = Group.back().ATo + Trail;
    const std::size_t BFrom = Group.front().BFrom - Lead, BTo = Group.back().BTo + Trail;
    Meta(Colors.Hunk, "@@ -" + HunkRange(AFrom, ATo) + " +" + HunkRange(BFrom, BTo) + " @@");
    std::size_t At = AFrom;
    for (const tLineChange& C : Group) {
      for (; At < C.AFrom; ++At)
        Line(' ', {}, A[At]);
      for (; At < C.ATo; ++At)
        Line('-', Colors.Removed, A[At]);
      for (std::size_t K = C.BFrom; K < C.BTo; ++K)
        Line('+', Colors.Added, WithAddedEnd(B[K]));
    }
    for (; At < ATo; ++At)
      Line(' ', {}, A[At]);
  }

  tLine WithAddedEnd(tLine L) const {
    if (AddedEnd != tEnd::None && L.End != tEnd::None)
      L.End = AddedEnd;
    return L;
  }

  void Meta(std::string_view Color, const std::string& Text) {
    Out += Color;
    Out += Text;
    if (!Color.empty())
      Out += Colors.Reset;
    Out += '\n';
  }

  void Line(char Mark, std::string_view Color, const tLine& L) {
    if (Out.size() >= BlockBytes) {
      Write(Out);
      Out.clear();
    }
    Out += Color;
    Out += Mark;
    Out += L.Text;
    if (!Color.empty())
      Out += Colors.Reset;
    Out += EndBytes(L.End);
    if (L.End == tEnd::None)
      Out += "\n\\ No newline at end of file\n";
  }

  const std::vector<tLine> A, B;
  const tDiffColors& Colors;
  const std::function<void(std::string_view)>& Write;
  /// The end that added lines are shown with when the note tells the change
  /// of every line's end: the source's, as around them; None otherwise.
  tEnd AddedEnd = tEnd::None;
  std::string Out;
};

} // namespace

std::string UnifiedDiff(std::string_view Name, std::string_view Source, std::string_view Result,
                        const tDiffColors& Colors) {
  std::string Diff;
  UnifiedDiffTo(Name, Source, Result, Colors, [&Diff](std::string_view Block) { Diff += Block; });
  return Diff;
}

void UnifiedDiffTo(std::string_view Name, std::string_view Source, std::string_view Result,
                   const tDiffColors& Colors, const std::function<void(std::string_view)>& Write) {
  if (Source != Result)
    tDiffText(SplitLines(Source), SplitLines(Result), Colors, Write).WriteAll(Name);
}

} // namespace trellin
