#pragma once

#include "core/settings/program_settings.h"
#include "project/supply/units/fluid_power.h"
#include "ui/kit/dialog.h"

/// The limits of a heat source that are to get a calculated power.
struct SourceSeasons {
    bool winter = false;
    bool summer = false;
};

/// Works out the power of a stream of air or water. What is typed stays in `fluid`, also after Cancel.
/// A right click on its background opens the language-file tool on it.
class FluidPowerDialog : public DraftDialog<SourceSeasons> {
public:
    FluidPowerDialog(CalculateMaxPFF_Class& fluid, double floorArea, const ProgramSettings& settings,
                     QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    const ProgramSettings& settings_;
};
