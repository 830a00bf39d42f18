#include "results/figures/supply_figures.h"

#include "core/texts.h"
#include "project/project.h"
#include "results/figures/supply_format.h"
#include "results/run.h"

namespace {

using enum SupplyQuantity;

const std::vector<PrimärEnergiUnits>& unitsOf(const Run& run) { return run.inputs->HeatingSystem.units; }

// A run always has a floor area: the calculation refuses a building without one, and a co-run one under 0.5
// m².
float divisor(const Run& run, bool perArea) { return perArea ? run.inputs->building.Bv_Totalyta : 1; }

/// A unit buys by measure when its sort's text is not that of the sort without a measure.
QStringList fuelSorts(const Run& run, const QString& noMeasure) {
    QStringList sorts;
    for (const PrimärEnergiUnits& unit : unitsOf(run))
        if (unit.sort != noMeasure && !sorts.contains(unit.sort)) sorts << unit.sort;
    return sorts;
}

QString unitText(const Run& run, std::size_t index, SupplyQuantity quantity, HeatConsumer consumer,
                 const SupplyFormat& format) {
    const float figure = supplyFigure(run, index, quantity, consumer, format.perArea);
    const PrimärEnergiUnits& unit = unitsOf(run)[index];
    switch (quantity) {
        case Produced:
            return format.heat(figure, run.supply.units[index].yearly(EnergyStep::Need, consumer) /
                                           divisor(run, format.perArea));
        case Bought: return format.fuel(figure, unit.sort + ' ' + unit.Fuel.NameShort);
        case Cost:
            // At a fixed price a unit that bought fuel shows its cost, nought kronor too.
            if (unit.Price.TaxeSystem.stored() == 0 && figure == 0 &&
                supplyFigure(run, index, Bought, consumer, false) != 0)
                return format.withUnit(FstrKr(figure, format.extra()), "kr");
            return format.cost(figure);
        case CO2: break;
    }
    return format.co2(figure);
}

/// The need offered to the first unit: the whole demand of the consumer while that unit is in use.
float demand(const Run& run, HeatConsumer consumer) {
    if (!run.supply.units.empty()) return run.supply.units.front().yearly(EnergyStep::Need, consumer);
    const PerConsumer<float>& uncovered = run.supply.uncoveredEnergy;
    return consumer == HeatConsumer::All ? std::reduce(uncovered.begin(), uncovered.end())
                                         : uncovered(consumer);
}

QString sumText(const Run& run, SupplyQuantity quantity, HeatConsumer consumer, const SupplyFormat& format,
                const QString& noMeasure) {
    float sum = 0;
    for (std::size_t index = 0; index < unitsOf(run).size(); ++index)
        sum += supplyFigure(run, index, quantity, consumer, format.perArea);
    // The sums keep whole numbers in both views.
    const QString number = Fstr(sum);
    switch (quantity) {
        case Produced:
            if (run.supply.OkCalc) return format.withUnit(number, "kWh");
            return format.shortfall(sum, demand(run, consumer) / divisor(run, format.perArea));
        case Bought: return format.withUnit(number, fuelSorts(run, noMeasure).value(0));
        case Cost: return format.withUnit(FstrKr(sum), "kr");
        case CO2: break;
    }
    return format.co2(sum);
}

struct BlockTexts {
    int heading;
    int sum;
};
// Produced heat, Bought fuel, Fuel cost, CO2 produced
constexpr Array<BlockTexts, Range<Produced, CO2>> blockTexts{
    {4330, 4332}, {4341, 4333}, {4342, 4334}, {17100, 17101}};

}  // namespace

QString supplyColumnHeading(HeatConsumer consumer) {
    // Total, Radiators, Ventilation, Hot water
    static constexpr Array<int, HeatConsumersAndAll> texts{4349, 4346, 4347, 4348};
    return Strings(texts(consumer));
}

QString supplyUnit(SupplyQuantity quantity, bool perArea) {
    // The units are priced in kronor, whatever the currency of the regional settings.
    const QString unit = quantity == Cost ? "kr" : quantity == CO2 ? "kg" : "kWh";
    return perArea ? unit + "/m²" : unit;
}

QString supplyHeading(SupplyQuantity quantity, bool perArea) {
    // Produced heat, Bought fuel, Fuel cost
    const QString name = quantity == CO2 ? "CO2" : Strings(4340 + static_cast<int>(quantity) - 1);
    return name + " [" + supplyUnit(quantity, perArea) + ']';
}

float supplyFigure(const Run& run, std::size_t index, SupplyQuantity quantity, HeatConsumer consumer,
                   bool perArea) {
    static constexpr Array<EnergyStep, Range<Produced, CO2>> steps{EnergyStep::Produced, EnergyStep::Bought,
                                                                   EnergyStep::Cost, EnergyStep::CO2};
    const UnitResults& unit = run.supply.units.at(index);
    return (quantity == Cost ? unit.cost(consumer) : unit.yearly(steps(quantity), consumer)) /
           divisor(run, perArea);
}

bool hasOneFuelSort(const Run& run, const QString& noMeasure) {
    return !unitsOf(run).empty() && fuelSorts(run, noMeasure).size() <= 1;
}

SupplyBlock supplyBlock(const Run& run, SupplyQuantity quantity, bool perArea, const QString& noMeasure) {
    const SupplyFormat format{perArea};
    SupplyBlock block{Strings(blockTexts(quantity).heading)};
    for (std::size_t index = 0; index < unitsOf(run).size(); ++index) {
        QStringList row{unitsOf(run)[index].Name};
        for (HeatConsumer consumer : supplyColumns) row << unitText(run, index, quantity, consumer, format);
        block.units << row;
    }
    if (quantity != Produced && quantity != Cost && !hasOneFuelSort(run, noMeasure)) return block;
    block.sum << Strings(blockTexts(quantity).sum);
    for (HeatConsumer consumer : supplyColumns)
        block.sum << sumText(run, quantity, consumer, format, noMeasure);
    return block;
}
