#pragma once

#include "ui/kit/canvas_view.h"

/// A bar chart that writes each bar's sum above it, and names the piece under the pointer.
/// The small picture of a bar's fill that the hover box shows beside its figures: the bar's ground, its
/// hatching drawn in a paler shade of the ground (black on other grounds).
QImage barSwatch(const Fill& fill);

class BarView : public ChartView {
public:
    using Wording = std::function<QString(double)>;

    BarView();

    /// `unit` follows the value under the pointer; without `hover` nothing is shown there.
    void showBars(Chart chart, const Wording& sumText, const QString& unit, bool hover);
    /// What the pointer is told at this place; empty for nothing.
    QString tipAt(QPointF position) const;

    std::function<void(int category, QPoint globalPosition)> onBarClicked;
    std::function<void()> onRightClick;  ///< any button but the left one

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString unit_;
    bool hover_ = false;
};
