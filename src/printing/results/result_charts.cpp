/*
 * Builds two bar charts from computed runs and gives the figure groups their colours. One chart
 * compares runs, with a category for each run; the other shows one run, with a category for each
 * heat unit in use. In both, a value belongs to the category at the same position in its series,
 * so labels and values must be added in the same order. The first chart collects the figures of
 * the runs and then adds series over them, while the second sets up empty series and fills them
 * unit by unit.
 */
#include "printing/results/result_charts.h"

#include <cmath>

#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "project/project.h"
#include "results/figures/bar_figures.h"
#include "results/figures/run_store.h"
#include "results/run.h"

namespace {

/// How a series looks in colour, and in black and white.
struct Look {
    QColor colour;
    // Used in black and white only, where it alone tells the series apart; in colour the fill is
    // plain.
    Hatch hatch;

    Fill fill(bool blackAndWhite) const { return blackAndWhite ? Fill{Qt::white, hatch} : Fill{colour}; }
};

// Energy has its own limits and steps, and the other kinds share the power ones. No value means
// that the axis is not fixed.
std::optional<AxisScale> fixedScale(FigureKind kind, const BarChartSettings& bars) {
    if (kind == FigureKind::Energy) {
        if (bars.StaplesPropEAuto) return std::nullopt;
        return AxisScale{bars.StaplesPropEMin, bars.StaplesPropEMax, bars.StaplesPropELab,
                         bars.StaplesPropETic};
    }
    if (bars.StaplesPropPAuto) return std::nullopt;
    return AxisScale{static_cast<double>(bars.StaplesPropPMin), bars.StaplesPropPMax, bars.StaplesPropPLab,
                     bars.StaplesPropPTic};
}

}  // namespace

Chart runsChart(const QList<StoredRun>& runs, FigureKind kind, const ProgramSettings& settings) {
    const BarChartSettings& options = settings.bars;
    const FigureScale scale = chartScale(kind, settings);
    Chart chart{.y = {scale.chartHeading(), fixedScale(kind, options)}};
    QList<BarFigures> figures;
    for (const StoredRun& run : runs) {
        // A single run gets an empty label, which still holds its place as a category.
        chart.categories << (runs.size() > 1 ? run.name : QString());
        figures << barFiguresOf(run, scale);
    }

    // Hatched bars on light grounds: green for electricity, red for heat, blue for cooling. In black and
    // white the grounds are white and the lines black, and cooling is plain white.
    const bool blackAndWhite = options.StaplesPropBW;
    const auto hatched = [blackAndWhite](const QColor& ground, Hatch hatch, const QColor& lines = Qt::black) {
        return blackAndWhite ? Fill{Qt::white, hatch} : Fill{ground, hatch, lines};
    };
    const QColor lightGreen(128, 255, 128), lightRed(255, 128, 128), lightBlue(128, 128, 255);

    // The values double as stack numbers: unstacked, electricity, heat and cooling stand side by
    // side as 0, 1 and 2; with stacking on, every series goes to stack 0.
    enum Stack { electricity, heat, cooling };
    // Reads one member from the figures of each run, so the figures must be complete before the
    // first call. The order of the calls is the order of the series.
    const auto add = [&](const QString& name, float BarFigures::*piece, Stack stack, const Fill& fill) {
        BarSeries series{name, {}, fill, options.StaplesPropStacking ? 0 : stack};
        for (const BarFigures& bars : figures) series.values << bars.*piece;
        chart.bars << series;
    };
    if (options.StaplesPropShowInternalElec) {
        // Electricity for cooling, fans, lighting, equipment and extra users
        add(Strings(7019), &BarFigures::chillers, electricity, hatched(lightGreen, Hatch::Falling));
        add(Strings(1476), &BarFigures::fans, electricity, hatched(lightGreen, Hatch::Vertical));
        add(Strings(879), &BarFigures::lighting, electricity, hatched(lightGreen, Hatch::Rising));
        add(Strings(7274), &BarFigures::equipment, electricity, hatched(lightGreen, Hatch::Horizontal));
        add(Strings(7279), &BarFigures::extra, electricity, hatched(lightGreen, Hatch::Dots));
    } else {
        add(Strings(7017), &BarFigures::electricity, electricity,
            hatched(lightGreen, Hatch::Falling));  // Electricity
    }
    add(Strings(7016), &BarFigures::heat, heat, hatched(lightRed, Hatch::Crossed, Qt::red));  // Heat

    const auto buysCooling = [&](const StoredRun& run) {
        return barFiguresOf(run, plainScale(kind, settings)).boughtCooling > 0;
    };
    // One buying run is enough to bring in the series for all runs, but for energy only; a power
    // chart shows it by the option alone.
    const bool bought = std::ranges::any_of(runs, buysCooling);
    // District cooling, a bar of its own beside the heat.
    if (options.StaplesPropCool || (kind == FigureKind::Energy && bought))
        add(Strings(7018), &BarFigures::boughtCooling, cooling,
            blackAndWhite ? Fill{Qt::white} : Fill{lightBlue, Hatch::Grid, Qt::blue});
    return chart;
}

Chart supplyChart(const Run& run, SupplyQuantity quantity, bool perArea, bool blackAndWhite) {
    static const PerConsumer<Look> looks{
        {colours::heat, Hatch::Falling}, {colours::sun, Hatch::Crossed}, {colours::cooling, Hatch::None}};
    Chart chart{.x = {Strings(17228)}, .y = {supplyHeading(quantity, perArea)}};  // Heat source
    // The series must exist before the units are read, and their order here must agree with the
    // offsets that pick them below.
    for (HeatConsumer consumer : heatConsumers)
        chart.bars << BarSeries{supplyColumnHeading(consumer), {}, looks(consumer).fill(blackAndWhite)};

    const std::vector<PrimärEnergiUnits>& units = run.inputs->HeatingSystem.units;
    for (std::size_t index = 0; index < units.size(); ++index) {
        // The index still counts a skipped unit, because the figures are looked up by the position
        // in the full list.
        if (!units[index].Use) continue;
        chart.categories << units[index].Name;
        // Bought amounts become kWh before the cut: 3 at 10 kWh each give 30. A product of
        // 0.12345678 is cut to 0.1234567.
        const float toKWh = quantity == SupplyQuantity::Bought ? units[index].kwhPerAmount() : 1;
        // Each figure cut, not rounded, to seven decimals.
        for (HeatConsumer consumer : heatConsumers)
            chart.bars[HeatConsumers::offset(consumer)].values
                << std::floor(double(supplyFigure(run, index, quantity, consumer, perArea)) * toKWh * 1e7) /
                       1e7;
    }
    return chart;
}

QColor colourOf(FigureGroup group) {
    switch (group) {
        case FigureGroup::Heating:
        case FigureGroup::BoughtHeat: return colours::heat;
        case FigureGroup::Electricity: return colours::electricity;
        case FigureGroup::Cooling:
        case FigureGroup::DistrictCooling: return colours::cooling;
        case FigureGroup::FreeHeat: return colours::sun;
        case FigureGroup::NetNeed: break;
    }
    return colours::axis;
}

// Keeps a sixth of each channel's distance from white, in whole numbers: 0 becomes 255 - 42 = 213,
// 128 becomes 234 and 255 stays.
QColor tintOf(FigureGroup group) {
    const QColor full = colourOf(group);
    const auto light = [](int channel) { return 255 - (255 - channel) / 6; };
    return {light(full.red()), light(full.green()), light(full.blue())};
}
