#pragma once

// The heights at which the drawn bodies begin and end, in whole metres, and which body spans which slice
// between them. The model gathers them when it lays the building out; nothing else reads them.

#include <cstdint>
#include <vector>

#include "core/array.h"
#include "project/envelope/graphic/building_body.h"

class Messages;

struct LevelClass {
    static constexpr int maxLevels = 99;
    static constexpr int maxBodies = 99;

    int LevelNr = 0;       ///< levels in use
    bool Aktuell = false;  ///< the slices have been worked out since the last level was added
    Array<std::int16_t, Range<1, maxLevels>> Level{};               ///< level i, m, rising
    Array<bool, Range<1, maxBodies>, Range<1, maxLevels>> Exist{};  ///< body n spans level i to i + 1
};

/// Adds a body's bottom and top, each rounded to whole metres and put in its place. Gives false, and adds
/// nothing, when the bottom lies above the top.
bool AddHeight(LevelClass& levels, float bottom, float top, Messages* messages);
/// Marks for every body the slices that it spans.
void createLevels(LevelClass& levels, const std::vector<CubeClass>& bodies);
/// Adds every body's ground and top, then marks the slices; stops at a body that stands upside down.
void SetAll(LevelClass& levels, const std::vector<CubeClass>& bodies, Messages* messages);
/// Empties the list of levels; the levels and the marks of the slices stay as they were until overwritten.
/// Nothing calls it: the model starts a new list instead.
inline void reset(LevelClass& levels) { levels.LevelNr = 0; }
