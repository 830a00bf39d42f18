/*
 * Turns the class results of one run into stacked areas of daytime power, with COP lines on a
 * second axis. placesOf first settles which classes count and where they stand on the x axis; the
 * areas and copLines both walk that list, so their points share x values. One running stack
 * carries on from unit to unit, so the order of units and consumers decides which area lies on
 * which.
 */
#include "printing/diagrams/supply_power_chart.h"

#include "core/rounding.h"
#include "project/project.h"
#include "results/run.h"

namespace {

constexpr DayPart day = DayPart::Day;
constexpr PerConsumer<int> consumerNames{17840, 17841, 17842};  // radiators, ventilation, hot water

using UnitClasses = PerClass<UnitClassResult>;
/// The classes that have hours, each with its place on the x axis.
using Places = QList<std::pair<int, double>>;

// Duration puts a class at the sum of the hours up to and including its own: classes of 100, 250
// and 50 hours stand at 100, 350 and 400. A class without daytime hours gets no place in either
// mode.
Places placesOf(const Run& run, SupplyPowerAxis axis) {
    Places places;
    double hours = 0;
    for (int c : run.statistics.classes()) {
        if (run.operation.Kv_ClassRunHours(day, c) <= 0) continue;
        hours += run.operation.Kv_ClassRunHours(day, c);
        places.append({c, axis == SupplyPowerAxis::Duration ? hours : run.statistics.Kv_ClassTemp(day, c)});
    }
    return places;
}

QList<LineSeries> copLines(const UnitClasses& pump, const Places& places) {
    QList<LineSeries> lines;
    const auto add = [&](const QString& name, const Stroke& stroke, const auto& copOf) {
        LineSeries line{.name = name, .stroke = stroke, .onSecondAxis = true};
        // A class whose COP is not above zero gives no point, and a line left without points is
        // dropped.
        for (const auto& [c, x] : places)
            if (const double cop = copOf(pump(c)); cop > 0) line.points << QPointF(x, cop);
        if (!line.points.isEmpty()) lines << line;
    };
    constexpr PerConsumer<Qt::PenStyle> styles{Qt::DashLine, Qt::DashDotLine, Qt::DotLine};
    for (HeatConsumer consumer : heatConsumers)
        add("COP, " + Strings(consumerNames(consumer)), {colours::axis, 1.3, styles(consumer)},
            [&](const UnitClassResult& result) { return result.producedPerBought(day, consumer); });
    // Each consumer's COP is weighted by its heat: 3 kW at 4 and 1 kW at 2 give (12 + 2) / 4 =
    // 3.5.
    add(Strings(17843), {colours::text, 2}, [](const UnitClassResult& result) {  // Mean COP
        float weighted = 0;
        for (HeatConsumer consumer : heatConsumers)
            weighted += result.produced(day, consumer) * result.producedPerBought(day, consumer);
        return divideOr(weighted, sumOf(result.produced, day));
    });
    return lines;
}

}  // namespace

Chart supplyPowerChart(const Run& run, DayType dayType, SupplyPowerAxis axis) {
    Chart chart{.title = Strings(17844),  // Heat supply by day
                .x = {axis == SupplyPowerAxis::Duration ? Strings(1757) : Strings(1221) + " [°C]"},
                .y = {.title = Strings(989) + " [kW]", .fromZero = true},
                .secondY = {.title = "COP", .fromZero = true}};
    const Places places = placesOf(run, axis);
    const std::vector<PrimärEnergiUnits>& units = run.inputs->HeatingSystem.units;
    const auto classesOf = [&](std::size_t unit) -> const UnitClasses& {
        return run.supply.units[unit].classes(run.Pl_DayTypeSplit ? dayType : DayType::Workday);
    };

    QList<QPointF> stack;
    for (const auto& [c, x] : places) stack << QPointF(x, 0);
    for (std::size_t unit = 0; unit < run.supply.units.size(); ++unit) {
        for (HeatConsumer consumer : heatConsumers) {
            // The stack before this piece is the lower edge of its area.
            const QList<QPointF> base = stack;
            for (qsizetype index = 0; index < places.size(); ++index)
                stack[index].ry() += classesOf(unit)(places[index].first).produced(day, consumer);
            // A piece that adds nothing gets no series and uses up no colour, as the colour
            // follows the number of series so far.
            if (stack == base) continue;
            const QColor colour = colours::series(static_cast<int>(chart.lines.size()));
            chart.lines << LineSeries{.name = units[unit].Name + ", " + Strings(consumerNames(consumer)),
                                      .points = stack,
                                      .stroke = {colour, 1},
                                      .area = colour.lighter(135),
                                      .base = base};
        }
    }
    // The check for results comes first because classesOf(0) reads the first unit's.
    if (!run.supply.units.empty() && units.front().Heater_TypeNr == UnitKind::HeatPump)
        chart.lines << copLines(classesOf(0), places);
    return chart;
}
