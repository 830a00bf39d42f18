#pragma once

#include <concepts>
#include <cstdint>

/// A flag that a file holds as a number, kept with the number it was read with, so that a file is written
/// back as it was read: a 2 stays a 2. It is on for any number but 0, or, where `onlyAtOne`, at exactly 1
/// only (a 2 or 0.999 leaves it off). Setting the truth it already has keeps that number; turning it on makes
/// it the flag's own number for on (1, or −1 for a flag that its window sets to −1), turning it off makes it
/// 0.
template <class Number, bool onlyAtOne>
class KeptNumberFlag {
public:
    constexpr KeptNumberFlag(bool on = false, Number onNumber = 1)
        : stored_(on ? onNumber : Number(0)), onNumber_(onNumber) {}
    constexpr operator bool() const { return onlyAtOne ? stored_ == Number(1) : stored_ != Number(0); }
    constexpr KeptNumberFlag& operator=(bool on) {
        if (on != static_cast<bool>(*this)) stored_ = on ? onNumber_ : Number(0);
        return *this;
    }

    /// The number as the file holds it.
    constexpr Number stored() const { return stored_; }
    constexpr void setStored(Number stored) { stored_ = stored; }

    /// Flags compare by whether they are on, as the calculation reads them.
    constexpr bool operator==(const KeptNumberFlag& other) const {
        return static_cast<bool>(*this) == static_cast<bool>(other);
    }
    constexpr bool operator==(bool on) const { return static_cast<bool>(*this) == on; }

private:
    Number stored_;
    Number onNumber_;
};

/// A check-box flag that a file holds as a 16-bit number: on for any number but 0.
using StoredFlag = KeptNumberFlag<std::int16_t, false>;

/// A StoredFlag whose window sets it to −1 for on, as a true-or-false field.
struct StoredTruth : StoredFlag {
    constexpr StoredTruth(bool on = false) : StoredFlag(on, -1) {}
    using StoredFlag::operator=;
};

/// A 16-bit flag that is on at exactly 1 only.
using StoredSwitch = KeptNumberFlag<std::int16_t, true>;
/// A flag held as a real number: on for any number but 0.
using RealNumberFlag = KeptNumberFlag<float, false>;
/// A switch held as a real number: on at exactly 1 only.
using RealNumberSwitch = KeptNumberFlag<float, true>;

/// A flag of one of the kinds above, which a file writes back as it was read.
template <class T>
concept KeptFlag = std::convertible_to<const T&, bool> && requires(T& flag) {
    flag.stored();
    flag.setStored(flag.stored());
};
