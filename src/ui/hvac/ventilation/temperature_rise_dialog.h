#pragma once

#include "core/array.h"
#include "ui/kit/dialog.h"

struct ClimateControl;

/// The fans' specific power and the temperature rise that follows from it, at five flows.
struct PartLoadTable {
    enum Flow { Full, Half, HygieneDay, HygieneNight, Tenth };
    using Flows = Range<Full, Tenth>;

    float share = 100;       ///< of the pressure drop, %
    float lowestPower = 30;  ///< % of the SFP at the full flow
    float exponent = 3;
    float fullSfp = 0;          ///< kW/(m³/s)
    float workShare = 1;        ///< of the fans' electric power that becomes work on the air, fraction
    Array<float, Flows> flows;  ///< m³/s

    /// Half and a tenth follow the full flow, and the full flow is raised to any flow that exceeds it.
    void setFlow(Flow row, float flow);
    double sfp(Flow row) const;
    /// The rise of the air from the share of the fans' work, K. The flow cancels: the power grows with it as
    /// the air to be warmed does.
    double temperatureRise(Flow row) const;

private:
    double flowOf(Flow row) const;
};

/// A calculator for that table. It changes nothing in the project.
class TemperatureRiseDialog : public Dialog {
public:
    /// A table of its own, as it stands when the ventilation window opens.
    TemperatureRiseDialog(const ClimateControl& control, float floorArea, QWidget* parent);
    /// The ventilation window's table: the share, the lowest power and the exponent typed in it stay while
    /// that window is open, and its flows and SFP are copied in again at every opening.
    TemperatureRiseDialog(PartLoadTable& table, const ClimateControl& control, float floorArea,
                          QWidget* parent);

private:
    PartLoadTable own_;
    PartLoadTable& table_;
};
