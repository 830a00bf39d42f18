#pragma once

// The schematic of the climate-control system at one outdoor temperature: the air-handling unit between its
// ducts with the temperatures along them and six bars below, and the heat pump's circuits as stacked bars.
// Both are drawn in fixed units, so the window and the sheet show the same picture at any size.

#include <QStringList>

#include "printing/canvas/canvas.h"
#include "results/climate_control_state.h"

/// The air-handling part, 900 × 540 units.
inline constexpr QSizeF airPartSize{900, 540};
/// The heat-pump part, 900 × 330 units.
inline constexpr QSizeF heatPumpPartSize{900, 330};

/// What the schematic shows. Parts that are not filled keep what they showed before, as the window leaves
/// them after a temperature without classes.
struct ControlStateView {
    ClimateControlState state;
    std::optional<AirHandlingState> air;
    std::optional<HeatPumpState> heatPump;
    HeatSupplyMaxima maxima;
    bool drawWeather = true;  ///< the sheet leaves the weather out
    double headingSize = 14;  ///< of the day part and the day type, in the drawing's own points
    double roomSize = 12;     ///< of "Room", likewise
    bool noUnitCaption =
        true;  ///< without a unit, a caption in its place; the sheet lays its own panel there
};

/// Its upper part, the schematic of the ducts, the unit and the room with the temperatures; and its lower
/// part, the six bars with their values and the recovered heat and cooling.
inline constexpr QRectF airSchematicPart{0, 0, 900, 305};
inline constexpr QRectF airBarsPart{0, 305, 900, 235};

void drawAirPart(const Canvas& canvas, const ControlStateView& view);
void drawAirSchematic(const Canvas& canvas, const ControlStateView& view);
/// In the coordinates of the whole air part.
void drawAirBars(const Canvas& canvas, const ControlStateView& view);
void drawHeatPumpPart(const Canvas& canvas, const ControlStateView& view);

/// The stretches of duct that tell of themselves under the pointer, in the units of the air part: supply duct
/// before and after the unit, extract duct before and after it.
std::array<QRectF, 4> ductZones();
/// Where the information of a duct zone is shown, over the room.
QRectF zoneInformationPlace();
/// A title and its lines, in a white box.
void drawZoneInformation(const Canvas& canvas, const QRectF& place, const QStringList& lines);

/// The title and lines that a duct zone tells of. `drops` are the supply duct's losses (zone 1 only).
QStringList zoneInformation(int zone, const std::array<std::optional<float>, 3>& drops);
