#pragma once

// What a window's OK brings into a project that others changed while it was open. The window was opened on
// `opened` and would make it `edited`; `now` is the project as it stands. Each value that the window changed
// goes into `now`; each that it left alone keeps what `now` has. Records are merged member by member, bounded
// arrays element by element, lists element by element while all three are as long, and anything else whole.

#include <cmath>
#include <tuple>
#include <type_traits>
#include <vector>

#include "core/array.h"
#include "ui/kit/record_members.h"

struct Basement_Class;
struct FloorheatClass;

/// A record with a base that has members of its own cannot be taken apart by name, so it is merged whole. The
/// compiler names any other such record that a merge comes to ("cannot decompose"): it belongs here.
template <class T>
inline constexpr bool keptWhole = false;
template <>
inline constexpr bool keptWhole<Basement_Class> = true;
template <>
inline constexpr bool keptWhole<FloorheatClass> = true;

namespace three_way {

template <class T>
struct IsList : std::false_type {};
template <class T, class A>
struct IsList<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsArray : std::false_type {};
template <class T, class... Ranges>
struct IsArray<Array<T, Ranges...>> : std::true_type {};

template <class T>
constexpr std::size_t splitCount() {
    if constexpr (keptWhole<T>)
        return 0;
    else {
        // A record of more members than can be taken apart would be merged whole, and what another window
        // changed in it lost: the compiler says so instead.
        constexpr std::size_t count = memberCount<T>();
        static_assert(count <= mostMembers, "too many members to merge one by one: split the record");
        return count;
    }
}

template <class T>
bool same(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>)
        return a == b || (std::isnan(a) && std::isnan(b));
    else
        return a == b;
}

/// Applies `step` to the parts of the three, and adds up what it returns.
template <class T, class Step, class... Values>
int overParts(Step step, T& first, Values&... rest) {
    if constexpr (IsArray<std::remove_const_t<T>>::value) {
        int sum = 0;
        for (std::size_t i = 0; i < first.size(); ++i) sum += step(first.begin()[i], rest.begin()[i]...);
        return sum;
    } else if constexpr (IsList<std::remove_const_t<T>>::value) {
        int sum = 0;
        for (std::size_t i = 0; i < first.size(); ++i) sum += step(first[i], rest[i]...);
        return sum;
    } else {
        constexpr std::size_t count = splitCount<std::remove_const_t<T>>();
        static_assert(count > 0);
        auto tuples = std::make_tuple(membersOf<count>(first), membersOf<count>(rest)...);
        const auto part = [&]<std::size_t I>() {
            return std::apply([&](auto&... members) { return step(std::get<I>(members)...); }, tuples);
        };
        return [&]<std::size_t... I>(std::index_sequence<I...>) {
            return (0 + ... + part.template operator()<I>());
        }
        (std::make_index_sequence<count>{});
    }
}

template <class T>
constexpr bool splittable = IsArray<T>::value || IsList<T>::value || splitCount<T>() > 0;

template <class T>
bool splits(const T& a, const T& b, const T& c) {
    if constexpr (!splittable<T>)
        return false;
    else if constexpr (IsArray<T>::value)
        return true;
    else if constexpr (IsList<T>::value)
        return a.size() == b.size() && b.size() == c.size();
    else
        return splitCount<T>() > 0;
}

}  // namespace three_way

/// Brings what changed from `opened` to `edited` into `now`. Where `now` has a value of its own there too,
/// `now` keeps it, unless `editedWins`. Gives the number of such values.
template <class T>
int mergeChanges(T& now, const T& opened, const T& edited, bool editedWins = false) {
    using namespace three_way;
    if (same(opened, edited) || same(now, edited)) return 0;
    if (same(now, opened)) {
        now = edited;
        return 0;
    }
    if constexpr (splittable<T>)
        if (splits(now, opened, edited))
            return overParts([editedWins](auto& n, const auto& o,
                                          const auto& e) { return mergeChanges(n, o, e, editedWins); },
                             now, opened, edited);
    if (editedWins) now = edited;
    return 1;
}

/// The number of values that both changes change, each to a value of its own.
template <class T>
int clashesBetween(const T& before, const T& after, const T& opened, const T& edited) {
    using namespace three_way;
    if (same(before, after) || same(opened, edited) || same(after, edited)) return 0;
    if constexpr (splittable<T>)
        if (splits(before, after, opened) && splits(opened, edited, edited))
            return overParts([](const auto& b, const auto& a, const auto& o,
                                const auto& e) { return clashesBetween(b, a, o, e); },
                             before, after, opened, edited);
    return 1;
}
