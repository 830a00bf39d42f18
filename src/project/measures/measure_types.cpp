#include "project/measures/measure_types.h"

#include <span>
#include <vector>

#include "core/texts.h"

namespace {

/// The text numbers of a type's name and then of its subtypes' names.
std::span<const int> namesOf(int typ) {
    static const std::vector<int> catalogue[ÅtgärdsTypAntal] = {
        {11340, 11341, 11342},                              // 1 Manual
        {11343, 11344, 11345, 11346, 11347, 11348},         // 2 Facade measures
        {11349, 11350},                                     // 3 Window measures
        {11351, 11344, 11345, 11346, 11347, 11348},         // 4 Roof measures
        {11352, 11344, 11345, 11346, 11347, 11348},         // 5 Ground slab and basement walls
        {11353, 11354, 11355, 11356, 11357, 11358, 11359},  // 6 Climate-control system
        {11360, 11361, 11362, 11363, 11364},                // 7 Lighting
        {11365, 11366, 11367, 11368, 11369},                // 8 Heating system
        {11370, 11361, 11362, 11363, 11364},                // 9 Appliances
        {11371, 11372, 11373},                              // 10 Indoor climate
        {11374, 11375, 11376, 11377, 11378},                // 11 Hot water
        {11379, 11380, 11381, 11382, 11383},                // 12 Solar protection
        {11376, 11376},                                     // 13 Not in use
        {11384, 11384},                                     // 14 Losses
        {11385, 11386, 11387, 11388, 11389},                // 15 Heat from persons
        {11390, 11391, 11392, 11393, 11394},                // 16 Sealing the building
        {11395, 11396},                                     // 17 Doors
    };
    if (typ < 1 || typ > ÅtgärdsTypAntal) return {};
    return catalogue[typ - 1];
}

}  // namespace

int ÅtgärdsSubTypAntal(int typ) {
    // Type 13 is not in use: it offers no subtype, though its subtype 1 has a name.
    if (typ == 13) return 0;
    const std::span<const int> names = namesOf(typ);
    return names.empty() ? 0 : static_cast<int>(names.size()) - 1;
}

QString GetÅtgärdsTypNamn(int typ, int UnderTyp) {
    const std::span<const int> names = namesOf(typ);
    return UnderTyp >= 0 && UnderTyp < std::ssize(names) ? Strings(names[UnderTyp]) : QString();
}
