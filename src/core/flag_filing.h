#pragma once

#include <cstdint>

/// Files check-box flags in a binary field list: 16 bits each, 1 for on, where a plain bool would be -1.
template <class Filer, class... Flags>
void fileFlags(Filer& file, Flags&... flags) {
    (file.template as<std::int16_t>(flags), ...);
}
