#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <type_traits>
#include <vector>

#include "platform/error.h"

/// An index outside the declared bounds of its table.
class RangeError : public Error {
public:
    RangeError(long long index, int first, int last);
};

[[noreturn]] void throwRangeError(long long index, int first, int last);

/// The whole numbers, or the values of an enum, from First to Last inclusive. It declares a dimension of an
/// Array, and can be walked: `for (int month : Range<1, 12>{})`.
template <auto First, decltype(First) Last>
struct Range {
    using Index = decltype(First);
    static constexpr Index first = First;
    static constexpr Index last = Last;
    static constexpr std::size_t size = static_cast<int>(Last) - static_cast<int>(First) + 1;

    static constexpr bool contains(Index index) { return index >= First && index <= Last; }

    /// Position of `index` counted from 0. Throws RangeError outside the range.
    [[gnu::always_inline]] static constexpr std::size_t offset(Index index) {
        if (index < First || index > Last) [[unlikely]]
            throwRangeError(static_cast<int>(index), static_cast<int>(First), static_cast<int>(Last));
        return static_cast<std::size_t>(static_cast<int>(index) - static_cast<int>(First));
    }

    struct Iterator {
        int value;
        constexpr Index operator*() const { return static_cast<Index>(value); }
        constexpr void operator++() { ++value; }
        bool operator==(const Iterator&) const = default;
    };
    static constexpr Iterator begin() { return {static_cast<int>(First)}; }
    static constexpr Iterator end() { return {static_cast<int>(Last) + 1}; }
};

/// A table with declared bounds, zeroed at first: `Array<float, DayParts, Range<-100, 100>> t; t(part, c)`.
/// An index outside throws, and a dimension over an enum takes that enum only. Walking it visits the elements
/// with the last index varying fastest. Large tables live on the heap, so any of them fits on the stack.
template <class T, class... Ranges>
class Array {
    static constexpr std::size_t count = (Ranges::size * ...);
    static constexpr bool onHeap = count * sizeof(T) > 16384 && !std::same_as<T, bool>;
    using Storage = std::conditional_t<onHeap, std::vector<T>, std::array<T, count>>;

public:
    using value_type = T;

    constexpr Array() {
        if constexpr (onHeap) elements_.resize(count);
    }

    /// The first elements in walking order; the rest are zero.
    constexpr Array(std::initializer_list<T> values) : Array() {
        if (values.size() > count) throwRangeError(values.size(), 0, count);
        std::copy(values.begin(), values.end(), begin());
    }

    static constexpr Array filledWith(const T& value) {
        Array array;
        array.fill(value);
        return array;
    }

    [[gnu::always_inline]] constexpr T& operator()(typename Ranges::Index... indices) {
        return elements_.data()[position(indices...)];
    }
    [[gnu::always_inline]] constexpr const T& operator()(typename Ranges::Index... indices) const {
        return elements_.data()[position(indices...)];
    }

    /// A real number is no index: round it on purpose, with roundToInt.
    template <class... Indices>
    requires(std::floating_point<Indices> || ...) void operator()(Indices...) const = delete;

    constexpr void fill(const T& value) { std::fill(begin(), end(), value); }
    static constexpr std::size_t size() { return count; }
    constexpr T* begin() { return elements_.data(); }
    constexpr T* end() { return begin() + count; }
    constexpr const T* begin() const { return elements_.data(); }
    constexpr const T* end() const { return begin() + count; }

    bool operator==(const Array&) const = default;

private:
    [[gnu::always_inline]] static constexpr std::size_t position(typename Ranges::Index... indices) {
        std::size_t result = 0;
        ((result = result * Ranges::size + Ranges::offset(indices)), ...);
        return result;
    }

    Storage elements_{};
};
