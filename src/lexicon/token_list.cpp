// The token list: positions, texts, the comment pool and the joining of
// string pieces onto the last literal.
#include "lexicon/token_list.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "base/huge_pages.h"

namespace trellin {

namespace {

// Whether a record of kind ckOwnLine was hung on a ring after the record
// Checked (from the ring's first record when Checked is null).
bool HasOwnLineAfter(const tComment* Ring, const tComment* Checked) {
  if (Ring == nullptr || Ring == Checked)
    return false;
  // Ring is the last record, so its Next is the first; the walk ends once Ring itself has been
  // tested.
  for (const tComment* R = Checked ? Checked->Next : Ring->Next;; R = R->Next) {
    if (R->Kind == ckOwnLine)
      return true;
    if (R == Ring)
      return false;
  }
}

} // namespace

tTokenList::tTokenList(tListSpare* Spare)
    : Spare(Spare), Dictionary(Spare, tToken::EntryLimit), WordCache(Spare) {
  if (Spare != nullptr)
    Spare->Tokens.Take(Items);
  AimAppends();
}

tTokenList::~tTokenList() {
  if (Spare != nullptr)
    Spare->Tokens.Keep(Items);
}

void tTokenList::ReserveFor(std::size_t SourceBytes) {
  try {
    ReserveHuge(Items, SourceBytes + 1);
  } catch (const std::exception&) {
  }
  AimAppends();
}

std::int32_t tTokenList::IndexOf(const tToken* Token) const {
  if (Token == nullptr || Items.empty())
    return 0;
  const tToken* Begin = Items.data();
  // std::less orders even pointers into unrelated arrays, which the built-in < does not promise.
  const std::less<const tToken*> Before;
  if (Before(Token, Begin) || !Before(Token, Begin + Items.size()))
    return 0;
  return static_cast<std::int32_t>(Token - Begin) + 1;
}

void tTokenList::AppendSlowly(tToken Token) {
  EndLiteral();
  Items.push_back(Token);
  AimAppends();
}

void tTokenList::AimAppends() {
  const bool Open = Dictionary.Unsettled() != tDictionary::NoEntry;
  // With a literal open, the end sits at the current size, showing no spare room even when
  // capacity remains.
  AppendEnd = Items.data() + (Open ? Items.size() : Items.capacity());
}

void tTokenList::DeleteLast() {
  EndLiteral();
  if (Items.back().HasComments())
    Rings.pop_back();
  Items.pop_back();
}

tComment* tTokenList::NewComment() {
  return &Comments.emplace_back();
}

void tTokenList::HangComment(tComment* Rec) {
  // A slot names its ring's last record by pool index, half the size of a
  // pointer; the newest record's index is the only one known without a walk.
  if (Items.empty() || Comments.empty() || Rec != &Comments.back())
    throw std::logic_error("only the newest comment record can be hung, on a token");
  const auto Index = static_cast<std::uint32_t>(Comments.size() - 1);
  tToken& T = Items.back();
  if (!T.HasComments()) {
    Rec->Next = Rec;
    Rings.push_back({Count(), Index});
    T.SetHasComments(true);
    return;
  }
  tComment& Ring = Comments[Rings.back().Last];
  Rec->Next = Ring.Next;
  Ring.Next = Rec;
  Rings.back().Last = Index;
}

tComment* tTokenList::TakeComments(std::int32_t Pos) {
  tComment* Ring = CommentsOf(Pos);
  if (Ring != nullptr)
    Items[Pos - 1].SetHasComments(false);
  return Ring;
}

std::uint32_t tTokenList::RingIndex(std::int32_t Pos) const {
  const tToken* T = ItemAt(Pos);
  return T != nullptr && T->HasComments() ? Rings[FindRing(Pos)].Last : NoRing;
}

std::size_t tTokenList::FindRing(std::int32_t Pos) const {
  // Walking positions in order hits the cursor's slot or the next; other jumps take the binary
  // search.
  for (std::size_t I = RingCursor; I < Rings.size() && I <= RingCursor + 1; ++I) {
    if (Rings[I].Pos == Pos)
      return RingCursor = I;
  }
  const auto Slot = std::lower_bound(Rings.begin(), Rings.end(), Pos,
                                     [](const tRingSlot& S, std::int32_t P) { return S.Pos < P; });
  return RingCursor = static_cast<std::size_t>(Slot - Rings.begin());
}

const tComment* tTokenList::LastRing() const {
  return !Items.empty() && Items.back().HasComments() ? &Comments[Rings.back().Last] : nullptr;
}

bool tTokenList::JoinLiteral(std::string_view Piece) {
  tToken* P = Last();
  if (P == nullptr || P->Kind() != tkLiteral)
    return false;
  const bool Growing = P->Entry() == Dictionary.Unsettled();
  const tComment* Ring = LastRing();
  if (HasOwnLineAfter(Ring, Growing ? JoinedUpTo : nullptr))
    return false;
  P->SetEntry(Dictionary.Extend(P->Entry(), Piece));
  // A stray run joined onto no longer ends where it touched what followed.
  P->SetTouches(P->Touches() & ~stAfter);
  JoinedUpTo = Ring;
  AimAppends();
  return true;
}

void tTokenList::SettleLiteral() {
  const std::uint32_t Open = Dictionary.Unsettled();
  const std::uint32_t Settled = Dictionary.Settle();
  tToken* P = Last();
  if (P != nullptr && P->Kind() == tkLiteral && P->Entry() == Open)
    P->SetEntry(Settled);
  JoinedUpTo = nullptr;
  AimAppends();
}

} // namespace trellin
