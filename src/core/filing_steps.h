#pragma once

// Steps that the field lists of binary files share.

#include <cstdint>

#include "core/binary_filing.h"

/// Files check-box flags in a binary field list: 16 bits each, 1 for on, where a plain bool would be -1. A
/// StoredFlag is written back with the number it was read with.
template <class Filer, class... Flags>
void fileFlags(Filer& file, Flags&... flags) {
    (file.template as<std::int16_t>(flags), ...);
}

/// Files flags whose stored value means on only at exactly 1, any other value off; written as 1 or 0.
template <class Filer, class... Flags>
void fileFlagsOnAtOne(Filer& file, Flags&... flags) {
    auto one = [&file](auto& flag) {
        std::int16_t stored = flag ? 1 : 0;
        file(stored);
        if constexpr (Filer::reading) flag = stored == 1;
    };
    (one(flags), ...);
}

/// Files the length of `list` as 16 bits, refusing one above `max`, and returns it. When reading, the list
/// gets that many new members.
template <class Filer, class List>
int listLength(Filer& file, List& list, int max, const char* what) {
    auto count = static_cast<std::int16_t>(list.size() > INT16_MAX ? -1 : static_cast<int>(list.size()));
    file.bounded(count, 0, max, what);
    if constexpr (Filer::reading) list.assign(count, typename List::value_type{});
    return count;
}

/// Flags and whole numbers that the file holds as real numbers.
template <class Filer, class... Values>
void fileAsReals(Filer& file, Values&... values) {
    (file.template as<float>(values), ...);
}

/// A switch that the file holds as a real number, on only at exactly 1: 0.999 leaves it off. A
/// RealNumberSwitch is written back with the number it was read with.
template <class Filer, class Switch>
void fileSwitchAtOne(Filer& file, Switch& on) {
    if constexpr (KeptFlag<std::remove_const_t<Switch>>) {
        file.template as<float>(on);
    } else {
        float stored = on ? 1.0f : 0.0f;
        file(stored);
        if constexpr (Filer::reading) on = stored == 1.0f;
    }
}

/// A choice from a list, filed as `Stored`. One that is not on the list leaves `value` as it was: no project
/// is refused for the sake of a list position.
template <class Stored = std::int16_t, class Filer, class T>
void fileChoice(Filer& file, T& value, std::remove_const_t<T> first, std::remove_const_t<T> last) {
    auto stored = static_cast<Stored>(value);
    file(stored);
    if constexpr (Filer::reading)
        if (stored >= static_cast<Stored>(first) && stored <= static_cast<Stored>(last))
            value = static_cast<T>(stored);
}

/// A check-box flag that only a positive number sets.
template <class Filer>
void fileStrictFlag(Filer& file, Filed<Filer, bool> flag) {
    std::int16_t stored = flag;
    file(stored);
    if constexpr (Filer::reading) flag = stored > 0;
}

/// A second copy of a value, which the reader passes over.
template <class Filer, class T>
void fileCopy(Filer& file, const T& value) {
    file.template spare<T>(1, value);
}

/// A record that files itself.
template <class Filer, class Record, class... Arguments>
void fileBlock(Filer& file, Record& record, const Arguments&... arguments) {
    if constexpr (Filer::reading)
        read(file, record, arguments...);
    else
        write(file, record, arguments...);
}
