#pragma once

#include "results/figures/result_view.h"
#include "ui/kit/dialog.h"

class Workspace;

/// Copies or prints a bar chart of the stored runs, or copies their figures. A panel without a title,
/// centred over the window it is opened from.
class CopyPanel : public Dialog {
public:
    CopyPanel(Workspace& workspace, FigureKind kind, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;

private:
    enum class Shape { Wide, Square };

    QSize pictureSize() const;

    FigureKind kind_;
    Shape shape_ = Shape::Wide;
};
