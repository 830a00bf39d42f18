#pragma once

#include "ui/kit/dialog.h"
#include "ui/measures/total_analysis/package_edits.h"

/// The lifetime classes of a package: how many, the years and the colour of each, and the two chart switches
/// that go with them. OK keeps the first class of each number of years.
///
///     LifetimeDialog::editIn(package, this);
class LifetimeDialog : public DraftDialog<LifetimeDraft> {
public:
    LifetimeDialog(const TotalAnalysClass& package, QWidget* parent);

    /// Shows the dialog, and after OK puts the classes into `package`.
    static bool editIn(TotalAnalysClass& package, QWidget* parent);

private:
    QWidget* colourBox(int lifetimeClass);
};
