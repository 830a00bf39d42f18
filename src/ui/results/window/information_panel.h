#pragma once

#include "results/figures/duration_point.h"
#include "ui/kit/dialog.h"

/// Temperatures and hours at the place that was clicked in a duration diagram. It stays open beside the
/// results.
class Inoomdiagram : public Dialog {
public:
    /// The panel's own caption, the same in every language.
    static inline const QString caption = "Information";

    explicit Inoomdiagram(QWidget* parent);

    void fill(const ClassStatistics& statistics, double share);

private:
    PerDayPart<DurationPoint> points_;
};
