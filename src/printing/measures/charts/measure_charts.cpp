#include "printing/measures/charts/measure_charts.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/arithmetic.h"
#include "core/number_format.h"
#include "core/texts.h"
#include "measures/analysis_state.h"
#include "measures/result_rows.h"
#include "printing/charts/draw_chart.h"
#include "printing/measures/analysis_tables.h"
#include "project/measures/measure_package.h"
#include "results/economy/present_value.h"
#include "results/measures/comparison_diagram_numbers.h"

// ---------------------------------------------------------------- money and axes

float PresentValueFactor(float p, float n) {
    if (std::abs(p) <= 0.0001f) return std::abs(n) <= 0.00001f ? 0.f : n;
    if (std::abs(n) <= 0.00001f) return 0;
    return static_cast<float>(annuityPresentValueFactor(1 + p / 100.0, n));
}

std::optional<float> CalcInternalRate(float p, double n) {
    if (n < 1e-22) return -9999.f;
    if (std::abs(n) < 0.001) return -1e25f;
    if (std::abs(p) < 0.001f) return 99999.f;
    const double q = p / n;
    if (q == 1) return 0.f;
    double R = 100;
    double D = 100.0001;
    if (std::abs(q) > 1) {
        // A negative rate: scan down from 10 % for the first rate whose factor passes the ratio.
        bool found = false;
        for (R = 0.0999; R >= -100; R -= 0.1) {
            const double F = annuityPresentValueFactor(1 + R, n);
            if (!std::isfinite(F)) return std::nullopt;
            if (static_cast<float>(F) > p) {
                D = 0.05;
                found = true;
                break;
            }
        }
        if (!found) {
            R = -100;
            D = 50;
        }
    }
    const bool whole = n == std::floor(n);
    const auto factor = [&](double R) {
        if (std::abs(R) < 1e-22) return 0.0;
        if (!whole) return (1 - std::pow(std::abs(1 + R), -n)) / R;
        // A factor too large to work out is not finite, and ends the search without a rate.
        return annuityPresentValueFactor(1 + R, n);
    };
    // Below -100 % and where the factor is negative it rises with the rate.
    const HalvingResult found =
        halvingSearch(factor, p,
                      {.start = R,
                       .step = D,
                       .tolerance = 1e-8,
                       .relative = true,
                       .smallestStep = 1e-8,
                       .mostMoves = std::numeric_limits<int>::max(),
                       .risingAt = [](double R, double F) { return F < 0 || (F > 0 && R < -1); }});
    if (!found.finite) return std::nullopt;
    return static_cast<float>(100 * found.x);
}

BarAxis AxisTopAndSteps(float v) {
    if (std::abs(v) < 0.0001f) return {};
    const float P = std::pow(10.f, std::floor(std::log10(std::abs(v)) + 1));
    BarAxis steps;
    if (0.2f * P > v) {
        steps.top = 0.2f * P;
        steps.major = steps.top / 2;
    } else if (0.5f * P > v) {
        steps.top = 0.5f * P;
        steps.major = steps.top / 5;
    } else {
        steps.top = P;
        steps.major = P / 10;
    }
    steps.minor = steps.major / 10;
    return steps;
}

// Only the values are kept: nothing looks a value's place up in the table.
std::vector<float> BuildNiceScaleTable(float scale) {
    std::vector<float> table(101);
    int v = 0;
    for (float& entry : table) {
        entry = static_cast<float>(v);
        v = NextNiceScaleValue(v, scale);
    }
    return table;
}

NiceAxis NiceAxisSteps(float maximum, float minimum) {
    NiceAxis axis;
    if (std::abs(maximum) >= 1e-20f) {
        const auto t = static_cast<int>(static_cast<float>(std::log(std::abs(maximum)) / std::log(10.f)));
        const auto P = static_cast<float>(std::pow(10.0, t + 1));
        const auto round = [](float value) { return static_cast<float>(RoundSignificant(value, 1)); };
        if (0.2f * P >= maximum) {
            axis = {round(0.2f * P), round(0.1f * P), round(0.02f * P)};
        } else if (0.5f * P >= maximum) {
            axis = {round(0.5f * P), round(0.1f * P), round(0.05f * P)};
        } else {
            axis = {round(P), round(0.1f * P), round(0.05f * P)};
        }
    }
    while (minimum < axis.start) axis.start -= axis.major;
    return axis;
}

// ---------------------------------------------------------------- step captions

QString StepCaptions::caption(const TotalAnalysClass& package, const AnalysisState& state, int s) {
    if (s == 0) return Strings(25506);  // Before measures
    const int j = state.slot(s).ValdÅtgärd;
    // A step applies its one measure, also where it belongs to a group of measures that exclude each other.
    ++count_;
    implemented_.at(static_cast<std::size_t>(j)) = true;
    QStringList listed;
    for (int b = 1; b <= std::min(package.AntalÅtgärder(), 355); ++b)
        if (implemented_[static_cast<std::size_t>(b)]) listed << QString::number(b);
    while (listed.size() < count_) listed << "0";
    listed = listed.mid(0, count_);
    if (count_ == 1) return Strings(25508).arg(listed[0]);  // After measure 4
    const QString last = listed.takeLast();
    return Strings(25509).arg(listed.join(", "), last);  // After measures 2, 4 and 7
}

// ---------------------------------------------------------------- total diagram

namespace {

const QColor silver(192, 192, 192);
const QColor lightBlue(128, 128, 255);
const QColor darkRed(128, 0, 0);

/// The axis from 0 to its top. A start below 0 only widens the plot (see `totalDiagramChart`).
AxisScale scaleOf(const NiceAxis& axis, int places) {
    return {.min = 0,
            .max = axis.top,
            .divisions = std::max(1, static_cast<int>(std::lround(axis.top / axis.major))),
            .subdivisions = std::max(1, static_cast<int>(std::lround(axis.major / axis.minor))),
            .places = places};
}

/// The steps drawn: up to the last that chose a measure, no more than the path can hold.
int stepsOf(const AnalysisState& state) { return std::clamp<int>(lastChosenStep(state), 0, 255); }

QString percentText(float rate, int decimals) { return formatFixed(rate, decimals) + "%"; }

/// The total diagram's numbers and titles, each with its upper left corner at its place; their places
/// depend on the size of the font.
void writeAxisTexts(const Canvas& whole, const Chart& chart) {
    const double topC = chart.x.scale->max, topS = chart.y.scale->max;
    const TextStyle style{.align = Qt::AlignLeft | Qt::AlignTop};
    const double f = style.size * whole.textScale();
    for (int step = 0; step <= chart.x.scale->divisions; ++step) {
        const double x = topC * step / chart.x.scale->divisions;
        whole.text({x - (f <= 12 ? 0.05 : 0.1) * topC, -0.025 * topS}, chart.x.scale->label(step), style);
    }
    whole.text({0.85 * topC, -0.1 * topS}, chart.x.title, style);
    for (int step = 0; step <= chart.y.scale->divisions; ++step) {
        const double y = topS * step / chart.y.scale->divisions;
        const QPointF at = f <= 12   ? QPointF(-0.1 * topC, y + 0.02 * topS)
                           : f <= 18 ? QPointF(-0.16 * topC, y + 0.02 * topS)
                                     : QPointF(-0.2 * topC, y + 0.03 * topS);
        whole.text(at, chart.y.scale->label(step), style);
    }
    whole.text(f <= 12 ? QPointF(-0.005 * topC, 1.05 * topS) : QPointF(-0.01 * topC, 1.1 * topS),
               chart.y.title, style);
}

}  // namespace

TotalDiagram totalDiagramOf(const TotalAnalysClass& package, const AnalysisState& state) {
    TotalDiagram diagram;
    const int N = stepsOf(state);
    // Each step chooses one measure, so the steps drawn are never more than the measures chosen.
    const int M = std::clamp<int>(state.AntalÅtgärderValda, N, 255);
    float maxC = 1, minC = 0, maxS = 1, minS = 0;
    for (int n = 0; n <= M; ++n) {
        maxC = std::max(maxC, state.slot(n).KostnadTot);
        minC = std::min(minC, state.slot(n).KostnadTot);
        maxS = std::max(maxS, state.slot(n).BesparingTot(0));
        minS = std::min(minS, state.slot(n).BesparingTot(0));
    }
    diagram.investment = NiceAxisSteps(maxC, minC);
    diagram.saving = NiceAxisSteps(maxS, minS);
    const float topC = diagram.investment.top;
    const float topS = diagram.saving.top;

    for (int k = 0; k < N; ++k)
        if (state.slot(k).IntRäntaTot >= 0)
            diagram.guide += {state.slot(k).kostnad, state.slot(k).Besparing(0)};

    diagram.path = {{0, 0}};
    if (N == 0) return diagram;

    diagram.stepMarkers = state.slot(N).BesparingTot(0) > 0 && state.slot(N).KostnadTot > 0;
    // 1.0 %, then the rates 1, 2, 5, 10, 15, 20, 30, 50, 70 and 90 %, and the package's required rate.
    const std::vector<float> nice = BuildNiceScaleTable(9);
    diagram.rates.push_back({.rate = 1, .decimals = 1});
    for (int j = 1; j <= 10; ++j) diagram.rates.push_back({.rate = nice[static_cast<std::size_t>(j)]});
    if (package.LägstaLönsamhetInd > 0)
        diagram.rates.push_back({.rate = package.LägstaLönsamhetInd, .required = true});

    for (RateLine& line : diagram.rates) {
        QPointF end(0, 0);
        double Z = 0;
        line.points = {end};
        for (int i = 1; i <= N; ++i) {
            const SlotResults& step = state.slot(i);
            const QPointF start = end;
            const double S = step.Besparing(0);
            const double V = PresentValueFactor(line.rate, step.Brukstid) * S;
            Z += S;
            double dx = V;
            double dy = S;
            if (i == N) {
                // The last segment goes on along its direction to the top of the frame, or to its right side.
                const double d = Z - start.y();
                const double k = std::abs(d) > 0.0001 ? (topS - start.y()) / d : 1000;
                if (start.x() + k * V > 1.001 * topC) {
                    const double k2 = std::abs(k * V) > 0.0001 ? (topC - start.x()) / (k * V) : 1000;
                    dx = k2 * k * V;
                    dy = k2 * k * S;
                } else {
                    dx = k * V;
                    dy = k * S;
                }
            }
            dy = std::max(dy, 0.0);
            end = start + QPointF(dx, dy);
            if (end.x() > 1.001 * topC) {
                const double k3 = (topC - start.x()) / (end.x() - start.x());
                end = {topC, start.y() + k3 * dy};
            }
            line.points << end;
        }
    }

    QPointF sum(0, 0);
    for (int i = 1; i <= N; ++i) {
        const SlotResults& step = state.slot(i);
        sum += {step.kostnad, step.Besparing(0)};
        diagram.path << sum;
        diagram.stepLabels << QString::number(step.ValdÅtgärd) + " " + NamnCmx(package, step.ValdÅtgärd) +
                                  "  (" + percentText(step.IntRäntaTot, 1) + ")";
    }
    return diagram;
}

Chart totalDiagramChart(const TotalDiagram& diagram) {
    Chart chart;
    chart.legend = false;
    // Solid silver lines at every minor step, twice as wide at the major ones.
    chart.gridColour = chart.minorGridColour.emplace(silver);
    chart.gridWidth = 2;
    chart.x = {.title = Strings(25501), .scale = scaleOf(diagram.investment, 0)};  // Investment [kr]
    chart.y = {.title = Strings(25502),                                            // Saving [kr/year]
               .scale = scaleOf(diagram.saving, diagram.saving.top < 10 ? 2 : 0)};
    // Steps that go below 0 are drawn beside the grid: the investment a tenth of its start to the left, the
    // saving its whole start down.
    chart.reach = {diagram.investment.start / 10, diagram.saving.start};
    const float topC = diagram.investment.top;
    const float topS = diagram.saving.top;
    // Room around the plot: a fifth of the axes left of and under it, a tenth above and to the right.
    chart.frame = Scale{.left = diagram.investment.start / 10 - 0.2 * topC,
                        .right = 1.1 * topC,
                        .top = 1.1 * topS,
                        .bottom = diagram.saving.start - 0.2 * topS};
    for (const RateLine& line : diagram.rates)
        chart.lines.push_back(
            {.points = line.points, .stroke = line.required ? Stroke{darkRed, 4} : Stroke{silver, 2}});
    chart.lines.push_back(
        {.points = {{diagram.guide.x(), 0}, {diagram.guide.x(), topS}}, .stroke = {lightBlue, 2}});
    chart.lines.push_back(
        {.points = {{0, diagram.guide.y()}, {topC, diagram.guide.y()}}, .stroke = {lightBlue, 2}});
    chart.lines.push_back({.points = diagram.path, .stroke = {darkRed, 2}});
    return chart;
}

// The chart fills the canvas it is given, on the screen and on a page alike: a printed page draws it straight
// onto its place, so nothing magnifies it.
Drawing totalDiagram(const TotalAnalysClass& package, const AnalysisState& state, bool withTexts) {
    return [diagram = totalDiagramOf(package, state), withTexts](const Canvas& canvas) {
        Chart chart = totalDiagramChart(diagram);
        chart.lines.removeLast();  // the path is drawn step by step, each segment after its label
        const Chart described = chart;
        chart.x.title.clear();
        chart.y.title.clear();
        chart.xLabels = chart.valueLabels = false;
        const Canvas clipped = drawChart(canvas, chart);
        if (withTexts)
            writeAxisTexts(Canvas(canvas.painter(), canvas.area()).scaled(*chart.frame), described);
        // Labels at the frame's top and right side stand inside it, beside where their lines end.
        const Canvas plot =
            Canvas(clipped.painter(), clipped.area())
                .scaled({chart.reach.x(), diagram.investment.top, diagram.saving.top, chart.reach.y()});
        const double topC = diagram.investment.top;
        const double topS = diagram.saving.top;
        for (const auto& [from, to] : {std::pair{QPointF(0, 0), QPointF(0, topS)},
                                       {{topC, 0}, {topC, topS}},
                                       {{0, 0}, {topC, 0}},
                                       {{0, topS}, {topC, topS}}})
            plot.line(from, to, {Qt::black, 1});  // the frame
        if (withTexts) {
            // Steep curves end close together at the top; a label there that would touch one already
            // written is left out, but the required rate's. So is the second label of a line drawn twice,
            // the 1 % line's, which would stand on the first.
            QList<QPointF> labelledEnds;
            QList<std::pair<double, double>> topSpans;  // pixels from the left
            for (const RateLine& line : diagram.rates) {
                const QString label = line.required ? Strings(25503).arg(formatFixed(line.rate, 1) + "%")
                                                    : percentText(line.rate, line.decimals);
                const QPointF end = line.points.last();
                if (!line.required && labelledEnds.contains(end)) continue;
                labelledEnds << end;
                const bool atTop = end.y() >= diagram.saving.top * 0.999;
                // In the chart's own font, as its numbers and titles.
                const TextStyle style{.align = Qt::AlignRight | (atTop ? Qt::AlignTop : Qt::AlignBottom)};
                if (atTop) {
                    const double right = plot.mapping().toPixels(end).x() - 3;
                    const double left =
                        right - plot.textSize(label, style).width() * plot.mapping().unit().width();
                    const auto touches = [&](const std::pair<double, double>& span) {
                        return left < span.second + 2 && right > span.first - 2;
                    };
                    if (!line.required && std::ranges::any_of(topSpans, touches)) continue;
                    topSpans.push_back({left, right});
                }
                plot.text(end, label, style, {-3, atTop ? 2.0 : -2.0});
            }
            const TextStyle labelStyle{.align = Qt::AlignLeft | Qt::AlignTop};
            for (qsizetype i = 1; i < diagram.path.size(); ++i) {
                // Half a step beyond the step's end.
                const QPointF step = diagram.path[i] - diagram.path[i - 1];
                QPointF at = diagram.path[i] + step / 2 + QPointF(topC / 100, 0);
                const QSizeF size = plot.textSize(diagram.stepLabels[i - 1], labelStyle);
                // A label that would run out of the chart is moved back inside it.
                const double over =
                    plot.mapping().toPixels(at + QPointF(size.width(), 0)).x() - canvas.area().right() + 4;
                if (over > 0) at -= QPointF(over / plot.mapping().unit().width(), 0);
                plot.box({at - QPointF(0, size.height()), size}, Fill{Qt::white});
                plot.text(at, diagram.stepLabels[i - 1], labelStyle);
                plot.polyline(QPolygonF({diagram.path[i - 1], diagram.path[i]}), {darkRed, 2});
            }
        } else {
            plot.polyline(QPolygonF(diagram.path), {darkRed, 2});
        }
        if (diagram.path.size() < 2) return;  // no steps: nothing beyond the frame
        const double radius = topC / 200 * plot.mapping().unit().width();
        for (qsizetype i = 0; i < (diagram.stepMarkers ? diagram.path.size() : 1); ++i)
            plot.dot(diagram.path[i], radius, Fill{Qt::white}, Stroke{darkRed, 2});
    };
}

// ---------------------------------------------------------------- bought energy and running cost

namespace {

Chart stepBars(const TotalAnalysClass& package, const AnalysisState& state,
               CarrierValues SlotResults::*values, const QString& title, bool withTexts) {
    // A count of steps beyond the package's slots, as a damaged package file may hold, draws the slots there
    // are.
    const int K = std::clamp<int>(state.AntalImplementeringar, 0, lastSlot);
    const BarAxis steps = AxisTopAndSteps((state.slot(0).*values)(0));
    Chart chart;
    chart.legend = false;
    // Axes on both sides, a light-grey grid under black lines at the labelled values, a mark under the axis
    // at the edge of each step, and each step's bar filling eight tenths of its room.
    chart.rightAxisLine = chart.categoryEdgeTicks = true;
    chart.gridColour = Qt::black;
    chart.minorGridColour = QColor(224, 224, 224);
    chart.barWidth = 0.8;
    chart.categoriesByLetters = true;
    chart.behindMargin = 0.001 * (K + 1);  // a tenth of a hundredth of the chart's width
    chart.y = {.title = title,
               .scale = AxisScale{.min = 0,
                                  .max = steps.top / 1000,
                                  .divisions = static_cast<int>(std::lround(steps.top / steps.major)),
                                  .subdivisions = static_cast<int>(std::lround(steps.major / steps.minor)),
                                  .places = 0}};
    chart.y.titleAbove = true;
    // Filled boxes without edges; the whole of the step's energy in silver behind the carriers' stack.
    // Each part stands on the one before it of its sign, so that every part keeps its height: stacked from
    // the level below a negative part, the heat would end lower than it is and cover that part.
    BarSeries electricity{.name = Strings(25510), .fill = {QColor(0, 255, 0)}, .edge = noStroke};
    BarSeries heat{.name = Strings(25511), .fill = {QColor(255, 0, 0)}, .edge = noStroke};
    BarSeries cooling{.name = Strings(25512), .fill = {QColor(0, 0, 255)}, .edge = noStroke};
    BarSeries whole{
        .name = Strings(25513), .fill = {QColor(192, 192, 192)}, .edge = noStroke, .behind = true};
    StepCaptions captions;
    for (int n = 0; n <= K; ++n) {
        const CarrierValues& E = state.slot(n).*values;
        chart.categories << captions.caption(package, state, n);
        electricity.values << E(1) / 1000.0;
        heat.values << E(2) / 1000.0;
        const double cooled = E(3) > 0 ? E(3) : 0.0;
        cooling.values << cooled / 1000.0;
        whole.values << E(0) / 1000.0;
    }
    chart.bars = {whole, electricity, heat, cooling};
    if (!withTexts) {
        chart.y.title.clear();
        chart.xLabels = chart.valueLabels = false;
    }
    return chart;
}

}  // namespace

Chart boughtEnergyChart(const TotalAnalysClass& package, const AnalysisState& state, bool withTexts) {
    return stepBars(package, state, &SlotResults::EnergiResult, Strings(25504),
                    withTexts);  // Bought energy [MWh/year]
}

Chart runningCostChart(const TotalAnalysClass& package, const AnalysisState& state, bool withTexts) {
    return stepBars(package, state, &SlotResults::DriftKostnad, Strings(25505),
                    withTexts);  // Running cost [Kkr/year]
}

AnalysisCharts analysisChartsOf(const TotalAnalysClass& package, const AnalysisState& state) {
    return [package, state](AnalysisChart chart, int) -> Drawing {
        switch (chart) {
            case AnalysisChart::Total: return totalDiagram(package, state);
            case AnalysisChart::BoughtEnergy:
                return [bars = boughtEnergyChart(package, state)](const Canvas& canvas) {
                    drawChart(canvas, bars);
                };
            case AnalysisChart::RunningCost:
                return [bars = runningCostChart(package, state)](const Canvas& canvas) {
                    drawChart(canvas, bars);
                };
        }
        return {};
    };
}
