#pragma once

#include "printing/diagrams/duration_diagram.h"
#include "ui/kit/bindings.h"
#include "ui/kit/canvas_view.h"

class Inoomdiagram;
class QFrame;
class Workspace;

/// What the box beside a duration diagram says of the curve nearest to the pointer: five lines, the last in
/// the curve's colour on a ground that it stands out from.
struct CurveDescription {
    QStringList lines;
    QColor colour, ground;  ///< of the last line's words and of the ground under them
    double bottom = 0;      ///< the bottom of the diagram under the pointer, in pixels
};

/// The diagram that the results window is set to show.
DiagramRequest chosenDiagram(Workspace& workspace);

/// The duration diagrams of day and night that the settings ask for. A box at their bottom right names the
/// curve nearest to the pointer.
class DurationView : public CanvasView {
public:
    explicit DurationView(Workspace& workspace);

    /// Draws anew, without the marks of earlier clicks.
    void refresh();
    /// What the box tells of the curve nearest to this place; nothing where no curve is near.
    std::optional<CurveDescription> descriptionAt(QPointF position) const;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void draw(const Canvas& canvas);
    const DrawnDiagram* diagramAt(QPointF position) const;
    void describe(const CurveDescription& description);

    Workspace& workspace_;
    QList<DrawnDiagram> drawn_;  ///< as last painted on the screen
    QList<double> marks_;        ///< shares of the hours at which the user has clicked
    Inoomdiagram* information_ = nullptr;
    QFrame* box_ = nullptr;  ///< the nearest curve's description, made at the first reading
};

/// The choice of kind and day type: five buttons, and with weekends of their own five more for them. A
/// button hands its choice to `choose`; without weekends of their own the run's working days serve.
QWidget* durationChoices(Bindings& bindings, const Workspace& workspace,
                         const std::function<void(DiagramKind, DayType)>& choose);
/// The two diagrams of day and night.
QWidget* durationPanel(Bindings& bindings, Workspace& workspace);
