#include "printing/results/balance_charts.h"

#include <algorithm>

#include "core/calendar.h"
#include "core/texts.h"

namespace {

// Hatch A falls to the right, hatch B rises.
constexpr Hatch hatchA = Hatch::Falling, hatchB = Hatch::Rising;

const QColor red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255), yellow(255, 255, 0), cyan(0, 255, 255),
    brown(128, 64, 64), silver(192, 192, 192), grey(128, 128, 128), orange(192, 64, 0), white(255, 255, 255),
    black(0, 0, 0);

Fill filled(const QColor& colour, Hatch hatch = Hatch::None) {
    return {.colour = colour, .hatch = hatch, .hatchColour = Qt::black, .spacing = 5};
}

/// The balance views write their legend, the category axis' title and every axis label at 10 pt.
constexpr double balanceTextSize = 10;

/// The axes are titled in the balance views' own words, the same in every language. Those of the year's
/// bars and terms carry no value title: the table beside the chart gives the unit.
Chart stackedChart(const QString& valueTitle = {}) {
    Chart chart;
    chart.y.title = valueTitle;
    chart.legend = false;
    chart.textSize = balanceTextSize;
    return chart;
}

/// Every bar is edged in its pattern's colour, black.
void edgeInBlack(Chart& chart) {
    for (BarSeries& series : chart.bars) series.edge.colour = Qt::black;
}

}  // namespace

Fill balanceFill(BalanceRow series) {
    using enum BalanceRow;
    switch (series) {
        case DrainedWater: return filled(cyan);
        case TapWater: return filled(red);
        case Lighting: return filled(green);
        case Equipment: return filled(green, hatchB);
        case Fans: return filled(green, hatchA);
        case Persons: return filled(brown);
        case Sun: return filled(yellow);
        case HeatingBattery: return filled(red, hatchB);
        case Radiators: return filled(red, hatchA);
        case CoolingBattery: return filled(blue, hatchA);
        case WaterCooling: return filled(blue, hatchB);
        case FreeCooling: return filled(blue);
        case Walls: return filled(silver, hatchA);
        case Windows: return filled(silver, hatchB);
        case Doors: return filled(silver);
        case Roof: return filled(grey);
        case Base: return filled(orange);
        case Ventilation: return filled(white, hatchA);
        case Leakage: return filled(white, hatchB);
        case DrainLosses: return filled(cyan);
        case Storage: return filled(black);
    }
    return {};
}

Chart balanceChart(std::span<const BalanceBar> bars) {
    Chart chart = stackedChart();
    for (const BalanceBar& bar : bars) chart.categories << bar.name;
    for (BalanceRow series : balanceSeries) {
        BarSeries& added = chart.bars.emplace_back(BarSeries{balanceLabel(series), {}, balanceFill(series)});
        for (const BalanceBar& bar : bars) added.values << bar[series];
    }
    edgeInBlack(chart);
    return chart;
}

namespace {

struct TermLook {
    QColor colour;
    Hatch hatch;
};

Chart monthTermsChart(const MonthTerms& terms, std::span<const TermLook> looks) {
    Chart chart = stackedChart();
    chart.legend = true;
    for (int month = 1; month <= 12; ++month) chart.categories << swedishShortMonthName(month);
    for (std::size_t i = 0; i < terms.labels.size(); ++i) {
        BarSeries& series =
            chart.bars.emplace_back(BarSeries{terms.labels[i], {}, filled(looks[i].colour, looks[i].hatch)});
        for (float value : terms.values[i]) series.values << value;
    }
    edgeInBlack(chart);
    return chart;
}

}  // namespace

Chart monthBalanceTermsChart(const MonthBalanceTerms& terms) {
    // Patterns 12 (vertical lines) and 4 (a sparse dot grid) of the transmission through doors and roof.
    static const TermLook looks[] = {{red, hatchA},
                                     {red, hatchB},
                                     {yellow, Hatch::None},
                                     {brown, Hatch::None},
                                     {green, hatchA},
                                     {green, hatchB},
                                     {green, Hatch::None},
                                     {blue, hatchA},
                                     {blue, hatchB},
                                     {blue, Hatch::None},
                                     {silver, hatchA},
                                     {silver, hatchB},
                                     {silver, Hatch::Vertical},
                                     {silver, Hatch::Dots},
                                     {silver, Hatch::None},
                                     {white, hatchA},
                                     {white, hatchB},
                                     {black, Hatch::None}};
    return monthTermsChart(terms, looks);
}

Chart monthTermEnergiesChart(const MonthTerms& terms) {
    // Every series is patterned; six of them are given other colours afterwards.
    static const TermLook looks[] = {{red, Hatch::Grid},
                                     {QColor(255, 192, 192), hatchB},
                                     {green, Hatch::None},
                                     {QColor(128, 64, 0), Hatch::None},
                                     {QColor(255, 128, 0), Hatch::Vertical},
                                     {yellow, Hatch::Crossed},
                                     {blue, Hatch::Grid},
                                     {blue, Hatch::Grid},
                                     {blue, Hatch::Grid},
                                     {silver, Hatch::Grid},
                                     {silver, Hatch::Grid},
                                     {silver, Hatch::Grid},
                                     {silver, Hatch::Grid},
                                     {silver, Hatch::Grid},
                                     {white, Hatch::Grid},
                                     {white, Hatch::Grid}};
    Chart chart = monthTermsChart(terms, looks);
    chart.bars[1].fill.hatchColour = QColor(192, 0, 0);
    return chart;
}

Fill daySeriesFill(int series) {
    static const Fill fills[daySeriesCount] = {filled(QColor(192, 0, 0)),
                                               filled(QColor(255, 128, 0)),
                                               filled(yellow),
                                               filled(brown),
                                               filled(green, hatchA),
                                               filled(green, hatchB),
                                               filled(green),
                                               filled(cyan),
                                               filled(QColor(128, 128, 255)),
                                               filled(blue),
                                               filled(silver, hatchA),
                                               filled(silver, hatchB),
                                               filled(silver, Hatch::Vertical),
                                               filled(silver, Hatch::Dots),
                                               filled(silver),
                                               filled(white, hatchA),
                                               filled(white, hatchB),
                                               filled(black),
                                               filled(QColor(255, 0, 255))};
    return series >= 1 && series <= daySeriesCount ? fills[series - 1] : Fill{};
}

Chart dailyBalanceChart(const std::vector<DayBars>& days, DayUnit unit) {
    Chart chart = stackedChart(unit == DayUnit::PerArea ? "Effekt [W/m²]" : "Effekt [kW]");
    chart.legend = true;
    for (std::size_t day = 1; day <= days.size(); ++day) chart.categories << QString();
    for (int series = 1; series <= daySeriesCount; ++series) {
        BarSeries& added =
            chart.bars.emplace_back(BarSeries{daySeriesLabel(series), {}, daySeriesFill(series)});
        // A bar a pixel or two wide shows no hatch: the hatched terms are told apart by their shade instead.
        if (added.fill.hatch != Hatch::None)
            added.fill = filled(added.fill.colour.darker(added.fill.hatch == hatchA            ? 120
                                                         : added.fill.hatch == hatchB          ? 150
                                                         : added.fill.hatch == Hatch::Vertical ? 135
                                                                                               : 175));
        for (const DayBars& day : days) added.values << day[series];
    }
    for (BarSeries& bars : chart.bars) bars.edge = noStroke;  // 365 bars side by side leave no room for edges
    return chart;
}

// The temperature chart's fill styles: 4 rises to the right, 5 falls.
constexpr Hatch style4 = Hatch::Rising, style5 = Hatch::Falling;

Fill temperatureFill(int column) {
    static const Fill fills[temperatureColumns] = {
        filled(cyan),           filled(red),
        filled(green),          filled(green, style5),
        filled(green, style4),  filled(brown),
        filled(yellow),         filled(red, style5),
        filled(red, style4),    filled(blue, style4),
        filled(blue, style5),   filled(blue),
        filled(silver, style4), filled(silver, style5),
        filled(silver),         filled(grey),
        filled(orange),         filled(white, style4),
        filled(white, style5),  filled(cyan),
        filled(black),          filled(QColor(255, 192, 255), style5)};
    return column >= 1 && column <= temperatureColumns ? fills[column - 1] : Fill{};
}

Fill temperatureSwatch(int column) {
    // The free cooling's bar is plain blue; its swatch carries the rising hatch all the same.
    constexpr int freeCooling = 12;
    return column == freeCooling ? filled(blue, style4) : temperatureFill(column);
}

Chart temperatureBalanceChart(const TemperatureBalance& balance, BalanceSort sort) {
    Chart chart = stackedChart(sortText(sort));
    // Each bar is named by its temperature, "-20C", "-19.5C" and on; under the plot stand as many as fit.
    for (int c = balance.from; c <= balance.to; ++c) chart.categories << QString::number(c / 2.0) + u'C';
    chart.spacedCategories = true;
    for (int column = 1; column <= temperatureColumns; ++column) {
        BarSeries& added =
            chart.bars.emplace_back(BarSeries{temperatureSeriesLabel(column), {}, temperatureFill(column)});
        for (const auto& row : balance.rows) added.values << row[column];
    }
    for (BarSeries& bars : chart.bars) bars.edge = {Qt::black, 0.3};
    return chart;
}

Fill detailedDayFill(int series) {
    static const QColor colours[15] = {red,
                                       blue,
                                       green,
                                       yellow,
                                       brown,
                                       silver,
                                       black,
                                       QColor(255, 192, 192),
                                       cyan,
                                       QColor(192, 255, 192),
                                       QColor(255, 0, 255),
                                       QColor(128, 0, 0),
                                       QColor(0, 0, 128),
                                       QColor(0, 128, 0),
                                       white};
    if (series >= 1 && series <= 15) return filled(colours[series - 1]);
    // Series 16..29 repeat the colours but that of series 7, hatched.
    if (series >= 16 && series <= 21) return filled(colours[series - 16], hatchA);
    if (series >= 22 && series <= 29) return filled(colours[series - 15], hatchA);
    return filled(black);
}

Chart detailedDayChart(const DetailedDaySeries& series) {
    Chart chart;
    chart.textSize = balanceTextSize;
    chart.y.title = "[-]";
    // Only so many names fit under the bars; the others stay blank.
    const auto stride = std::max<qsizetype>(1, (series.categories.size() + 11) / 12);
    for (qsizetype i = 0; i < series.categories.size(); ++i)
        // Kept on one line: a name wider than its bar would otherwise break at its blank and its decimal
        // sign.
        chart.categories << (i % stride == 0 ? QString(series.categories[i])
                                                   .replace(' ', QChar::Nbsp)
                                                   .replace(',', QString(",") + QChar(0x2060))
                                                   .replace('.', QString(".") + QChar(0x2060))
                                             : QString());
    for (std::size_t s = 0; s < series.names.size(); ++s) {
        const int number = static_cast<int>(s) + 1;
        BarSeries& added = chart.bars.emplace_back(BarSeries{series.names[s], {}, detailedDayFill(number)});
        added.stack = number;  // side by side
        for (float value : series.values[s]) added.values << value;
    }
    for (BarSeries& bars : chart.bars) bars.edge = noStroke;  // too many bars stand side by side for edges
    return chart;
}

void drawSwatch(const Canvas& canvas, const QRectF& box, const Fill& fill) {
    // The box in its colour, framed at width 2; a hatch is five black diagonals 50 apart in a box counted
    // 0..100 each way, of which three cross it.
    const Stroke pen{Qt::black, 2};
    canvas.box(box, {.colour = fill.colour}, pen);
    if (fill.hatch != Hatch::Falling && fill.hatch != Hatch::Rising) return;
    const auto at = [&](double x, double y) {
        return QPointF(box.left() + box.width() * x / 100, box.top() + box.height() * y / 100);
    };
    const bool falling = fill.hatch == Hatch::Falling;
    for (int i = -100; i <= 100; i += 50) {
        const double from = std::max(0, i), to = std::min(100, i + 100);
        if (to <= from) continue;  // a corner only
        if (falling)
            canvas.line(at(from, from - i), at(to, to - i), pen);
        else
            canvas.line(at(from, 100 - (from - i)), at(to, 100 - (to - i)), pen);
    }
}
