#include "printing/supply/solar_cells_chart.h"

#include <cmath>

#include "core/calendar.h"
#include "core/texts.h"
#include "engine/rules/solar_sharing.h"
#include "printing/charts/draw_chart.h"
#include "printing/pages/page_flow.h"
#include "project/project.h"
#include "results/run.h"

namespace {

const QColor production(255, 255, 0);
constexpr double smallTick = 4;  ///< pixels, down from the foot of the temperature diagram

QColor useColour(int use) {
    if (use <= 3) return {192, 255, 192};
    if (use <= 5) return {0, 0, 255};
    if (use == 6) return {192, 192, 192};
    if (use <= 9) return {0, 255, 0};
    return {255, 0, 0};
}

/// A heat use is shown when the field serves it for every heater, or for the last place of the list.
constexpr int lastHeater = 25;

/// The uses that the first field of solar cells serves, wherever it stands in the list, in the order of its
/// priorities 1..12 and then of the uses. The first place of the list may hold another unit, which serves
/// none.
std::vector<int> servedUses(const Run& run) {
    const std::vector<std::size_t> fields = solarCellFields(run);
    std::vector<int> served;
    if (fields.empty()) return served;
    const SolarCellUse& cells = run.inputs->HeatingSystem.units[fields.front()].solarCellUse;
    for (int priority = 1; priority <= 12; ++priority)
        for (int use : solarWindowUses)
            if (GETPRI(cells, priority, use, lastHeater)) served.push_back(use);
    return served;
}

/// Both diagrams: no legend, a black grid two wide at the scale's steps and a thin grey one between. Their
/// axes are named as every diagram's are: the months or temperatures along the foot, the figures with their
/// unit up the side at each step.
void withTheirGrid(Chart& chart) {
    chart.legend = false;
    chart.gridColour = Qt::black;
    chart.gridWidth = 2;
    chart.minorGridColour = QColor(192, 192, 192);
}

Chart monthChart(const Run& run, const SolarCellChoices& choices) {
    const float area = run.inputs->building.Bv_Totalyta;
    const std::vector<std::size_t> fields = solarCellFields(run);
    const std::vector<int> served = servedUses(run);
    Chart chart{.y = {unitText(choices.unit).trimmed()}};
    withTheirGrid(chart);
    for (int month : months) chart.categories << shortMonthName(month);
    double largest = 0;
    if (!served.empty() && !fields.empty()) {
        BarSeries made{.name = Strings(29325), .fill = {production}, .stack = 0};  // Solar electricity
        for (int month : months) {
            made.values << inUnit(solarCellProduction(run, fields.front(), month), choices.unit, area);
            largest = std::max(largest, made.values.back());
        }
        chart.bars << made;
    }
    PerMonth<double> sums;
    for (int use : served) {
        if (!choices.shown(use)) continue;
        BarSeries series{.name = solarUseCaption(use), .fill = {useColour(use)}, .stack = 1};
        for (int month : months) series.values << inUnit(solarUseValue(run, use, month), choices.unit, area);
        chart.bars << series;
    }
    for (int use : solarWindowUses)  // the scale holds every checked use, served or not
        if (choices.shown(use))
            for (int month : months)
                sums(month) += inUnit(solarUseValue(run, use, month), choices.unit, area);
    for (int month : months) largest = std::max(largest, sums(month));
    chart.y.scale = productionScale(largest);
    return chart;
}

Chart temperatureChart(const Run& run, const SolarCellChoices& choices) {
    const float area = run.inputs->building.Bv_Totalyta;
    const ClassRange classes = run.statistics.classes();
    Chart chart{.x = {Strings(29324)}, .y = {unitText(choices.unit).trimmed()}};  // Outdoor temperature [°C]
    withTheirGrid(chart);
    for (int c : classes)
        chart.categories << ((c - classes.low) % 20 == 0 ? QString::number(classTemperature(c)) : QString());
    QList<double> tops(static_cast<qsizetype>(std::max(classes.high - classes.low + 1, 0)), 0.0);
    // x counts classes from the lowest.
    const auto at = [&classes](int c) { return static_cast<double>(c - classes.low); };
    for (std::size_t index : solarCellFields(run)) {
        BarSeries series{.name = run.inputs->HeatingSystem.units[index].Name, .fill = {production}};
        for (int c : classes) {
            series.values << inUnit(solarCellClassProduction(run, index, c), choices.unit, area);
            tops[c - classes.low] += series.values.back();
        }
        chart.bars << series;
        // Each field ends on a black base line along the whole range.
        if (classes.high >= classes.low)
            chart.lines << LineSeries{.points = {{at(classes.low), 0}, {at(classes.high), 0}},
                                      .stroke = {Qt::black, 1}};
    }
    double largest = 0;
    for (double top : tops) largest = std::max(largest, top);
    chart.y.scale = productionScale(largest);
    // The value axis stands at 0 °C, and a short tick marks every second class under the plot.
    if (classes.low <= 0 && 0 <= classes.high)
        chart.lines << LineSeries{.points = {{at(0), 0}, {at(0), chart.y.scale->max}},
                                  .stroke = {Qt::black, 2}};
    for (int c = classes.low; c <= classes.high; c += 2) chart.xMarks << QPointF(at(c), -smallTick);
    chart.xMarkColour = Qt::black;
    return chart;
}

}  // namespace

double inUnit(double perArea, SolarCellChoices::Unit unit, float area) {
    switch (unit) {
        case SolarCellChoices::Unit::KWh: return perArea * area / 1000;
        case SolarCellChoices::Unit::MWh: return perArea * area / 1'000'000;
        case SolarCellChoices::Unit::PerArea: return perArea;
    }
    return 0;
}

QString unitText(SolarCellChoices::Unit unit) {
    switch (unit) {
        case SolarCellChoices::Unit::KWh: return " kWh";
        case SolarCellChoices::Unit::MWh: return " MWh";
        case SolarCellChoices::Unit::PerArea: return " Wh/m²";
    }
    return {};
}

AxisScale productionScale(double largest) {
    float step = 1;
    while (step * 10 < static_cast<float>(largest)) step *= 10;
    double top = 10 * step;
    for (int times : {1, 2, 3, 4, 5})
        if (largest <= times * step) {
            top = times * step;
            break;
        }
    // Thick lines every step (every tenth of it when the top is one step), thin lines every tenth of those.
    const double labelStep = top == step ? step / 10 : step;
    return {.max = top, .divisions = static_cast<int>(std::lround(top / labelStep)), .subdivisions = 10};
}

Chart solarCellChart(const Run& run, const SolarCellChoices& choices) {
    return choices.diagram == SolarCellChoices::Diagram::Months ? monthChart(run, choices)
                                                                : temperatureChart(run, choices);
}

void printSolarCells(PrintJob& job, const Run& run, const SolarCellChoices& choices) {
    const Chart chart = solarCellChart(run, choices);
    PageFlow flow(job, {"Solcell"});  // the page's title is the same in every language
    flow.space(1);
    flow.drawing([&](const Canvas& canvas) { drawChart(canvas, chart); }, 13.4);
}
