#pragma once

#include "project/envelope/bridges/thermal_bridges.h"
#include "ui/kit/dialog.h"

/// The older window of thermal bridges and mean U-value. It works on thermal bridges of its own, which start
/// empty, and gives nothing back: OK and Cancel only close it. Its lists show the groups up to the number
/// typed on each tab.
class OlderBridgeWindow : public Dialog {
public:
    explicit OlderBridgeWindow(QWidget* parent);

    /// "Edit" on the U-value tab: it asks for a row first.
    void editUValue();

private:
    /// The rows of a kind up to the typed number, as the window's own bridges answer for them.
    QList<QStringList> rows(BridgeKind kind, int typed);
    /// How many rows a typed count lists.
    static int groupsUpTo(double typed);

    UmClass bridges_;  ///< the window's own, never the project's
    double pointCount_ = -1, linearCount_ = -1, uValueCount_ = -1, areaCount_ = -1;
    int uValueChosen_ = 0;  ///< the row of the U-value lists clicked, from 1; 0 for none
    bool useAreas_ = false;
    bool describing_ = false;  ///< the definition of Um is shown over the tabs
};

/// Opens the older window of thermal bridges beside the main window.
void showOlderBridgeWindow(QWidget* parent);
