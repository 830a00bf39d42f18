/*
 * Shows a bar chart with its sums drawn over it, names the piece under the mouse in a tooltip and
 * passes clicks on to the callbacks its owner has set.
 */
#include "ui/results/bar_view.h"

#include <QMouseEvent>
#include <QTextDocument>
#include <QToolTip>

#include "core/number_format.h"
#include "printing/charts/draw_chart.h"

// Without tracking, moves would arrive only while a button is held, and no tip would show on
// hover.
BarView::BarView() : ChartView({520, 360}) { setMouseTracking(true); }

void BarView::showBars(Chart bars, const Wording& sumText, const QString& unit, bool hover) {
    setChart(std::move(bars));
    setOverlay([this, sumText](const Canvas& plot) { drawBarSums(plot, chart(), sumText); });
    unit_ = unit;
    hover_ = hover;
}

QString BarView::tipAt(QPointF position) const {
    const std::optional<BarPiece> piece = hover_ ? barAt(position) : std::nullopt;
    if (!piece) return {};
    // A piece's value is its length, not its top: from 20 to 50 gives 30.
    const QString value = SignificantText(static_cast<float>(piece->to - piece->from), 5) + ' ' + unit_;
    return QStringList{chart().categories[piece->category], chart().bars[piece->series].name, value}
        .join('\n')
        .trimmed();
}

void BarView::mouseMoveEvent(QMouseEvent* event) {
    const QString tip = tipAt(event->position());
    // An empty tip hides the last one. The conversion keeps signs such as < in a name from being
    // read as markup.
    QToolTip::showText(event->globalPosition().toPoint(), tip.isEmpty() ? tip : Qt::convertFromPlainText(tip),
                       this);
}

void BarView::mouseReleaseEvent(QMouseEvent* event) {
    // A right click counts anywhere in the view, a left click only on a bar.
    if (event->button() == Qt::RightButton && onRightClick) return onRightClick();
    if (event->button() != Qt::LeftButton || !onBarClicked) return;
    if (const auto piece = barAt(event->position()))
        onBarClicked(piece->category, event->globalPosition().toPoint());
}
