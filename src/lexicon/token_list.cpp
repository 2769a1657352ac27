// The token list: positions, texts, the comment pool and the joining of
// string pieces onto the last literal.
#include "lexicon/token_list.h"

#include <functional>
#include <stdexcept>

#include "app/spare_storage.h"

namespace trellin {

thread_local tDictionary* CurrentDictionary = nullptr;

namespace {

// Whether a record of kind ckOwnLine was hung on a ring after the record
// Checked (from the ring's first record when Checked is null).
bool HasOwnLineAfter(const tComment* Ring, const tComment* Checked) {
  if (Ring == nullptr || Ring == Checked)
    return false;
  for (const tComment* R = Checked ? Checked->Next : Ring->Next;; R = R->Next) {
    if (R->Kind == ckOwnLine)
      return true;
    if (R == Ring)
      return false;
  }
}

} // namespace

tTokenList::tTokenList() {
  TakeSpare<tTokenList>(Items);
  CurrentDictionary = &Dictionary;
}

tTokenList::~tTokenList() {
  KeepSpare<tTokenList>(Items);
  if (CurrentDictionary == &Dictionary)
    CurrentDictionary = nullptr;
}

void tTokenList::ReserveFor(std::size_t SourceBytes) {
  try {
    Items.reserve(SourceBytes + 1);
  } catch (const std::exception&) {
  }
}

tToken* tTokenList::ItemAt(std::int32_t Index) {
  return Index >= 1 && Index <= Count() ? &Items[Index - 1] : nullptr;
}

const tToken* tTokenList::ItemAt(std::int32_t Index) const {
  return Index >= 1 && Index <= Count() ? &Items[Index - 1] : nullptr;
}

std::int32_t tTokenList::IndexOf(const tToken* Token) const {
  if (Token == nullptr || Items.empty())
    return 0;
  const tToken* Begin = Items.data();
  const std::less<const tToken*> Before;
  if (Before(Token, Begin) || !Before(Token, Begin + Items.size()))
    return 0;
  return static_cast<std::int32_t>(Token - Begin) + 1;
}

std::string_view tTokenList::GetText(const tToken& Token) const {
  switch (Token.Kind) {
  case tkReserved:
    return ReservedText(Token.Code);
  case tkDirective:
    return DirectiveText(Token.Code);
  case tkTypeName:
    return TypeNameText(Token.Code);
  case tkSymbol:
    return SymbolText(Token.Code);
  case tkIdentifier:
  case tkLiteral:
    return Dictionary.Text(Token.Entry);
  case tkNone:
    break;
  }
  return {};
}

tComment* tTokenList::NewComment() {
  return &Comments.emplace_back();
}

bool tTokenList::JoinLiteral(std::string_view Piece) {
  tToken* P = Last();
  if (P == nullptr || P->Kind != tkLiteral)
    return false;
  const bool Growing = P->Entry == Dictionary.Unsettled();
  if (HasOwnLineAfter(P->CommentRing, Growing ? JoinedUpTo : nullptr))
    return false;
  P->Entry = Dictionary.Extend(P->Entry, Piece);
  JoinedUpTo = P->CommentRing;
  return true;
}

void tTokenList::EndLiteral() {
  const std::uint32_t Open = Dictionary.Unsettled();
  if (Open == tDictionary::NoEntry)
    return;
  const std::uint32_t Settled = Dictionary.Settle();
  tToken* P = Last();
  if (P != nullptr && P->Kind == tkLiteral && P->Entry == Open)
    P->Entry = Settled;
  JoinedUpTo = nullptr;
}

} // namespace trellin
