#pragma once

#include "results/figures/result_view.h"
#include "ui/kit/dialog.h"

class Workspace;

/// Copies or prints a bar chart of the stored runs, or copies their figures. A panel without a title,
/// centred over the window it is opened from. Its chart is drawn when the power or the energy chart is
/// chosen; the choice stays with that window for the next opening.
class CopyPanel : public Dialog {
public:
    CopyPanel(Workspace& workspace, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;

private:
    enum class Shape { Wide, Square };
    /// The chart chosen: the power's, the energy's or none.
    enum Selection { None = -1, PowerChart = 0, EnergyChart = 1 };

    QSize pictureSize() const;

    int selection_ = None;
    Shape shape_ = Shape::Wide;
};
