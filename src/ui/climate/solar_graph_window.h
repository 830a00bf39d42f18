#pragma once

#include "printing/climate/solar_graph.h"
#include "ui/kit/dialog.h"

class Workspace;

/// What the last calculation found of the sun at each outdoor temperature. It changes nothing.
class SolarGraphWindow : public Dialog {
public:
    SolarGraphWindow(Workspace& workspace, QWidget* parent);

    SolarGraphChoice& choice() { return choice_; }
    /// The pages ticked for printing: 0 the overview, 1..5 a surface each.
    QList<int> pages() const;

protected:
    /// A new size starts the window again: the lists go back to what they show at opening.
    void resizeEvent(QResizeEvent* event) override;

private:
    Workspace& workspace_;
    SolarGraphChoice choice_;
    Array<bool, Range<0, 5>> pages_;
    bool printPanel_ = false;  ///< the pages to print are shown
};
