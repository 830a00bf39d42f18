/*
 * Turns the sun found per outdoor-temperature class into graphs for the screen and for paper.
 * solarSeries gives one value per class and solarAxis picks a round top for them. From both,
 * drawSolarGraph sets up a canvas measured in classes across and values upwards, then draws
 * ground, grid, curves, legend and title in that order, so that later parts cover earlier ones.
 * Two classes make one degree, so class 10 is +5 °C. solarGraphPrintout wraps the drawing in a
 * print job, either ten small graphs to a page or two large ones.
 */
#include "printing/climate/solar_graph.h"

#include <algorithm>
#include <cmath>

#include "core/number_format.h"
#include "core/texts.h"
#include "results/run.h"

namespace {

// The order matches the surface numbers of SolarGraphChoice and the first five of surfaceNames, so
// all three must change together.
constexpr Direction surfaces[5] = {Direction::Horizontal, Direction::South, Direction::East, Direction::West,
                                   Direction::North};
// The graphs keep their own Swedish words in every language.
constexpr const char* surfaceNames[6] = {"Horisontellt", "Söder", "Öster",
                                         "Väster",       "Norr",  "Summa alla väderstreck"};
constexpr const char* direct = "Direkt Solinstrålning";
constexpr const char* diffuse = "Diffus Solinstrålning";

// 1440 twips make an inch of 2.54 cm.
constexpr double cmPerTwip = 2.54 / 1440;

const QColor red(255, 0, 0), blue(0, 0, 255), yellow(255, 255, 0), silver(192, 192, 192),
    lightGrey(224, 224, 224);

// Any number outside 0 to 4 gives the five surfaces added together, which is how choice 5 works.
SurfaceSun sunAt(const Run& run, int surface, DayPart part, int c) {
    if (surface >= 0 && surface < 5) return run.solar.Lv_ClassSolar(surfaces[surface], part, c);
    SurfaceSun sum;
    for (Direction d : surfaces) {
        const SurfaceSun& s = run.solar.Lv_ClassSolar(d, part, c);
        sum.gain += s.gain;
        sum.direct += s.direct;
        sum.diffuse += s.diffuse;
    }
    return sum;
}

ClassRange rangeOf(const Run& run) {
    return {run.statistics.Kl_LowClass(DayPart::WholeDay), run.statistics.Kl_HighClass(DayPart::WholeDay)};
}

}  // namespace

QString solarSurfaceName(int surface) { return surfaceNames[std::clamp(surface, 0, 5)]; }

QList<double> solarSeries(const Run& run, float floorArea, const SolarGraphChoice& choice) {
    const ClassRange range = rangeOf(run);
    QList<double> series;
    for (int c = range.low; c <= range.high; ++c) {
        const SurfaceSun day = sunAt(run, choice.surface, DayPart::Day, c);
        double value = 0;
        switch (choice.kind) {
            case SolarGraphChoice::Heat:
                // One series has to cover both curves drawn for Heat, so it holds the larger of
                // day and night; the radiation kinds use the day alone.
                value = std::max(day.gain, sunAt(run, choice.surface, DayPart::Night, c).gain);
                if (choice.perArea && floorArea > 0) value /= floorArea;
                break;
            case SolarGraphChoice::Total: value = day.direct + day.diffuse; break;
            case SolarGraphChoice::Direct: value = day.direct; break;
            default: value = day.diffuse; break;
        }
        // Compares with the value already raised, so a peak carries on: 40, 35, 50 from class 10
        // become 40, 40, 50.
        if (c > 10 && !series.isEmpty() && value < series.last()) value = series.last();
        series << value;
    }
    return series;
}

std::pair<double, double> solarAxis(double largest) {
    largest = std::max(largest, 0.1);
    double previous = 0.01;
    // Walks through 0.02, 0.05, 0.1, 0.2 and so on until `largest` lies between two neighbours. 37
    // lies between 20 and 50, giving top 50 and step 10; 70 gives 100 and step 10. An empty
    // graph's 0 was raised to 0.1, so the axis still has a height.
    for (int power = -2;; ++power)
        for (int digit : {2, 5, 10}) {
            const double candidate = digit * std::pow(10.0, power);
            if (previous < largest && largest <= candidate)
                return {candidate, digit == 10 ? candidate / 10 : std::pow(10.0, power)};
            previous = candidate;
        }
}

void drawSolarGraph(const Canvas& whole, const Run& run, float floorArea, const SolarGraphChoice& choice,
                    double paperTextSize) {
    const bool onPaper = paperTextSize > 0;
    const ClassRange range = rangeOf(run);
    const QList<double> series = solarSeries(run, floorArea, choice);
    const auto [top, step] = solarAxis(series.isEmpty() ? 0 : *std::ranges::max_element(series));
    // The multiples of 10 at or just beyond the site's classes.
    const int x5 = static_cast<int>(std::floor(range.low / 10.0)) * 10;
    int x9 = static_cast<int>(std::ceil(range.high / 10.0)) * 10;
    // Classes -43 to 37 give -50 to 40. A single class that is itself a multiple of 10 would give
    // no width, hence the extra 10.
    if (x9 <= x5) x9 = x5 + 10;
    // Every text is placed by its top left corner, in the graph's own units, on paper as on screen.
    const Canvas canvas = whole.scaled({x5 - 7.0, x9 + 4.0, 1.1 * top, -0.1 * top});
    const double size = onPaper ? paperTextSize : 7.5;
    const QString family = onPaper ? QString("Arial") : QString();  // the paper's font
    const TextStyle topLeft{.size = size, .align = Qt::AlignLeft | Qt::AlignTop, .family = family};
    if (onPaper)
        canvas.box(QRectF(QPointF(x5 - 7.0, 1.1 * top), QPointF(x9 + 4.0, -0.1 * top)), {Qt::white});
    else
        canvas.box(QRectF(QPointF(x5, 0), QPointF(x9, top)), {lightGrey});
    // The small allowance keeps the top line when the added steps end a hair above it.
    for (double y = 0; y <= top + 1e-9; y += step / 10)
        canvas.line({double(x5), y}, {double(x9), y}, {Qt::white});
    for (double y = 0; y <= top + step / 2; y += step) {
        canvas.line({double(x5), y}, {double(x9), y}, {silver});
        canvas.text({x5 - 5.0, y + 0.1 * step}, numberText(y), topLeft);
    }
    for (int x = x5; x <= x9; x += 2) canvas.line({double(x), 0}, {double(x), top}, {Qt::white});
    for (int x = x5; x <= x9; x += 10) {
        canvas.line({double(x), 0}, {double(x), top}, {silver});
        // Two classes make a degree. The label moves left by half its length, counting one class
        // for a character.
        const QString label = numberText(x / 2.0);
        canvas.text({x - label.size() / 2.0, (onPaper ? -0.03 : -0.05) * top}, label, topLeft);
    }
    // Each class is joined to the one before it, so a single class draws no curve.
    for (int c = range.low + 1; c <= range.high; ++c) {
        const int i = c - range.low;
        if (choice.kind == SolarGraphChoice::Heat) {
            // The curves come from the unraised values, under the same division as in solarSeries,
            // so they stay within the axis.
            const double divisor = choice.perArea && floorArea > 0 ? floorArea : 1;
            for (DayPart part : dayParts)
                canvas.line({c - 1.0, sunAt(run, choice.surface, part, c - 1).gain / divisor},
                            {double(c), sunAt(run, choice.surface, part, c).gain / divisor},
                            {part == DayPart::Day ? red : blue, 1.5});
            continue;
        }
        canvas.line({c - 1.0, series[i - 1]}, {double(c), series[i]}, {red, 1.5});
        if (choice.kind == SolarGraphChoice::Total) {  // the direct part on the diffuse, over the line
            const double diffuse = sunAt(run, choice.surface, DayPart::Day, c).diffuse;
            canvas.box(QRectF(QPointF(c - 1.0, 0), QPointF(double(c), diffuse)), {silver});
            // series[i] may have been raised above direct plus diffuse; the yellow part takes up
            // the difference.
            canvas.box(QRectF(QPointF(c - 1.0, diffuse), QPointF(double(c), series[i])), {yellow});
        }
    }
    const double xL = x5 + (x9 - x5) / 3.0;
    const double xR = x5 + 2 * (x9 - x5) / 3.0;
    const double lineAt = 1.04 * top;
    const double textAt = 1.06 * top;
    const TextStyle& legend = topLeft;
    const auto square = [&](double x, const QColor& colour) {
        canvas.box(QRectF(QPointF(x - 5, 1.02 * top), QPointF(x - 1, 1.06 * top)), {colour}, {});
    };
    QString title(choice.kind == SolarGraphChoice::Heat && !choice.perArea ? "Solinstrålning [W]"
                                                                           : "Solinstrålning [W/m²]");
    if (onPaper) title += "  " + solarSurfaceName(choice.surface) + " fasad";
    // A title that reaches two thirds of the width, the horizontal surface's in the overview, would be
    // printed over by the legend there: the legend then begins a blank after it.
    const double titleEnd = x5 + 1.0 + canvas.textSize(title + " ", topLeft).width();
    // Both positions are in class units, the title starting at x5 + 1. Only the single-entry
    // legends below use the result; Heat and Total keep their places at the thirds.
    const double xLegend = onPaper ? std::max(xR, titleEnd) : xR;
    switch (choice.kind) {
        case SolarGraphChoice::Heat:
            canvas.line({xL - 5, lineAt}, {xL - 1, lineAt}, {red, 1.5});
            canvas.text({xL, textAt}, QString("Solinstrålning dagtid"), legend);
            canvas.line({xR - 5, lineAt}, {xR - 1, lineAt}, {blue, 1.5});
            canvas.text({xR, textAt}, QString("Solinstrålning nattid"), legend);
            break;
        case SolarGraphChoice::Total:
            square(xL, yellow);
            canvas.text({xL, textAt}, direct, legend);
            square(xR, silver);
            canvas.text({xR, textAt}, diffuse, legend);
            break;
        case SolarGraphChoice::Direct: canvas.text({xLegend, textAt}, direct, legend); break;
        default: canvas.text({xLegend, textAt}, diffuse, legend); break;
    }
    canvas.text({x9 - 18.0, 0.1 * top}, "Utetemperatur [°C]", topLeft);  // Outdoor temperature
    canvas.text({x5 + 1.0, 1.06 * top}, title, topLeft);
}

// `run` is captured by reference and has to outlive the returned job; the other arguments are
// copied into it.
Printout solarGraphPrintout(const Run& run, float floorArea, const QList<int>& pages,
                            std::function<void()> pageBegins) {
    return [&run, floorArea, pages, pageBegins](PrintJob& job) {
        for (int page : pages) {
            // The same word in every language, on the upper line over an empty second one.
            const Page sheet = job.newPage({QString("Solinstrålning"), QString()});
            if (pageBegins && !job.counting()) pageBegins();  // once, not while its pages are counted
            // The ten small graphs of the overview in 8 points, the two of a surface's own page in 13, each
            // placed on the paper as its picture would be, in twips from the top left corner.
            const auto graph = [&](double left, double top, QSizeF twips, int kind, int surface) {
                // A graph that would run past the page frame ends at it.
                const double width = std::min(twips.width() * cmPerTwip, sheet.body().right() - left);
                const QRectF place(left, top, width, twips.height() * cmPerTwip);
                drawSolarGraph(sheet.canvas().part(place), run, floorArea, {.kind = kind, .surface = surface},
                               page == 0 ? 8 : 13);
            };
            if (page == 0) {
                // 4500 by 2500 twips are about 7.9 by 4.4 cm, so steps of 8.5 and 4.5 cm leave the
                // graphs just clear of each other.
                for (int surface = 0; surface < 5; ++surface)
                    for (int column = 0; column < 2; ++column)
                        graph(column * 8.5 + 2.5, surface * 4.5 + 4.5, {4500, 2500},
                              column == 0 ? SolarGraphChoice::Direct : SolarGraphChoice::Diffuse, surface);
            } else {
                // Page n shows surface n - 1. At 10000 by 5000 twips, about 17.6 by 8.8 cm, the
                // upper graph ends before the lower one begins 10 cm further down.
                for (int k = 0; k < 2; ++k)
                    graph(2.5, k * 10 + 4.5, {10000, 5000},
                          k == 0 ? SolarGraphChoice::Direct : SolarGraphChoice::Diffuse, page - 1);
            }
        }
    };
}
