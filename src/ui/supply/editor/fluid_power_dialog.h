#pragma once

#include "project/supply/fluid_power.h"
#include "ui/kit/dialog.h"

/// The limits of a heat source that are to get a calculated power.
struct SourceSeasons {
    bool winter = false;
    bool summer = false;
};

/// Works out the power of a stream of air or water. What is typed stays in `fluid`, also after Cancel.
class FluidPowerDialog : public DraftDialog<SourceSeasons> {
public:
    FluidPowerDialog(CalculateMaxPFF_Class& fluid, double floorArea, QWidget* parent);
};
