/*
 * Paints a stored drawing function anew at every paint, or a pasted image in its place until a
 * drawing is set. A chart view installs its own function, which draws the chart and then the
 * overlay, and notes the pixel-to-value mapping that the mouse lookups read. The two functions at
 * the end register a view with the bindings, so that each refresh repaints it or gives it a new
 * chart.
 */
#include "ui/kit/canvas_view.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

#include "platform/error.h"
#include "printing/charts/draw_chart.h"
#include "ui/kit/bindings.h"

CanvasView::CanvasView(Drawing drawing, QSize preferred)
    : drawing_(std::move(drawing)), preferred_(preferred) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Copy arrives as a key press, which needs the focus; a click gives it, while Tab passes the
    // picture by.
    setFocusPolicy(Qt::ClickFocus);
}

void CanvasView::setDrawing(Drawing drawing) {
    drawing_ = std::move(drawing);
    pasted_ = {};
    update();
}

void CanvasView::copyToClipboard() const {
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    if (!pasted_.isNull())
        clipboard->setImage(pasted_);
    else if (drawing_)
        clipboard->setImage(renderImage(drawing_, size()));
}

void CanvasView::pasteFromClipboard() {
    // Without an image on the clipboard this is null, and the drawing shows again.
    pasted_ = QApplication::clipboard()->image();
    update();
}

void CanvasView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const Canvas canvas(painter, rect());
    try {
        if (!pasted_.isNull())
            painter.drawImage(0, 0, pasted_);
        else if (drawing_)
            drawing_(canvas);
    } catch (const Error& error) {
        // No box can be shown while painting.
        qWarning("Drawing failed: %s", error.what());
        canvas.paragraph(rect(), error.message(), {.colour = colours::heat, .align = Qt::AlignCenter});
    }
    // The frame as four one-pixel strips: the pixels of a stroked rectangle, without the outline filler
    // that a stroked one goes through, which cost as much as a chart's bars.
    const int w = width(), h = height(), side = std::max(0, h - 2);
    // At 420 by 280 the side strips run 278 pixels from y = 1, so no corner is painted twice.
    for (const QRect& strip :
         {QRect(0, 0, w, 1), QRect(0, h - 1, w, 1), QRect(0, 1, 1, side), QRect(w - 1, 1, 1, side)})
        painter.fillRect(strip, frame_.isValid() ? frame_ : colours::grid);
}

void CanvasView::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) return copyToClipboard();
    QWidget::keyPressEvent(event);
}

ChartView::ChartView(QSize preferred) : CanvasView({}, preferred) {
    setDrawing([this](const Canvas& canvas) {
        const Canvas plot = drawChart(canvas, chart_);
        if (overlay_) overlay_(plot);
        // A run on a canvas of another area must not replace the mapping for the widget's own
        // pixels.
        if (canvas.area() != QRectF(rect())) return;
        plot_ = plot.mapping();
        plotFor_ = size();
    });
}

void ChartView::setChart(Chart chart) {
    chart_ = std::move(chart);
    // A default QSize is -1 by -1, which no widget has, so the next `plot()` must draw again.
    plotFor_ = {};
    update();
}

void ChartView::setOverlay(Drawing overlay) {
    overlay_ = std::move(overlay);
    update();
}

const Mapping& ChartView::plot() const {
    // Before the first paint, or after a new chart or size, drawing into a discarded image fills
    // `plot_`.
    if (plotFor_ != size() && !size().isEmpty()) renderImage(drawing(), size(), 1);
    return plot_;
}

std::optional<BarPiece> ChartView::barAt(QPointF position) const {
    return plot().area().contains(position) ? ::barAt(chart_, valueAt(position)) : std::nullopt;
}

CanvasView* boundDrawing(Bindings& bindings, Drawing drawing, QSize preferred) {
    auto* view = new CanvasView(std::move(drawing), preferred);
    bindings.watch(view, [view] { view->update(); });
    return view;
}

ChartView* boundChart(Bindings& bindings, std::function<Chart()> chart, QSize preferred) {
    auto* view = new ChartView(preferred);
    // The chart is computed at each refresh, not at each paint.
    bindings.watch(view, [view, chart = std::move(chart)] { view->setChart(chart()); });
    return view;
}
