/*
 * Gathers the bottoms and tops of the bodies into one rising list, then marks which slices between
 * neighbouring levels each body spans. SetAll runs AddHeight for the bodies first and createLevels
 * last, because the marks go by level position and a later insertion shifts those positions.
 * AddHeight clears Aktuell and createLevels sets it again.
 */
#include "project/envelope/graphic/plan/storey_levels.h"

#include <QString>

#include "core/messages.h"
#include "core/rounding.h"

namespace {

void tell(Messages* messages, const QString& text) {
    if (messages) messages->informPlainly(text);
}

void insertLevel(LevelClass& levels, float height) {
    int place = levels.LevelNr + 1;
    for (int i = 1; i <= levels.LevelNr; ++i) {
        if (height == levels.Level(i)) return;
        if (height < levels.Level(i)) {
            place = i;
            break;
        }
    }
    // With all 99 places taken the height is left out, since the shift below would write beyond
    // the table.
    if (levels.LevelNr >= LevelClass::maxLevels) return;
    // Runs from the top down so that no level is overwritten before it has moved: adding 3 to 0
    // and 6 moves 6 to place 3, then 3 takes place 2.
    for (int i = levels.LevelNr; i >= place; --i) levels.Level(i + 1) = levels.Level(i);
    levels.Level(place) = roundToInt16(height);
    ++levels.LevelNr;
}

}  // namespace

bool AddHeight(LevelClass& levels, float bottom, float top, Messages* messages) {
    if (bottom == top) tell(messages, "En enhet med höjden 0");
    if (bottom > top) {
        tell(messages, "Error: En enhet med negativ höjd");
        return false;
    }
    if (levels.LevelNr == 0) {
        levels.LevelNr = 2;
        levels.Level(1) = roundToInt16(bottom);
        levels.Level(2) = roundToInt16(top);
    } else {
        insertLevel(levels, bottom);
        insertLevel(levels, top);
    }
    levels.Aktuell = false;
    return true;
}

void createLevels(LevelClass& levels, const std::vector<CubeClass>& bodies) {
    // Every body stands on the ground, so its ground level is 0 and its top its height.
    for (int n = 1; n <= static_cast<int>(bodies.size()) && n <= LevelClass::maxBodies; ++n) {
        const CubeClass& body = bodies[static_cast<std::size_t>(n - 1)];
        // With levels 0, 3 and 6, a body 3 high spans slice 1 but not slice 2. The last level has
        // none above it, so the loop stops before it.
        for (int i = 1; i < levels.LevelNr; ++i)
            levels.Exist(n, i) = 0 <= levels.Level(i) && body.Height >= levels.Level(i + 1);
        if (levels.LevelNr >= 1) levels.Exist(n, levels.LevelNr) = false;
    }
    levels.Aktuell = true;
}

void SetAll(LevelClass& levels, const std::vector<CubeClass>& bodies, Messages* messages) {
    for (int n = 1; n <= static_cast<int>(bodies.size()); ++n)
        if (!AddHeight(levels, 0, bodies[static_cast<std::size_t>(n - 1)].Height, messages)) {
            tell(messages, QString("Error in creating level for cube %1").arg(n));
            return;
        }
    createLevels(levels, bodies);
}
