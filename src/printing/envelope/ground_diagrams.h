#pragma once

// The two small diagrams of the ground dialog's settings: the floor heating's computed temperatures and the
// basement's lowest temperature, both over the outdoor-temperature classes of a day part.

#include "printing/canvas/canvas.h"
#include "project/envelope/ground/basement_temperature.h"

/// The colours of the three curves of the floor-heating diagram, which its captions share.
namespace groundColours {
inline const QColor basement(192, 0, 0);
inline const QColor medium(0, 0, 128);
inline const QColor power(0, 128, 0);
}  // namespace groundColours

/// The captions of the floor-heating diagram, one for each curve; the basement's is empty when it is no zone
/// of its own.
struct FloorHeatCaptions {
    QString basement, medium, power;
};
FloorHeatCaptions floorHeatCaptions(const FloorHeatWalk& walk, bool basementShown);

/// The basement's temperature, the medium within the band of floor temperatures, and the power, over the
/// classes `low` to `high`. Drawing changes nothing: the ground temperature typed for a slab without floor
/// heating is not noted in the basement's record on the way, as nothing would read it there.
void drawFloorHeat(const Canvas& canvas, const FloorHeatWalk& walk, const Floorheat_Value_Class& period,
                   bool basementShown, int low, int high);

/// The basement's lowest temperature over the classes `low` to `high`, on a grid of 5 and 10 K with red lines
/// at 0 °C.
void drawBasementTemp(const Canvas& canvas, const Basement_Value_Class& period, int low, int high);
