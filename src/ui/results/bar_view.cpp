#include "ui/results/bar_view.h"

#include <QMouseEvent>
#include <QTextDocument>
#include <QToolTip>

#include "core/number_format.h"

namespace {

struct Bar {
    double width = 0;
    double top = 0;
    double sum = 0;
};

/// The whole bars, by their middle.
std::map<double, Bar> barsOf(const Chart& chart) {
    std::map<double, Bar> bars;
    for (const BarPiece& piece : barPieces(chart)) {
        Bar& bar = bars[(piece.left + piece.right) / 2];
        bar = {piece.right - piece.left, std::max(bar.top, piece.to), bar.sum + piece.to - piece.from};
    }
    return bars;
}

void drawSums(const Canvas& plot, const Chart& chart, const BarView::Wording& sumText) {
    const Canvas pixels = plot.inPixels();
    const TextStyle style{.colour = colours::text, .align = Qt::AlignHCenter | Qt::AlignBottom};
    for (const auto& [middle, bar] : barsOf(chart)) {
        const QPointF top = plot.mapping().toPixels(QPointF(middle, bar.top));
        const QString text = sumText(bar.sum);
        const bool fits = plot.textSize(text, style).width() <= bar.width * 1.1;
        if (fits && plot.area().adjusted(0, -1, 0, 1).contains(top)) pixels.text(top, text, style, {0, -2});
    }
}

}  // namespace

BarView::BarView() : ChartView({520, 360}) { setMouseTracking(true); }

void BarView::showBars(Chart bars, const Wording& sumText, const QString& unit, bool hover) {
    setChart(std::move(bars));
    setOverlay([this, sumText](const Canvas& plot) { drawSums(plot, chart(), sumText); });
    unit_ = unit;
    hover_ = hover;
}

QString BarView::tipAt(QPointF position) const {
    const std::optional<BarPiece> piece = hover_ ? barAt(position) : std::nullopt;
    if (!piece) return {};
    const QString value = SignificantText(static_cast<float>(piece->to - piece->from), 5) + ' ' + unit_;
    return QStringList{chart().categories[piece->category], chart().bars[piece->series].name, value}
        .join('\n')
        .trimmed();
}

void BarView::mouseMoveEvent(QMouseEvent* event) {
    const QString tip = tipAt(event->position());
    QToolTip::showText(event->globalPosition().toPoint(), tip.isEmpty() ? tip : Qt::convertFromPlainText(tip),
                       this);
}

void BarView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton && onRightClick) return onRightClick();
    if (event->button() != Qt::LeftButton || !onBarClicked) return;
    if (const auto piece = barAt(event->position()))
        onBarClicked(piece->category, event->globalPosition().toPoint());
}
