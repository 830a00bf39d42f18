#pragma once

#include <QString>
#include <cstdint>

/// Which project is open, as a job that began from it knows it again: each new project and each file read
/// is an opening of its own, and each confirmed edit counts. Two projects with equal contents, or one
/// edited back to what it was, are not the same here.
struct WhichProject {
    std::uint64_t opening = 0;
    QString path;  ///< of its file; empty while it has none
    std::uint64_t edits = 0;

    bool operator==(const WhichProject&) const = default;
};
