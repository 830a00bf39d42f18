#include "printing/supply/heat_generation_sheet.h"

#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "printing/charts/draw_chart.h"
#include "printing/results/result_charts.h"
#include "project/library/energy_catalogue.h"
#include "project/project.h"
#include "results/figures/supply_figures.h"
#include "results/figures/supply_format.h"
#include "results/run.h"

namespace {

constexpr std::array columns{HeatConsumer::Radiators, HeatConsumer::Ventilation, HeatConsumer::HotWater,
                             HeatConsumer::All};
const QString nothing = "- - -";

/// The measure that the units' bought amounts share, when they share one.
struct CommonMeasure {
    bool shared = false;
    int first = -99;  ///< the first unit in it, from 0
};

CommonMeasure commonMeasure(const std::vector<PrimärEnergiUnits>& units, const QString& noMeasure) {
    CommonMeasure common;
    QString measure;
    bool found = false;
    for (int index = 0; index < static_cast<int>(units.size()); ++index) {
        const PrimärEnergiUnits& unit = units[index];
        if (unit.sort == noMeasure) {
            if (!found) common.shared = true;
        } else if (!found) {
            found = true;
            measure = unit.sort;
            common.first = index;
            common.shared = true;
        } else if (unit.sort != measure) {
            common.shared = false;
        }
    }
    return common;
}

QString unitCell(const Run& run, std::size_t index, int block, HeatConsumer consumer) {
    const PrimärEnergiUnits& unit = run.inputs->HeatingSystem.units[index];
    const UnitResults& results = run.supply.units[index];
    const float produced = results.yearly(EnergyStep::Produced, consumer);
    const float bought = results.yearly(EnergyStep::Bought, consumer);
    switch (block) {
        case 0: {
            if (produced == 0) return nothing;
            const float need = results.yearly(EnergyStep::Need, consumer);
            return produced == need ? Fstr(produced) + " kWh" : Fstr(produced) + " (" + Fstr(need) + ") kWh";
        }
        case 1: return bought == 0 ? nothing : Fstr(bought) + ' ' + unit.sort + ' ' + unit.Fuel.NameShort;
        default: return bought == 0 ? nothing : FstrKr(unit.Price.Value * bought) + " kr";
    }
}

float unitSum(const Run& run, std::size_t index, int block, HeatConsumer consumer) {
    const UnitResults& results = run.supply.units[index];
    if (block == 0) return results.yearly(EnergyStep::Produced, consumer);
    const float bought = results.yearly(EnergyStep::Bought, consumer);
    return block == 1 ? bought : bought * run.inputs->HeatingSystem.units[index].Price.Value;
}

/// The chart of the kind that the results window's options choose, per area or for the whole building as
/// its bars' energy unit is, on their energy axis when that does not scale itself.
void drawSupplyChart(const Canvas& canvas, const Run& run, const ProgramSettings& settings) {
    const int kind = settings.results.Precentation_Mode_PE;
    // With no kind chosen the place stays empty. Each sheet draws its chart afresh, so there is no chart of
    // an earlier printout to show again, which would be another run's figures under this one's tables.
    if (kind < 1 || kind > 4) return;
    const BarChartSettings& bars = settings.bars;
    const bool perArea = static_cast<int>(bars.StaplesPropESort) < static_cast<int>(EnergyUnit::Wh);
    Chart chart = supplyChart(run, static_cast<SupplyQuantity>(kind), perArea, bars.StaplesPropBW);
    if (!bars.StaplesPropEAuto)
        chart.y.scale =
            AxisScale{bars.StaplesPropEMin, bars.StaplesPropEMax, bars.StaplesPropELab, bars.StaplesPropETic};
    drawChart(canvas, chart);
}

}  // namespace

QString noMeasureSort(const PrimEnergyData& catalogue) {
    return catalogue.Sorts.contains(noFuelSort) ? catalogue.Sorts.Unit(noFuelSort).Name : QString();
}

QList<HeatGenerationBlock> heatGenerationBlocks(const Run& run, const QString& noMeasure) {
    const auto& units = run.inputs->HeatingSystem.units;
    const std::size_t count = std::min(units.size(), run.supply.units.size());
    const CommonMeasure common = commonMeasure(units, noMeasure);
    QList<HeatGenerationBlock> blocks;
    for (int block = 0; block < 3; ++block) {
        HeatGenerationBlock result{Strings(4340 + block)};  // Produced heat, Bought fuel, Fuel cost
        if (count == 1) {
            result.total << units[0].Name;
            for (HeatConsumer consumer : columns) result.total << unitCell(run, 0, block, consumer);
            blocks << result;
            continue;
        }
        for (std::size_t index = 0; index < count; ++index) {
            QStringList row{units[index].Name};
            for (HeatConsumer consumer : columns) row << unitCell(run, index, block, consumer);
            result.units << row;
        }
        if (block == 1 && !common.shared) {
            result.total = {{}, {}, {}, {}, {}};
        } else {
            result.total << Strings(4387);  // Total
            for (HeatConsumer consumer : columns) {
                float sum = 0;
                for (std::size_t index = 0; index < count; ++index)
                    sum += unitSum(run, index, block, consumer);
                if (block == 0)
                    result.total << Fstr(sum) + " kWh";
                else if (block == 2)
                    result.total << FstrKr(sum) + " kr";
                else
                    result.total << (common.first >= 0 ? Fstr(sum) + ' ' + units[common.first].sort
                                                       : Fstr(sum));
            }
        }
        blocks << result;
    }
    return blocks;
}

void printHeatGeneration(PrintJob& job, const PageHead& head, const Run& run, const ProgramSettings& settings,
                         const QString& noMeasure, int chartOption) {
    const Page page = job.newPage(head);
    const Canvas& canvas = page.canvas();
    const QRectF body = page.body();
    const double left = 1.6, width = std::min(18.0, body.right() - 0.2 - left);
    const double nameWidth = width * 0.24, columnWidth = (width - nameWidth) / 4;
    // Bands behind the four columns: radiators, ventilation, tap water, total.
    const QColor bands[]{QColor(255, 228, 220), QColor(222, 236, 252), QColor(222, 244, 228),
                         QColor(236, 236, 236)};
    const auto band = [&](double top, double height) {
        for (int column = 0; column < 4; ++column)
            canvas.box(QRectF(left + nameWidth + column * columnWidth, top, columnWidth, height),
                       {bands[column]});
    };
    const auto row = [&](double top, double height, const QStringList& cells, bool bold) {
        band(top, height);
        const TextStyle style{.size = 8.5, .bold = bold, .align = Qt::AlignLeft | Qt::AlignVCenter};
        canvas.text({left, top + height / 2}, cells.value(0), style);
        for (int column = 0; column < 4; ++column)
            canvas.text({left + nameWidth + (column + 0.5) * columnWidth, top + height / 2},
                        cells.value(column + 1), {.size = 8.5, .bold = bold, .align = Qt::AlignCenter});
    };
    // The blocks begin at 4.5 cm, or below the form header where that reaches further down.
    double y = std::max(4.5, body.top());
    for (const HeatGenerationBlock& block : heatGenerationBlocks(run, noMeasure)) {
        // The head: heading, column heads and, where the need was not met, the warning; the warning and the
        // heads read the same in every language.
        band(y + 0.9, 0.9);
        canvas.text({left, y + 0.4}, block.heading, {.size = 11, .bold = true});
        if (!run.supply.OkCalc)
            canvas.text({left, y + 1.35}, "OBS Underskott i värmeproduktion!",
                        {.size = 9, .bold = true, .colour = Qt::red});
        const QStringList heads{"Radiatorer", "Ventilation", "Tappvatten", "Totalt"};
        for (int column = 0; column < 4; ++column)
            canvas.text({left + nameWidth + (column + 0.5) * columnWidth, y + 1.35}, heads[column],
                        {.size = 9, .bold = true, .align = Qt::AlignCenter});
        y += 1.8;
        for (const QStringList& unit : block.units) {
            row(y, 0.53, unit, false);
            y += 0.53;
        }
        row(y, 0.87, block.total, true);
        y += 0.87 + 0.4;
    }
    const auto& units = run.inputs->HeatingSystem.units;
    const bool leaveOut = chartOption == 1 && units.size() == 1 && units[0].Heater_TypeNr == UnitKind::Boiler;
    constexpr double chartBottom = 28;  // cm
    if (leaveOut || chartBottom - y < 2) return;
    drawSupplyChart(canvas.part(QRectF(left, y, width, chartBottom - y)), run, settings);
}

void printHeatProductionChart(const Page& page, double top, const Run& run, const ProgramSettings& settings) {
    constexpr double bottom = 27;  // cm
    // Its only caller begins it high on the page; a chart of less than 2 cm would be drawn upside down or not
    // be read at all, and is left out.
    if (bottom - top < 2) return;
    drawSupplyChart(page.canvas().part(QRectF(1.6, top, 17.7, bottom - top)), run, settings);
}
