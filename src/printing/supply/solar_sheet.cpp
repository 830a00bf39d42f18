#include "printing/supply/solar_sheet.h"

#include "core/number_format.h"
#include "core/texts.h"
#include "printing/pages/page_flow.h"
#include "printing/supply/solar_sketches.h"
#include "project/library/energy_catalogue.h"
#include "project/project.h"
#include "project/supply/unit_editing.h"

namespace {

constexpr int collectorSet = 5;

QList<TableColumn> valueColumns() {
    return {
        {{}, 6, Qt::AlignLeft}, {Strings(20037), 1.5}, {Strings(10052), 1.5, Qt::AlignLeft}};  // Value, Unit
}

QList<TableRow> inputRows(PrimärEnergiUnits& unit, const PrimEnergyData& catalogue) {
    const SolarPanelData& solar = unit.solar;
    const QString degrees = Strings(7345);
    QList<TableRow> rows{
        {{Strings(hasCellModel(unit) ? 20038 : 5441), numberText(solar.SolarArea), "m²"}},  // Area
        {{Strings(5435), numberText(solar.SolarDirection), degrees}},                       // Direction
        {{Strings(5393), numberText(solar.SolarInClin), degrees}}};                         // Tilt
    for (int number = 1; number <= solarParameterCount; ++number) {
        if (!hasSolarParameter(unit, number)) continue;
        const SolarParameter parameter = solarParameter(catalogue, number);
        rows << TableRow{{parameter.label, numberText(solarParameterValue(unit, number)), parameter.unit}};
    }
    return rows;
}

QStringList horizonLines(HorizonChoice choice, const Project& project) {
    const auto lines = [](int heading, const ShadingFactor& horizon, int reference) {
        const bool simple = horizon.WorkingMode == HorizonMode::Simple;
        const QString angle = numberText(horizon.Parts.front().TopAngleHigh);
        return QStringList{Strings(heading), simple ? Strings(20042).arg(angle) : Strings(reference)};
    };
    switch (choice) {
        case HorizonChoice::None: return {Strings(20039)};                                  // No shading
        case HorizonChoice::Building: return lines(20040, project.buildingHorizon, 20043);  // The building's
        case HorizonChoice::Collectors: return lines(20041, project.collectorHorizon, 20044);  // Its own
    }
    return {};
}

}  // namespace

QList<YieldRow> SolarCollectorSummaryTexts(const PrimärEnergiUnits& unit, const SolarUnitYield& yield) {
    const double area = unit.solar.SolarArea;
    const bool heat = !unit.isSolarCells();
    const auto perArea = [area](double value) { return area > 0.001 ? formatFixed(value / area, 0) : "-"; };
    const QString netPerArea = perArea(yield.afterLosses.energy / 1000);
    // Energies in MWh show one decimal, as the whole collector's does.
    const auto megawattHours = [](double kilowattHours) { return formatFixed(kilowattHours / 1000, 1); };
    const QString netInAll = megawattHours(yield.afterLosses.energy / 1000);
    const bool usesAll = unit.solar.storesItsYield();
    const double used = yield.netEnergy;
    return {
        {Strings(5411), perArea(yield.incident.peak), "W/m²"},              // Highest daily mean radiation
        {Strings(5372), formatFixed(yield.incident.peak / 1000, 1), "kW"},  // on the whole area
        {Strings(5412), perArea(yield.collected.peak), "W/m²"},             // Highest collected
        {Strings(5413), perArea(yield.afterLosses.peak), "W/m²", heat},     // less heat losses
        {Strings(5423), perArea(yield.incident.energy / 1000), "kWh/m²"},   // The year's radiation
        {Strings(5421), perArea(yield.collected.energy / 1000), "kWh/m²"},  // collected
        {Strings(5422), netPerArea, "kWh/m²", heat},                        // less heat losses
        {Strings(heat ? 2999 : 2998), netInAll, "MWh"},                     // for the whole area
        // Net energy collected for this building
        {Strings(5394), usesAll ? netPerArea : perArea(used), "kWh/m²", heat},
        // Net energy for this building
        {Strings(5426), usesAll ? netInAll : megawattHours(used), "MWh", heat},
    };
}

SolarParameter solarParameter(const PrimEnergyData& catalogue, int number) {
    if (!catalogue.COPs.contains(collectorSet)) return {};
    const auto& parameters = catalogue.COPs.Unit(collectorSet).parameters;
    if (!parameters.contains(number)) return {};
    const CatalogueParameter& parameter = parameters.at(number);
    return {parameter.PreText, QString(parameter.sort).remove('[').remove(']'), parameter.Disabled};
}

float& solarParameterValue(PrimärEnergiUnits& unit, int number) {
    SolarPanelData& solar = unit.solar;
    const std::array values{&unit.OutdoorTempMin,         &solar.SolarEfficiencyDiffuse,
                            &solar.SolarEfficiencyDirect, &solar.SolarMediaTemp,
                            &solar.SolarUValue,           &solar.SolarMediaMass};
    return *values.at(number - 1);
}

bool hasSolarParameter(const PrimärEnergiUnits& unit, int number) {
    return !hasCellModel(unit) || number == 2 || number == 3;
}

void printSolarUnit(PrintJob& job, const QString& title, PrimärEnergiUnits unit, int place,
                    const SolarUnitYield& yield, const Project& project, const PrimEnergyData& catalogue) {
    PageFlow flow(job, {.title = title});
    flow.heading(QString("%1 %2: %3").arg(Strings(5378), numberText(place), unit.Name));  // Unit no.
    flow.table(valueColumns(), inputRows(unit, catalogue));
    flow.drawing(
        [solar = unit.solar](const Canvas& canvas) {
            const Canvas halves = canvas.scaled({0, 4, 0, 1});
            DrawCompassDirection(halves.part({0.5, 0, 1.5, 1}), solar.SolarDirection);
            DrawTiltSketch(halves.part({2, 0, 1.5, 1}), solar.SolarInClin, solar.SolarDirection);
        },
        4.5);

    flow.heading(Strings(5354));  // Calculated output
    QList<TableRow> rows;
    for (const YieldRow& row : SolarCollectorSummaryTexts(unit, yield))
        if (row.applies) rows << TableRow{{row.title, row.value, row.unit}};
    flow.table(valueColumns(), rows);

    flow.heading(Strings(20045));  // Horizon shading
    flow.paragraph(horizonLines(unit.solar.UseHorisont, project).join('\n'));
}

bool hasCellModel(const PrimärEnergiUnits& unit) { return efficiencyModelOf(unit) == EfficiencyModel::Cells; }
