#pragma once

#include "results/figures/duration_point.h"
#include "ui/kit/dialog.h"

/// Temperatures and hours at the place that was clicked in a duration diagram. It stays open beside the
/// results.
class Inoomdiagram : public Dialog {
public:
    explicit Inoomdiagram(QWidget* parent);

    void fill(const ClassStatistics& statistics, double share);

private:
    PerDayPart<DurationPoint> points_;
};
