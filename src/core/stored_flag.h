#pragma once

#include <concepts>
#include <cstdint>

/// A check-box flag that a file holds as a 16-bit number. It is on for any number but 0, and it keeps the
/// number it was read with, so that a file is written back as it was read: a 2 stays a 2. Setting the truth
/// it already has keeps that number; turning it on makes it the flag's own number for on (1, or −1 for a flag
/// that its window sets to −1), turning it off makes it 0.
class StoredFlag {
public:
    constexpr StoredFlag(bool on = false, std::int16_t onNumber = 1)
        : stored_(on ? onNumber : 0), onNumber_(onNumber) {}
    constexpr operator bool() const { return stored_ != 0; }
    constexpr StoredFlag& operator=(bool on) {
        if (on != static_cast<bool>(*this)) stored_ = on ? onNumber_ : 0;
        return *this;
    }

    /// The number as the file holds it.
    constexpr std::int16_t stored() const { return stored_; }
    constexpr void setStored(std::int16_t stored) { stored_ = stored; }

    /// Flags compare by whether they are on, as the calculation reads them.
    constexpr bool operator==(const StoredFlag& other) const {
        return static_cast<bool>(*this) == static_cast<bool>(other);
    }
    constexpr bool operator==(bool on) const { return static_cast<bool>(*this) == on; }

private:
    std::int16_t stored_;
    std::int16_t onNumber_;
};

/// A StoredFlag whose window sets it to −1 for on, as a true-or-false field.
struct StoredTruth : StoredFlag {
    constexpr StoredTruth(bool on = false) : StoredFlag(on, -1) {}
    using StoredFlag::operator=;
};

/// A 16-bit flag that is on at exactly 1 only, kept with the number it was read with: a 2 is off and stays a
/// 2. Turning it on makes it 1, off 0.
class StoredSwitch {
public:
    constexpr StoredSwitch(bool on = false) : stored_(on ? 1 : 0) {}
    constexpr operator bool() const { return stored_ == 1; }
    constexpr StoredSwitch& operator=(bool on) {
        if (on != static_cast<bool>(*this)) stored_ = on ? 1 : 0;
        return *this;
    }

    /// The number as the file holds it.
    constexpr std::int16_t stored() const { return stored_; }
    constexpr void setStored(std::int16_t stored) { stored_ = stored; }

    constexpr bool operator==(const StoredSwitch& other) const {
        return static_cast<bool>(*this) == static_cast<bool>(other);
    }
    constexpr bool operator==(bool on) const { return static_cast<bool>(*this) == on; }

private:
    std::int16_t stored_;
};

/// A flag that a file holds as a real number, kept as it was read like a StoredFlag. It is on for any number
/// but 0, or, where `onlyAtOne`, at exactly 1 only (0.999 leaves it off). Turning it on makes it 1, off 0.
template <bool onlyAtOne>
class StoredRealFlag {
public:
    constexpr StoredRealFlag(bool on = false) : stored_(on ? 1.0f : 0.0f) {}
    constexpr operator bool() const { return onlyAtOne ? stored_ == 1.0f : stored_ != 0.0f; }
    constexpr StoredRealFlag& operator=(bool on) {
        if (on != static_cast<bool>(*this)) stored_ = on ? 1.0f : 0.0f;
        return *this;
    }

    /// The number as the file holds it.
    constexpr float stored() const { return stored_; }
    constexpr void setStored(float stored) { stored_ = stored; }

    constexpr bool operator==(const StoredRealFlag& other) const {
        return static_cast<bool>(*this) == static_cast<bool>(other);
    }
    constexpr bool operator==(bool on) const { return static_cast<bool>(*this) == on; }

private:
    float stored_;
};

/// A flag held as a real number: on for any number but 0.
using RealNumberFlag = StoredRealFlag<false>;
/// A switch held as a real number: on at exactly 1 only.
using RealNumberSwitch = StoredRealFlag<true>;

/// A flag of one of the kinds above, which a file writes back as it was read.
template <class T>
concept KeptFlag = std::convertible_to<const T&, bool> && requires(T& flag) {
    flag.stored();
    flag.setStored(flag.stored());
};
