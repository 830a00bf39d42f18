/*
 * Draws a power of each supply unit against outdoor-temperature classes of half a degree, as
 * stacked bars or as curves. classRange turns the typed temperatures into classes, energyCurveAxes
 * scans them for the highest value and picks a round axis top from scaleRows, and DrawCurve draws
 * grid, axes, units and finally the cross-hair on that scale. Values come from DayPower by way of
 * power and are converted by GetV from kW to the chosen unit. No axes are kept between calls, so
 * DrawReadout must be given those of the chart it draws on.
 */
#include "printing/supply/energy_curves.h"

#include "core/number_format.h"
#include "core/rounding.h"
#include "project/project.h"
#include "results/heat_production.h"

namespace {

int nearest(double value) { return static_cast<int>(std::nearbyint(value)); }

const std::vector<PrimärEnergiUnits>& unitsOf(const Run& run) { return run.inputs->HeatingSystem.units; }

// The smaller of the two list sizes, so that a place from 1 to this count is valid both in the
// inputs and in the results.
int unitCount(const Run& run) {
    return static_cast<int>(std::min(unitsOf(run).size(), run.supply.units.size()));
}

bool isSolar(const Run& run, int place) { return unitsOf(run)[place - 1].isSolarCells(); }

/// A stored value; classes beyond the table hold nothing.
float power(const Run& run, const EnergyCurveChoice& choice, int place, int quantity, int c) {
    // The callers do ask for such classes: DrawCurve goes one class past each end of the range,
    // and typed limits can reach class 2000.
    if (!TempClasses::contains(c)) return 0;
    return DayPower(run, place, quantity, choice.dayPart, choice.consumer, c);
}

QColor unitColour(int place) {
    static const QColor colours[]{Qt::black, Qt::red, Qt::green, Qt::blue, Qt::magenta, Qt::yellow};
    // Places count from 1; the seventh unit and later ones share the sixth colour.
    return colours[std::clamp(place, 1, 6) - 1];
}

struct ScaleRow {
    float below;
    float top;
    float step;
    const char* format;
};
// The rows must stay in ascending order, since the first whose `below` exceeds the highest value
// is taken. `below` lies 1 % over `top`, so a value just past a round top keeps it: 2.01 still
// gives 2, while 2.1 gives 5.
constexpr ScaleRow scaleRows[]{
    {0.0101f, 0.01f, 0.001f, "0.000"},
    {0.101f, 0.1f, 0.01f, "0.00"},
    {0.202f, 0.2f, 0.1f, "0.0"},
    {0.505f, 0.5f, 0.1f, "0.0"},
    {1.01f, 1, 0.1f, "0.0"},
    {2.02f, 2, 1, "0"},
    {5.05f, 5, 1, "0"},
    {10.1f, 10, 1, "0"},
    {20.2f, 20, 10, "0"},
    {50.5f, 50, 10, "0"},
    {101, 100, 10, "0"},
    {202, 200, 100, "0"},
    {505, 500, 100, "0"},
    {1010, 1000, 100, "0"},
    {2020, 2000, 1000, "0"},
    {5050, 5000, 1000, "0"},
    {10100, 10000, 1000, "0"},
    {20200, 20000, 10000, "0 000"},
    {50500, 50000, 10000, "0 000"},
    {101000, 100000, 10000, "0 000"},
    {202000, 200000, 100000, "0 000"},
    {505000, 500000, 100000, "0 000"},
};

struct Range2 {
    float min, max, width, direction;
};

/// Typed temperatures beyond these would leave whole classes behind in single precision.
constexpr double typedLimit = 1000;

// Two classes to a degree: -30 to 30 °C becomes -60 to 60, width 120, direction 1. Equal limits
// are opened by one class, 20 to 20 °C giving 40 to 41, so that the chart never has zero width.
Range2 classRange(const EnergyCurveChoice& choice) {
    float max = static_cast<float>(2 * std::clamp(choice.maxTemp, -typedLimit, typedLimit));
    const float min = static_cast<float>(2 * std::clamp(choice.minTemp, -typedLimit, typedLimit));
    float width = std::abs(max - min);
    if (width < 0.1f) {
        max += 1;
        width = std::abs(max - min);
    }
    return {min, max, width, max > min ? 1.0f : -1.0f};
}

}  // namespace

// Leaves a tenth of the chart free on each side for labels: classes -60 to 60 with a top of 100
// give -72 to 72 across and -10 to 110 up.
Scale EnergyCurveAxes::scale() const {
    const float width = std::abs(MaxClassToDraw - MinClassToDraw);
    return {.left = MinClassToDraw - 0.1 * width,
            .right = MaxClassToDraw + 0.1 * width,
            .top = 1.1 * AxisTop,
            .bottom = -0.1 * AxisTop};
}

float GetV(const Run& run, const EnergyCurveChoice& choice, float v) {
    if (choice.dayPart < 0 || choice.dayPart > 2) return 0;
    const float area = run.inputs->building.Bv_Totalyta;
    // Without a floor area the result is 0 instead of a division by zero. With 200 m², 5 kW
    // becomes 25 W/m².
    const auto perArea = [&](float factor) { return area > 0 ? v / area * factor : 0.0f; };
    switch (choice.unit) {
        case 0: return perArea(1000);
        case 1: return perArea(1);
        case 2: return v * 1000;
        case 3: return v;
        case 4: return v / 1000;
        case 5: return v / 1000000;
        case temperatureUnit:
            // Linear from 20 °C at no power to DimSupplyTemp at the peak: half the peak with 50 °C
            // gives 35 °C. The tiny addend keeps a peak of 0 from dividing by zero.
            return v / (choice.PeakTotalPower + 0.0000001f) * (choice.DimSupplyTemp - 20) + 20;
        case ratioUnit: return v;
    }
    return 0;
}

EnergyCurveAxes energyCurveAxes(const Run& run, const EnergyCurveChoice& choice) {
    const Range2 range = classRange(choice);
    // The axes take the maximum first, the reverse of Range2.
    EnergyCurveAxes axes{range.max, range.min};
    const int N = unitCount(run);
    float V = 0;
    for (int c = nearest(range.min); c <= nearest(range.max); ++c) {
        // Quantity 4 is a ratio, which cannot be added over units, so the highest single unit sets
        // the axis. For the other quantities it is the highest sum, with solar cells summed apart
        // because they are not part of the stack.
        if (choice.quantity == 4) {
            for (bool solar : {false, true}) {
                if (solar && !choice.solarCells) continue;
                for (int m = 1; m <= N; ++m)
                    if (isSolar(run, m) == solar)
                        V = std::max(V, GetV(run, choice, power(run, choice, m, 4, c)));
            }
            continue;
        }
        for (bool solar : {false, true}) {
            if (solar && !choice.solarCells) continue;
            float sum = 0;
            for (int m = 1; m <= N; ++m)
                if (isSolar(run, m) == solar)
                    sum += GetV(run, choice, power(run, choice, m, choice.quantity, c));
            V = std::max(V, sum);
        }
    }
    // Kept when no row fits, that is from 505000 upwards.
    axes.AxisTop = 1000000;
    axes.AxisStep = 1000000;
    axes.AxisFormat = "0 000";
    for (const ScaleRow& row : scaleRows) {
        if (V < row.below) {
            axes.AxisTop = row.top;
            axes.AxisStep = row.step;
            axes.AxisFormat = row.format;
            break;
        }
    }
    return axes;
}

QString axisText(double value, const QString& format) {
    // Groups the thousands by hand: 500 becomes "0 500" and 20000 "20 000". Decimals are counted
    // from the format, so "0 000.0" adds one, taken from the fraction with its leading zero cut
    // off. The digits come from the absolute value, and the sign is put back at the end.
    if (format.startsWith("0 000")) {
        const int decimals =
            format.contains('.') ? static_cast<int>(format.size() - format.indexOf('.') - 1) : 0;
        const double rounded = std::abs(value);
        const auto whole = static_cast<long long>(std::floor(rounded));
        QString text =
            QString::number(whole / 1000) + ' ' + QString("%1").arg(whole % 1000, 3, 10, QChar('0'));
        if (decimals > 0) text += formatFixed(rounded - static_cast<double>(whole), decimals).mid(1);
        return (value < 0 ? "-" : "") + text;
    }
    return formatNumber(value, format);
}

// Adds the stored kW without GetV, whose temperature unit itself needs a peak. A day part without
// classes gives 0.
float peakTotalPower(const Run& run, const EnergyCurveChoice& choice) {
    float peak = 0;
    const ClassStatistics& statistics = run.statistics;
    const auto part = static_cast<DayPart>(choice.dayPart);
    for (int c = statistics.Kl_LowClass(part); c <= statistics.Kl_HighClass(part); ++c) {
        float sum = 0;
        for (int m = 1; m <= unitCount(run); ++m) sum += power(run, choice, m, choice.quantity, c);
        peak = std::max(peak, sum);
    }
    return peak;
}

void DrawCurve(const Canvas& area, const Run& run, const EnergyCurveChoice& choice, const QString& unitText,
               std::optional<QPointF> readout) {
    const EnergyCurveAxes axes = energyCurveAxes(run, choice);
    const Range2 range = classRange(choice);
    const float top = axes.AxisTop, R = range.width, s = range.direction;
    const Canvas canvas = area.scaled(axes.scale());
    const Scale frame = axes.scale();
    canvas.box(QRectF(QPointF(frame.left, frame.top), QPointF(frame.right, frame.bottom)), {Qt::white});
    const Stroke thin{.colour = Qt::black, .width = 1};
    const Stroke grid{.colour = QColor(224, 224, 224), .width = 1};
    const TextStyle label{.size = 8, .colour = Qt::black};
    const auto passed = [&](float x) { return s > 0 ? x > range.max : x < range.max; };

    for (float x = range.min; !passed(x); x += s) canvas.line({x, 0}, {x, top}, grid);
    for (float y = 0; y <= top; y += top / 20) canvas.line({range.min, y}, {range.max, y}, grid);

    canvas.line({range.min, 0}, {range.max, 0}, thin);
    for (float x = range.min; !passed(x); x += s) {
        // Only multiples of 20 classes get a tick and a label, which is every 10 °C: class -60
        // reads -30, class -50 is passed over.
        if (x / 20 != std::trunc(x / 20)) continue;
        canvas.line({x, 0}, {x, -top / 50}, thin);
        const double degrees = x / 2.0;
        canvas.text({x, -top / 50}, (degrees >= 0 ? " " : "") + numberText(degrees) + ' ',
                    {.size = 8, .align = Qt::AlignLeft | Qt::AlignTop});
    }

    // The value axis stands at class 0, thus at 0 °C, and not at the edge of the range.
    canvas.line({0, 0}, {0, top}, thin);
    const float tick = R / 100;
    // Stops half a step short, because the top is labelled separately with the unit text. With top
    // 0.5 and step 0.1 the loop marks 0.1 to 0.4, and rounding in the repeated addition cannot add
    // a fifth mark.
    for (float y = axes.AxisStep; y <= top - 0.5f * axes.AxisStep; y += axes.AxisStep) {
        canvas.line({-tick, y}, {tick, y}, thin);
        canvas.text({0.011 * R, y}, axisText(y, axes.AxisFormat), label);
    }
    canvas.line({-tick, top}, {tick, top}, thin);
    canvas.text({0.011 * R, top}, axisText(top, axes.AxisFormat) + ' ' + unitText, label);

    const int N = unitCount(run);
    // Each unit is raised by its number times this, so that curves of equal value do not hide each
    // other.
    const float offset = top / 300;
    const auto place = [&](int c) { return choice.dampedTemp ? static_cast<float>(c) : FMTemp(choice, c); };
    const ClassStatistics& statistics = run.statistics;
    const auto part = static_cast<DayPart>(choice.dayPart);
    // With a lowest class of -40 and a highest of 40, classes -39 to 38 are drawn. As a line
    // starts at the class before, the lower bound keeps its start within the day part's classes.
    const auto drawn = [&](int c) {
        return statistics.Kl_LowClass(part) < c && c + 1 < statistics.Kl_HighClass(part);
    };
    const int q = choice.quantity;
    for (int m = 1; m <= N; ++m) {
        const QColor colour = unitColour(m);
        const Stroke pen{.colour = colour, .width = 2};
        const float legendY = (1 - 0.1f * m) * top;
        if (choice.bars)
            canvas.box(QRectF(QPointF(range.max - 0.25 * R, (0.99 - 0.1 * m) * top),
                              QPointF(range.max - 0.22 * R, (1.01 - 0.1 * m) * top)),
                       {colour});
        else
            canvas.line({range.max - 0.25 * R, legendY}, {range.max - 0.22 * R, legendY}, pen);
        const PrimärEnergiUnits& unit = unitsOf(run)[m - 1];
        canvas.text({range.max - 0.21 * R, legendY}, unit.Name + (unit.isSolarCells() ? " ( El )" : ""),
                    {.size = 8, .colour = colour});

        // The height of a unit's curve. Except for quantities 1 and 4 it includes the units before
        // it, leaving out solar cells: 3 kW, a solar unit and 2 kW give 3, 3 and 5. Here `place`
        // is a unit's number and hides the lambda that positions a class.
        const auto valueOf = [&](int place, int c) {
            if (q == 4)
                return isSolar(run, place) ? 0.0f : GetV(run, choice, power(run, choice, place, 4, c));
            float W = 0;
            if (q != 1)
                for (int k = 1; k < place; ++k)
                    if (!isSolar(run, k)) W += GetV(run, choice, power(run, choice, k, q, c));
            if (!isSolar(run, place)) W += GetV(run, choice, power(run, choice, place, q, c));
            return W;
        };
        float previous = 0;
        for (int c = nearest(range.min - 1); c <= nearest(range.max + 1); ++c) {
            const float W = valueOf(m, c);
            // For quantity 4 a zero is not drawn, which also keeps solar units out of this pass,
            // as valueOf gives them 0.
            if (drawn(c) && (W > 0 || q != 4)) {
                if (choice.bars && q != 4) {
                    // For stacked quantities the bar starts where the unit before ended: 2 kW on
                    // top of 3 kW runs from 3 to 5.
                    const float B = m > 1 ? valueOf(m - 1, c) : 0;
                    canvas.box(QRectF(QPointF(place(c) - 0.3, B + m * offset),
                                      QPointF(place(c) + 0.3, W + m * offset)),
                               {colour});
                } else {
                    canvas.line({place(c - 1), previous + m * offset}, {place(c), W + m * offset}, pen);
                }
            }
            // Updated for undrawn classes too, so the first line drawn starts from the value of
            // the class before it and not from 0.
            previous = W;
        }
        // Solar cells get a line even when bars are chosen, at their own value, neither stacked
        // nor raised by the offset.
        if (unit.isSolarCells() && choice.solarCells) {
            previous = 0;
            for (int c = nearest(range.min - 1); c <= nearest(range.max + 1); ++c) {
                const float W = GetV(run, choice, power(run, choice, m, q, c));
                if (drawn(c)) canvas.line({place(c - 1), previous}, {place(c), W}, pen);
                previous = W;
            }
        }
    }

    // Comes last so that its white boxes cover the curves, and takes the scaled canvas because the
    // point is in classes and axis units.
    if (readout) DrawReadout(canvas, axes, unitText, *readout);
}

// With a stretch of 0.9, class -40 stands at -36, which the axis reads as -18 °C.
float FMTemp(const EnergyCurveChoice& choice, int c) { return static_cast<float>(c) * choice.TempStretch; }

void DrawReadout(const Canvas& canvas, const EnergyCurveAxes& axes, const QString& unitText, QPointF point) {
    const float top = axes.AxisTop;
    // Only the limits are used here, so width and direction are left at 0.
    const Range2 range{axes.MinClassToDraw, axes.MaxClassToDraw, 0, 0};
    const TextStyle label{.size = 8, .colour = Qt::black};
    const Stroke thin{.colour = Qt::black, .width = 1};
    const double x = point.x(), y = point.y();
    canvas.line({range.min, y}, {range.max, y}, thin);
    canvas.line({x, 0}, {x, top}, thin);
    // The temperature hangs from just above its axis, across it, on white.
    const TextStyle onWhite{.size = 8, .align = Qt::AlignLeft | Qt::AlignTop};
    const QString temperature = formatNumber(x / 2, u"0.0") + " °C";
    const QSizeF t = canvas.textSize(temperature, onWhite);
    const double base = 0.1 * axes.AxisStep;
    canvas.box(
        QRectF(QPointF(x - 0.6 * t.width(), base - 1.2 * t.height()), QPointF(x + 0.6 * t.width(), base)),
        {Qt::white});
    canvas.text({x - t.width() / 2, base}, temperature, onWhite);
    // One decimal more than the axis labels: "0.00" becomes "0.000", "0" becomes "0.0" and "0 000"
    // becomes "0 000.0".
    QString format = axes.AxisFormat;
    if (!format.contains('.')) format += '.';
    format += '0';
    const QString value = axisText(y, format) + ' ' + unitText;
    const QSizeF v = canvas.textSize(value, label);
    canvas.box(QRectF(QPointF(range.max - 1.2 * v.width(), y - 0.6 * v.height()),
                      QPointF(range.max, y + 0.6 * v.height())),
               {Qt::white});
    // Starting one text width before the range's end makes the value finish there, inside the box
    // just drawn.
    canvas.text({range.max - v.width(), y}, value, label);
}

QRectF printedChartPlace(const QRectF& body) {
    constexpr double left = 2, top = 5, width = 19.4,
                     height = 12.3;  // the window's chart of 11000 × 7000 twips
    // A body ending at 20 cm narrows the chart to 18, and one starting at 6 cm moves it down to 6;
    // the height stays the same.
    return {left, std::max(top, body.top()), std::min(width, body.right() - left), height};
}
