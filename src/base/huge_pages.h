// Large arrays on huge pages: a run over a large source touches hundreds of
// megabytes, and with small pages it pays a fault per 4 KB and a TLB miss on
// nearly every random access into a large table.
#pragma once

#include <cstddef>

namespace trellin {

/// Asks the kernel to back the whole 2 MB pages of [Data, Data + Bytes) with
/// huge pages; only regions of several megabytes are worth it. Advice only:
/// nothing changes where the kernel cannot follow it.
void AdviseHugePages(const void* Data, std::size_t Bytes);

/// Reserves room for Count elements in C (which may move), and advises huge
/// pages for it before anything touches the fresh room.
template <typename Container> void ReserveHuge(Container& C, std::size_t Count) {
  if (Count <= C.capacity())
    return;
  C.reserve(Count);
  AdviseHugePages(C.data(), C.capacity() * sizeof(typename Container::value_type));
}

/// Makes room for Extra more elements, doubling as push_back would, but
/// through ReserveHuge.
template <typename Container> void GrowHuge(Container& C, std::size_t Extra) {
  if (C.size() + Extra > C.capacity())
    ReserveHuge(C, C.size() + Extra > 2 * C.capacity() ? C.size() + Extra : 2 * C.capacity());
}

} // namespace trellin
