#pragma once

#include "project/loads/hot_water/hot_water_input.h"
#include "ui/kit/dialog.h"

/// Works out the yearly energy of the hot water from the use of water. A figure that is typed changes those
/// below it; the energy that OK takes may be typed too.
class WaterUseDialog : public DraftDialog<HotWaterDraft> {
public:
    WaterUseDialog(const HotWaterDraft& hotWater, QWidget* parent);

private:
    bool confirm() override;
    void deriveWater();
    void deriveHotWater();
    /// kWh/m² a year, rounded as it is shown for the whole building or per m².
    float energy(bool wholeBuilding) const;

    double flats_;
    double water_ = 0;     ///< m³ a year
    double hotWater_ = 0;  ///< m³ a year
    double total_ = 0;     ///< energy of the hot water, MWh a year
    double perArea_ = 0;   ///< the same per m² of floor, kWh a year
};
