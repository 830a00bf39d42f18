/*
 * Makes the figures that tables and charts show out of a stored run. A scale, built from the
 * settings, carries the unit or the prices and currency; figureOf finds the stored value, converts
 * it and prices it, and figureText writes it out. figureSections chooses the rows to show and
 * gives each group its scale. An absent figure is an empty optional all the way and ends as an
 * empty text, which keeps it apart from a true 0.
 */
#include "results/figures/figure_table.h"

#include "core/number_format.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "results/figures/run_store.h"

namespace {

QString withUnit(int text, const QString& unit) { return Strings(text) + " [" + unit + ']'; }

// A run that is complete or empty answers from its full terms, for any day part. Any other has
// only its key figures, which cover the whole day and a few quantities, so day, night and rows
// without a key give no figure.
std::optional<float> storedValue(const StoredRun& run, const FigureRow& row, DayPart part, FigureKind kind) {
    const bool energy = kind == FigureKind::Energy;
    if (!energy && row.quantity == StoredQuantity::PrimEnergy_SolarCollector) return std::nullopt;
    if (run.complete || isEmpty(run)) {
        const StoredTerm& term = run.StoredDataMem(row.quantity);
        return energy ? term.Ene(part) : term.MaxEff(part);
    }
    const std::optional<StoredFigure> key = energy ? row.keyEnergy : row.keyPower;
    // Key figures that stand after PreviousCoolFactor count as missing too, so the order of that
    // enumeration matters here.
    if (!key || part != DayPart::WholeDay || *key > StoredFigure::PreviousCoolFactor) return std::nullopt;
    return run.StoredData(*key);
}

/// The part of a stored figure of bought heat that electric units buy; 0 for every other row.
float boughtElectricity(const StoredRun& run, const FigureRow& row, DayPart part, FigureKind kind) {
    if (!BoughtHeatQuantities::contains(row.quantity)) return 0;
    const StoredTerm& term = run.boughtElectricity(row.quantity);
    return kind == FigureKind::Energy ? term.Ene(part) : term.MaxEff(part);
}

}  // namespace

// The price applies to the converted amount, so it must be per the unit that the scale holds.
float FigureScale::shown(float stored, Carrier carrier, float area) const {
    const float amount = kind == FigureKind::Energy ? EnergyInPresentationUnit(stored, energyUnit, area)
                                                    : PowerInPresentationUnit(stored, powerUnit, area);
    if (!prices) return amount;
    return carrier == Carrier::Free ? 0 : amount * (*prices)(carrier);
}

QString FigureScale::unit() const {
    if (prices) return currency;
    return kind == FigureKind::Energy ? EnergyUnitText(energyUnit) : PowerUnitText(powerUnit);
}

QString FigureScale::chartHeading() const {
    if (kind == FigureKind::Energy) return withUnit(prices ? 7027 : 7024, unit());  // Energy cost, Energy
    return withUnit(prices ? 7025 : 7023, unit());                                  // Power cost, Power
}

QString FigureScale::tableHeading() const {
    if (prices) return chartHeading();
    return withUnit(kind == FigureKind::Energy ? 2871 : 2875, unit());  // Energy, Peak power
}

FigureScale plainScale(FigureKind kind, const ProgramSettings& settings) {
    return {kind, settings.bars.StaplesPropESort, settings.bars.StaplesPropPSort};
}

// Priced scales are fixed to kWh and kW whatever unit the user has chosen for the bars, as the
// prices are multiplied by amounts in the scale's unit. Where costs are switched off for this
// kind, the plain scale is used.
FigureScale chartScale(FigureKind kind, const ProgramSettings& settings) {
    const CostSettings& costs = settings.costs;
    const auto priced = [&](const FigureScale::Prices& prices, const QString& currency) {
        return FigureScale{kind, EnergyUnit::kWh, PowerUnit::kW, prices, currency};
    };
    if (kind == FigureKind::Energy && costs.UseEnergyCost)
        return priced({costs.EnergyCostHeat, costs.EnergyCostElectr, costs.EnergyCostCool},
                      costs.EnergyCostSort);
    if (kind == FigureKind::Power && costs.UsePowerCost)
        return priced({costs.PowerCostHeat, costs.PowerCostElectr, costs.PowerCostCool}, costs.PowerCostSort);
    return plainScale(kind, settings);
}

FigureScale tableScale(FigureKind kind, const ProgramSettings& settings) {
    const CostSettings& costs = settings.costs;
    // Priced only when the options ask for costs in the tables too, which is when the heading names them: a
    // cost under the heading of an energy would read as one.
    const bool asCharts = kind == FigureKind::Energy ? costs.UseEnergyCostTable : costs.UsePowerCostTable;
    // chartScale still tests its own option, so a table shows costs only when both the table's
    // option and the general one are on.
    return asCharts ? chartScale(kind, settings) : plainScale(kind, settings);
}

std::optional<float> figureOf(const StoredRun& run, StoredQuantity quantity, DayPart part,
                              const FigureScale& scale) {
    const FigureRow& row = figureRow(quantity);
    const std::optional<float> stored = storedValue(run, row, part, scale.kind);
    if (!stored) return std::nullopt;
    if (!scale.prices) return scale.shown(*stored, row.carrier(), run.floorArea);
    // A heat pump or an electric boiler buys electricity for its heat, and pays the price of electricity.
    const float electric = boughtElectricity(run, row, part, scale.kind);
    // Of a stored 100 with 30 bought as electricity, 70 takes the row's own price and 30 that of
    // electricity. For rows other than bought heat the second term is 0.
    return scale.shown(*stored - electric, row.carrier(), run.floorArea) +
           scale.shown(electric, Carrier::Electricity, run.floorArea);
}

QString figureText(std::optional<float> figure, const ProgramSettings& settings) {
    if (!figure) return {};
    const int decimals = settings.results.ResDecimals;
    // Negative decimals ask for a number of digits: with -3, 0.0123 has floor(log10) = -2, so 3 -
    // 1 + 2 = 4 decimals keep all three digits. Zero must stay out of that branch, having no
    // logarithm.
    const double size = std::abs(*figure);
    // The zeros that lead a small figure, as in MWh/m², are not among its digits.
    if (decimals < 0 && size > 0 && size < 1)
        return formatFixed(*figure, -decimals - 1 - static_cast<int>(std::floor(std::log10(size))));
    return FormatWithPrecision(decimals, *figure, 0, byDecimalsMode);
}

QStringList figureColumnHeadings() {
    return {Strings(481), Strings(480), Strings(2876)};  // Day, Night, Whole day
}

QList<FigureSection> figureSections(const StoredRun& run, FigureKind kind, const ProgramSettings& settings,
                                    bool solarCellsFound) {
    QList<FigureSection> sections;
    for (const FigureRow& row : figureRows()) {
        // Absence is judged by the whole day's energy even in a table of powers, so both kinds
        // show the same rows. solarCellsFound keeps the solar cells' row although its energy is 0.
        const bool absent = run.StoredDataMem(row.quantity).Ene(DayPart::WholeDay) <= 0 &&
                            !(solarCellsFound && row.term == Term::SolCellPart);
        if (row.role == FigureRow::Role::Optional && absent) continue;
        if (row.group == FigureGroup::NetNeed && !settings.results.ShowBuildingNetNeed) continue;
        // A section opens only after the tests above have let a row through, so no group gets a
        // heading without rows. It compares with the last section alone, so a group's rows must
        // lie together in the table or the group would appear twice.
        if (sections.isEmpty() || sections.last().group != row.group) {
            // Free rows would all be 0 under prices, so their sections keep the plain unit even
            // where the others show costs.
            const bool free = row.carrier() == Carrier::Free;
            sections << FigureSection{row.group,
                                      free ? plainScale(kind, settings) : tableScale(kind, settings)};
        }
        sections.last().rows << row;
    }
    return sections;
}
