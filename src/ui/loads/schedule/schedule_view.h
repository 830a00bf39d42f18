#pragma once

#include <optional>

#include "project/hvac/schedule_editing.h"
#include "ui/kit/canvas_view.h"
#include "ui/loads/schedule/schedule_fields.h"

enum class ScheduleTool { Move, Add, Remove };

/// The graph of a schedule, on which the user drags levels and switches, and adds and removes switches.
class ScheduleView : public CanvasView {
public:
    ScheduleView(Bindings& bindings, Shema& schedule, const LevelQuantity& quantity,
                 const ScheduleGrid& grid);

    /// Where a time and a level lie in the widget.
    QPointF positionOf(SchedulePoint point) const {
        return plot().toPixels(QPointF(point.time, point.level));
    }

    ScheduleTool tool = ScheduleTool::Move;
    bool editable = true;  ///< otherwise the graph only shows the schedule

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Grip {
        int point = 0;
        bool movesTime = false;  ///< otherwise the level
        float axisTop = 0;       ///< stays while the mouse is down, or the graph would slide away under it
    };

    void draw(const Canvas& canvas) const;
    const Mapping& plot() const;
    SchedulePoint pointAt(QPointF position) const;
    std::optional<int> switchNear(QPointF position) const;
    void press(QPointF position);
    void drag(QPointF position);
    void describe(QPointF position);
    /// A level that the mouse points at, in steps of the axis.
    float levelOnGrid(float level, float axisTop) const;

    Bindings& bindings_;
    Shema& schedule_;
    LevelQuantity quantity_;
    const ScheduleGrid& grid_;
    std::optional<Grip> grip_;
    mutable Mapping plot_;
};
