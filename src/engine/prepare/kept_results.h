#pragma once

// What a run works out from the climate and a few figures of the project is the same for every run with the
// same climate and figures, and a project is calculated again at each change, a series or an analysis many
// times over. So the last few results are kept, each with what it was made from, and taken over only where
// that is the same to the last bit.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <type_traits>

#include "core/array.h"

/// Equal to the last bit: a NaN equals itself, and -0 is not 0.
inline bool sameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

/// The same for each element of a table of whole numbers, floats or plain records of them.
template <class T, class... Ranges>
bool sameBits(const Array<T, Ranges...>& a, const Array<T, Ranges...>& b) {
    static_assert(std::is_trivially_copyable_v<T>);  // and without padding
    return std::memcmp(a.begin(), b.begin(), sizeof(T) * static_cast<std::size_t>(a.end() - a.begin())) == 0;
}

/// The last few `Made` results, the latest first. Any number of runs may use it side by side.
template <class Made>
class KeptResults {
public:
    /// The kept result for which `madeFrom(result)` holds, or null.
    template <class MadeFrom>
    std::shared_ptr<const Made> find(MadeFrom madeFrom) {
        const std::scoped_lock lock(mutex_);
        const auto found =
            std::ranges::find_if(kept_, [&](const auto& made) { return made && madeFrom(*made); });
        if (found == kept_.end()) return nullptr;
        std::rotate(kept_.begin(), found, found + 1);
        return kept_.front();
    }

    /// Keeps `made`, in place of the one least recently found or kept.
    void keep(std::shared_ptr<const Made> made) {
        const std::scoped_lock lock(mutex_);
        std::rotate(kept_.begin(), kept_.end() - 1, kept_.end());
        kept_.front() = std::move(made);
    }

private:
    std::mutex mutex_;
    std::array<std::shared_ptr<const Made>, 4> kept_;
};
