#pragma once

#include "printing/canvas/canvas.h"
#include "project/envelope/leakage/leakage_fit.h"
#include "ui/kit/dialog.h"

/// Two measured situations of the building.
struct LeakageMeasurements {
    LeakageMeasurement first{.outdoorTemp = 10, .indoorTemp = 22, .airChanges = 0.34};
    LeakageMeasurement second{.outdoorTemp = -10, .indoorTemp = 22, .airChanges = 0.38};
};

/// Fits the growth of the leakage with the temperature difference to two measurements, and draws the air
/// change against the outdoor temperature at 20 °C indoors.
class LeakageVariationDialog : public DraftDialog<LeakageMeasurements> {
public:
    explicit LeakageVariationDialog(QWidget* parent, LeakageMeasurements measurements = {});

    LeakageFit fit() const { return FitLeakageFactors(draft().first, draft().second); }
};

/// The fitted curve from −25 to +25 °C outdoors with both measurements marked.
void drawLeakageFit(const Canvas& canvas, const LeakageFit& fit, const LeakageMeasurements& measurements);
