#pragma once

// The members of a plain record, found without a list of them: a record that can be made from braces, with no
// constructor or base of its own, is counted by the number of values its braces take, and taken apart by a
// structured binding of that many names.

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

/// The most members that `membersOf` takes apart.
inline constexpr std::size_t mostMembers = 256;

namespace record_members {

/// Stands for any one member in the braces that count them, but not for a base: a record with a base of its
/// own then takes no value at all, and stays whole.
template <class Record>
struct AnyMember {
    template <class T>
    requires(!std::is_base_of_v<T, Record>) operator T() const;  // never called: it only counts
};

template <class Record, std::size_t>
using Any = AnyMember<Record>;

template <class T, std::size_t... I>
constexpr bool bracedWith(std::index_sequence<I...>) {
    return requires { T{Any<T, I>{}...}; };
}

/// The largest count that the braces take, found by halving: a record takes any count up to its members'.
template <class T, std::size_t Low = 0, std::size_t High = mostMembers + 1>
constexpr std::size_t countOf() {
    if constexpr (Low == High)
        return Low;
    else {
        constexpr std::size_t middle = (Low + High + 1) / 2;
        if constexpr (bracedWith<T>(std::make_index_sequence<middle>{}))
            return countOf<T, middle, High>();
        else
            return countOf<T, Low, middle - 1>();
    }
}

/// Takes a record of `Count` members apart.
template <std::size_t Count>
struct TakenApart;

// The names of a binding by ones, tens and hundreds: QH5_TENS_3(t) names t00 to t29.
#define QH5_ONES_1(p) p##0
#define QH5_ONES_2(p) QH5_ONES_1(p), p##1
#define QH5_ONES_3(p) QH5_ONES_2(p), p##2
#define QH5_ONES_4(p) QH5_ONES_3(p), p##3
#define QH5_ONES_5(p) QH5_ONES_4(p), p##4
#define QH5_ONES_6(p) QH5_ONES_5(p), p##5
#define QH5_ONES_7(p) QH5_ONES_6(p), p##6
#define QH5_ONES_8(p) QH5_ONES_7(p), p##7
#define QH5_ONES_9(p) QH5_ONES_8(p), p##8
#define QH5_ONES_10(p) QH5_ONES_9(p), p##9
#define QH5_TENS_1(p) QH5_ONES_10(p##0)
#define QH5_TENS_2(p) QH5_TENS_1(p), QH5_ONES_10(p##1)
#define QH5_TENS_3(p) QH5_TENS_2(p), QH5_ONES_10(p##2)
#define QH5_TENS_4(p) QH5_TENS_3(p), QH5_ONES_10(p##3)
#define QH5_TENS_5(p) QH5_TENS_4(p), QH5_ONES_10(p##4)
#define QH5_TENS_6(p) QH5_TENS_5(p), QH5_ONES_10(p##5)
#define QH5_TENS_7(p) QH5_TENS_6(p), QH5_ONES_10(p##6)
#define QH5_TENS_8(p) QH5_TENS_7(p), QH5_ONES_10(p##7)
#define QH5_TENS_9(p) QH5_TENS_8(p), QH5_ONES_10(p##8)
#define QH5_TENS_10(p) QH5_TENS_9(p), QH5_ONES_10(p##9)
#define QH5_HUNDREDS_1(p) QH5_TENS_10(p##0)
#define QH5_HUNDREDS_2(p) QH5_HUNDREDS_1(p), QH5_TENS_10(p##1)
#define QH5_TAKES_APART(count, ...)           \
    template <>                               \
    struct TakenApart<count> {                \
        template <class T>                    \
        static constexpr auto of(T& record) { \
            auto& [__VA_ARGS__] = record;     \
            return std::tie(__VA_ARGS__);     \
        }                                     \
    };

/// The ten counts d0 to d9 of a decade, each with the names `__VA_ARGS__` before its ones.
#define QH5_DECADE(d, ...)                            \
    QH5_TAKES_APART(d##0, __VA_ARGS__)                \
    QH5_TAKES_APART(d##1, __VA_ARGS__, QH5_ONES_1(o)) \
    QH5_TAKES_APART(d##2, __VA_ARGS__, QH5_ONES_2(o)) \
    QH5_TAKES_APART(d##3, __VA_ARGS__, QH5_ONES_3(o)) \
    QH5_TAKES_APART(d##4, __VA_ARGS__, QH5_ONES_4(o)) \
    QH5_TAKES_APART(d##5, __VA_ARGS__, QH5_ONES_5(o)) \
    QH5_TAKES_APART(d##6, __VA_ARGS__, QH5_ONES_6(o)) \
    QH5_TAKES_APART(d##7, __VA_ARGS__, QH5_ONES_7(o)) \
    QH5_TAKES_APART(d##8, __VA_ARGS__, QH5_ONES_8(o)) \
    QH5_TAKES_APART(d##9, __VA_ARGS__, QH5_ONES_9(o))

QH5_TAKES_APART(1, QH5_ONES_1(o))
QH5_TAKES_APART(2, QH5_ONES_2(o))
QH5_TAKES_APART(3, QH5_ONES_3(o))
QH5_TAKES_APART(4, QH5_ONES_4(o))
QH5_TAKES_APART(5, QH5_ONES_5(o))
QH5_TAKES_APART(6, QH5_ONES_6(o))
QH5_TAKES_APART(7, QH5_ONES_7(o))
QH5_TAKES_APART(8, QH5_ONES_8(o))
QH5_TAKES_APART(9, QH5_ONES_9(o))
QH5_DECADE(1, QH5_TENS_1(t))
QH5_DECADE(2, QH5_TENS_2(t))
QH5_DECADE(3, QH5_TENS_3(t))
QH5_DECADE(4, QH5_TENS_4(t))
QH5_DECADE(5, QH5_TENS_5(t))
QH5_DECADE(6, QH5_TENS_6(t))
QH5_DECADE(7, QH5_TENS_7(t))
QH5_DECADE(8, QH5_TENS_8(t))
QH5_DECADE(9, QH5_TENS_9(t))
QH5_DECADE(10, QH5_HUNDREDS_1(h))
QH5_DECADE(11, QH5_HUNDREDS_1(h), QH5_TENS_1(t))
QH5_DECADE(12, QH5_HUNDREDS_1(h), QH5_TENS_2(t))
QH5_DECADE(13, QH5_HUNDREDS_1(h), QH5_TENS_3(t))
QH5_DECADE(14, QH5_HUNDREDS_1(h), QH5_TENS_4(t))
QH5_DECADE(15, QH5_HUNDREDS_1(h), QH5_TENS_5(t))
QH5_DECADE(16, QH5_HUNDREDS_1(h), QH5_TENS_6(t))
QH5_DECADE(17, QH5_HUNDREDS_1(h), QH5_TENS_7(t))
QH5_DECADE(18, QH5_HUNDREDS_1(h), QH5_TENS_8(t))
QH5_DECADE(19, QH5_HUNDREDS_1(h), QH5_TENS_9(t))
QH5_DECADE(20, QH5_HUNDREDS_2(h))
QH5_DECADE(21, QH5_HUNDREDS_2(h), QH5_TENS_1(t))
QH5_DECADE(22, QH5_HUNDREDS_2(h), QH5_TENS_2(t))
QH5_DECADE(23, QH5_HUNDREDS_2(h), QH5_TENS_3(t))
QH5_DECADE(24, QH5_HUNDREDS_2(h), QH5_TENS_4(t))
QH5_TAKES_APART(250, QH5_HUNDREDS_2(h), QH5_TENS_5(t))
QH5_TAKES_APART(251, QH5_HUNDREDS_2(h), QH5_TENS_5(t), QH5_ONES_1(o))
QH5_TAKES_APART(252, QH5_HUNDREDS_2(h), QH5_TENS_5(t), QH5_ONES_2(o))
QH5_TAKES_APART(253, QH5_HUNDREDS_2(h), QH5_TENS_5(t), QH5_ONES_3(o))
QH5_TAKES_APART(254, QH5_HUNDREDS_2(h), QH5_TENS_5(t), QH5_ONES_4(o))
QH5_TAKES_APART(255, QH5_HUNDREDS_2(h), QH5_TENS_5(t), QH5_ONES_5(o))
QH5_TAKES_APART(256, QH5_HUNDREDS_2(h), QH5_TENS_5(t), QH5_ONES_6(o))

#undef QH5_DECADE
#undef QH5_TAKES_APART
#undef QH5_ONES_1
#undef QH5_ONES_2
#undef QH5_ONES_3
#undef QH5_ONES_4
#undef QH5_ONES_5
#undef QH5_ONES_6
#undef QH5_ONES_7
#undef QH5_ONES_8
#undef QH5_ONES_9
#undef QH5_ONES_10
#undef QH5_TENS_1
#undef QH5_TENS_2
#undef QH5_TENS_3
#undef QH5_TENS_4
#undef QH5_TENS_5
#undef QH5_TENS_6
#undef QH5_TENS_7
#undef QH5_TENS_8
#undef QH5_TENS_9
#undef QH5_TENS_10
#undef QH5_HUNDREDS_1
#undef QH5_HUNDREDS_2

}  // namespace record_members

/// The number of members that `membersOf` takes apart, or 0 for what it leaves whole.
template <class T>
constexpr std::size_t memberCount() {
    if constexpr (std::is_aggregate_v<T> && std::is_class_v<T> && !std::is_union_v<T>)
        return record_members::countOf<T>();
    else
        return 0;
}

/// The members of a record, as a tuple of references to them.
template <std::size_t Count, class T>
constexpr auto membersOf(T& record) {
    static_assert(Count >= 1 && Count <= mostMembers);
    return record_members::TakenApart<Count>::of(record);
}
