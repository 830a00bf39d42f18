#pragma once

// The diagrams that show what the ventilation settings mean.

#include <QSet>
#include <map>

#include "printing/canvas/canvas.h"
#include "printing/charts/chart.h"
#include "project/hvac/climate_control.h"

/// The schematic of the supply-air temperature against the outdoor temperature: fixed lines and labels, of
/// which the settings choose the ones shown and the labels' texts. Lines are "Lin0".."Lin11", "Lm0".."Lm5"
/// and "Vv0".."Vv2"; labels "T_n0".."T_n3" and "T_g0".."T_g2".
struct SupplyAirPicture {
    QSet<QString> shown;
    std::map<QString, QString> captions;  ///< of the labels shown
    bool operator==(const SupplyAirPicture&) const = default;
};
/// Nothing is shown for an exhaust-air system or one of the kinds after it.
SupplyAirPicture supplyAirPicture(const ClimateControl& control);
/// The picture's size in its own units, in which the lines and labels stand.
inline constexpr QSizeF supplyAirPictureSize{4890, 1605};
void drawSupplyAirPicture(const Canvas& canvas, const SupplyAirPicture& picture);

/// The fans' electric power against the air flow in percent of `designFlow` (l/s·m²), as a run calculates it.
Chart fanPowerChart(const FanSettings& fans, SystemType type, float designFlow,
                    const QString& flowTitle = {});
