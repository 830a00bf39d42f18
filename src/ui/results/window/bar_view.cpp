#include "ui/results/window/bar_view.h"

#include <QBuffer>
#include <QMouseEvent>
#include <QToolTip>

#include "core/number_format.h"
#include "printing/canvas/canvas.h"
#include "printing/charts/draw_chart.h"

QImage barSwatch(const Fill& fill) {
    const auto lines = [](const QColor& ground) -> QColor {
        if (ground == QColor(255, 128, 128)) return {255, 144, 144};  // light red
        if (ground == QColor(128, 255, 128)) return {160, 255, 160};  // light green
        if (ground == QColor(128, 128, 255)) return {144, 144, 255};  // light blue
        return Qt::black;
    };
    const Fill swatch{fill.colour, fill.hatch, lines(fill.colour), 5, 2};
    return renderImage([&](const Canvas& canvas) { canvas.box({0, 0, 24, 24}, swatch); }, {24, 24}, 1);
}

namespace {

/// The swatch as an image that a rich text can hold.
QString imageTag(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return "<img src=\"data:image/png;base64," + QString::fromLatin1(png.toBase64()) + "\">";
}

}  // namespace

BarView::BarView() : ChartView({520, 360}) { setMouseTracking(true); }

void BarView::showBars(Chart bars, const Wording& sumText, const QString& unit, bool hover) {
    setChart(std::move(bars));
    setOverlay([this, sumText](const Canvas& plot) { drawBarSums(plot, chart(), sumText); });
    unit_ = unit;
    hover_ = hover;
}

QString BarView::tipAt(QPointF position) const {
    // Only while the user wants it, and where the chart has room for it: over 5000 twips each way.
    constexpr double smallest = 5000.0 / 15;
    const bool room = width() > smallest && height() > smallest;
    const std::optional<BarPiece> piece = hover_ && room ? barAt(position) : std::nullopt;
    if (!piece) return {};
    // The series and the bar's figure, cut to six decimals. The figures are single precision: taken as that
    // shows them, lighting of 23.36 kWh/m² reads 23.36, not 23.359998.
    const double held = QString::number(piece->to - piece->from, 'g', 7).toDouble();
    const double figure = std::floor(held * 1e6 + 1e-9 * std::abs(held)) / 1e6;
    return QStringList{chart().bars[piece->series].name, numberText(figure) + ' ' + unit_}.join('\n');
}

void BarView::mouseMoveEvent(QMouseEvent* event) {
    const QString tip = tipAt(event->position());
    QString shown;
    if (const auto piece = tip.isEmpty() ? std::nullopt : barAt(event->position()))
        shown = "<table><tr><td valign=\"middle\">" + imageTag(barSwatch(chart().bars[piece->series].fill)) +
                "</td><td>" + tip.toHtmlEscaped().replace('\n', "<br>") + "</td></tr></table>";
    QToolTip::showText(event->globalPosition().toPoint(), shown, this);
}

void BarView::mousePressEvent(QMouseEvent* event) {
    // Any button but the left one asks for the chart's options.
    if (event->button() != Qt::LeftButton && onRightClick) onRightClick();
}

void BarView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !onBarClicked) return;
    if (const auto piece = barAt(event->position()))
        onBarClicked(piece->category, event->globalPosition().toPoint());
}
