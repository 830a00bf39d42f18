#pragma once

#include <cstdint>

#include "core/binary_filing.h"

/// Files the length of `list` as 16 bits, refusing one above `max`, and returns it. When reading, the list
/// gets that many new members.
template <class Filer, class List>
int listLength(Filer& file, List& list, int max, const char* what) {
    auto count = static_cast<std::int16_t>(list.size() > INT16_MAX ? -1 : static_cast<int>(list.size()));
    file.bounded(count, 0, max, what);
    if constexpr (Filer::reading) list.assign(count, typename List::value_type{});
    return count;
}
