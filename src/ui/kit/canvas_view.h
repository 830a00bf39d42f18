#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "printing/canvas/canvas.h"
#include "printing/charts/chart.h"

class Bindings;

/// Shows a drawing on white. The drawing is made anew at every paint, so it is sharp at any size.
class CanvasView : public QWidget {
public:
    explicit CanvasView(Drawing drawing = {}, QSize preferred = {420, 280});

    void setDrawing(Drawing drawing);
    const Drawing& drawing() const { return drawing_; }
    /// Puts the picture on the clipboard as an image; an empty picture leaves the clipboard empty.
    void copyToClipboard() const;
    /// Shows the clipboard's image in place of the drawing until a drawing is set anew. A chart takes none.
    virtual void pasteFromClipboard();
    /// The one-pixel frame round the picture; light grey unless a picture asks for another.
    void setFrameColour(QColor colour) { frame_ = colour; }
    QSize sizeHint() const override { return preferred_; }
    QSize minimumSizeHint() const override { return preferred_ / 2; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Drawing drawing_;
    QImage pasted_;
    QSize preferred_;
    QColor frame_;
};

/// Shows a chart. For the mouse, derive from it and ask `valueAt` or `barAt`.
class ChartView : public CanvasView {
public:
    explicit ChartView(QSize preferred = {420, 280});

    void setChart(Chart chart);
    const Chart& chart() const { return chart_; }
    /// Further marks, drawn on the plot in the chart's own values.
    void setOverlay(Drawing overlay);
    void pasteFromClipboard() override {}

    /// Between the widget's pixels and the chart's values, at the widget's present size.
    const Mapping& plot() const;
    QPointF valueAt(QPointF position) const { return plot().toUser(position); }
    std::optional<BarPiece> barAt(QPointF position) const;

private:
    Chart chart_;
    Drawing overlay_;
    mutable Mapping plot_;
    mutable QSize plotFor_;  ///< the widget size that `plot_` holds for
};

/// Views that follow a draft.
CanvasView* boundDrawing(Bindings& bindings, Drawing drawing, QSize preferred = {420, 280});
ChartView* boundChart(Bindings& bindings, std::function<Chart()> chart, QSize preferred = {420, 280});
