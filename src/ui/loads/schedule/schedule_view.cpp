/*
 * Draws a schedule as a graph and lets the mouse edit it. A press is translated from pixels into
 * time and level through the mapping of a fresh drawing, and the current tool then moves, adds or
 * removes a point. Move and Add leave a grip, which later mouse moves drag until the button is
 * released; without a grip, moving the mouse only updates the tool tip and the cursor. Changes to
 * the schedule run inside the bindings' edit.
 */
#include "ui/loads/schedule/schedule_view.h"

#include <QMouseEvent>
#include <QToolTip>

#include "core/texts.h"
#include "printing/loads/schedule_graph.h"
#include "project/hvac/schedule_editing.h"

namespace {

constexpr double reach = 6;  ///< pixels within which the mouse catches a switch

}  // namespace

ScheduleView::ScheduleView(Bindings& bindings, Shema& schedule, const LevelQuantity& quantity,
                           const ScheduleGrid& grid)
    : CanvasView({}, {600, 340}), bindings_(bindings), schedule_(schedule), quantity_(quantity), grid_(grid) {
    setDrawing([this](const Canvas& canvas) { draw(canvas); });
    // Without tracking, Qt sends move events only while a button is down, and the tool tip and
    // cursor would not follow a hovering mouse.
    setMouseTracking(true);
    bindings.watch(this, [this] { update(); });
}

void ScheduleView::draw(const Canvas& canvas) const {
    Shema shown = schedule_;
    // During a drag the axis keeps the top it had at the press. An automatic top could otherwise
    // rescale with the dragged level, so that the same pointer position would mean another level.
    // Only the copy is changed; the schedule keeps its own setting.
    if (grip_) {
        shown.MaxEVärdeAuto = false;
        shown.MaxEVärde = grip_->axisTop;
    }
    // The graph lies on a light orange panel, its axes named by their labels alone.
    canvas.inPixels().box(canvas.area(), {QColor(255, 192, 128)});
    plot_ = drawScheduleGraph(canvas, shown, {}, false).mapping();
}

const Mapping& ScheduleView::plot() const {
    // The schedule or the size may have changed since the last paint.
    QImage nowhere(1, 1, QImage::Format_RGB32);
    // Only the mapping is wanted, so the graph is laid out for the widget's real rectangle but
    // painted into a single pixel. Each call draws the whole graph and overwrites plot_, to which
    // the returned reference points.
    QPainter painter(&nowhere);
    draw({painter, rect()});
    return plot_;
}

SchedulePoint ScheduleView::pointAt(QPointF position) const {
    const QPointF value = plot().toUser(position);
    return {static_cast<float>(value.x()), static_cast<float>(value.y())};
}

std::optional<int> ScheduleView::switchNear(QPointF position) const {
    const Mapping& mapping = plot();
    std::optional<int> nearest;
    double distance = reach;
    // Only the horizontal distance counts, so a switch is caught at any height. The search starts
    // at 1, so point 0 is never caught. Exactly 6 pixels still counts, and of two equally near
    // switches the later one wins.
    for (int index = 1; index <= schedule_.Ntal(); ++index) {
        const double away =
            std::abs(mapping.toPixels(QPointF(schedule_.Mat[index].time, 0)).x() - position.x());
        if (away > distance) continue;
        distance = away;
        nearest = index;
    }
    return nearest;
}

void ScheduleView::mousePressEvent(QMouseEvent* event) {
    // How to draw, for a second
    if (event->button() == Qt::RightButton)
        QToolTip::showText(event->globalPosition().toPoint(), Strings(2318), this, {}, 1000);
    if (!editable) return;
    // The margin lets a switch on the very edge of the plot be caught from just outside it.
    const bool onPlot = plot().area().adjusted(-reach, -reach, reach, reach).contains(event->position());
    if (event->button() == Qt::LeftButton && onPlot) bindings_.edit(this, [&] { press(event->position()); });
}

void ScheduleView::press(QPointF position) {
    const SchedulePoint at = pointAt(position);
    // The top left corner of the plot lies at the top of the axis, so this reads the top in use,
    // automatic or not, before the tool changes anything.
    const float axisTop = pointAt(plot().area().topLeft()).level;
    const std::optional<int> near = switchNear(position);
    switch (tool) {
        case ScheduleTool::Move:
            // Near a switch the grip moves its time; elsewhere it takes the point in force at that
            // time and moves its level.
            grip_ = Grip{near.value_or(pointInForce(schedule_, at.time)), near.has_value(), axisTop};
            break;
        case ScheduleTool::Add: {
            float time = at.time;
            const float snapped = Limit_X(time, 0, minutesPerDay - 1, grid_.TimeGridStep);
            // The new point is held by its level, not its time, so dragging on after the press
            // sets how high it is.
            grip_ = Grip{insertChange(schedule_, {snapped, levelOnGrid(at.level, axisTop)}), false, axisTop};
            break;
        }
        case ScheduleTool::Remove:
            removePoint(schedule_, near.value_or(pointInForce(schedule_, at.time)));
            break;
    }
}

void ScheduleView::mouseMoveEvent(QMouseEvent* event) {
    if (grip_)
        bindings_.edit(this, [&] { drag(event->position()); });
    else
        describe(event->position());
}

void ScheduleView::drag(QPointF position) {
    const SchedulePoint at = pointAt(position);
    std::vector<SchedulePoint>& points = schedule_.Mat;
    const int point = grip_->point;
    // The schedule may have fewer points than when the grip was taken; a grip past the last one
    // does nothing.
    if (point > schedule_.Ntal()) return;
    float time = at.time;
    // The neighbours' times are the bounds, which keeps the points in order. Only a switch found
    // by switchNear moves in time, so the index is at least 1 and point - 1 exists.
    if (grip_->movesTime)
        points[point].time =
            Limit_X(time, points[point - 1].time, points[point + 1].time, grid_.TimeGridStep);
    else
        setLevel(schedule_, point, levelOnGrid(at.level, grip_->axisTop));
}

float ScheduleView::levelOnGrid(float level, float axisTop) const {
    // The grid step is in per cent of the axis top: under a top of 200, a step of 10 is 20 units.
    // allowedLevel comes last, so the schedule's own limits override the grid.
    float share = divideOr(level * 100, axisTop);
    return allowedLevel(schedule_, Limit_Y(share, grid_.LevelGridStep) / 100 * axisTop);
}

void ScheduleView::describe(QPointF position) {
    // A graph that only shows tells nothing of what lies under the pointer either.
    if (!editable) return unsetCursor();
    const std::optional<int> near = switchNear(position);
    const int point = near.value_or(pointInForce(schedule_, pointAt(position).time));
    const SchedulePoint &start = schedule_.Mat[point], &end = schedule_.Mat[point + 1];
    const QString level = levelText(schedule_, quantity_, start.level);
    if (near)
        setToolTip(Strings(2335) + Klockslag(start.time) + Strings(2336) + level);  // At …, changes to …
    else
        setToolTip(Strings(2333) + Klockslag(start.time) + Strings(2334) + Klockslag(end.time) + ": " +
                   level);  // From … to …

    // The cursor shows which way a drag would go, by the same test that press uses to choose the
    // grip.
    const Qt::CursorShape moving = near ? Qt::SizeHorCursor : Qt::SizeVerCursor;
    setCursor(tool == ScheduleTool::Move  ? moving
              : tool == ScheduleTool::Add ? Qt::CrossCursor
                                          : Qt::PointingHandCursor);
}

void ScheduleView::mouseReleaseEvent(QMouseEvent*) {
    grip_.reset();
    // Repainting without the grip gives the axis back to the schedule's own top.
    update();
}
