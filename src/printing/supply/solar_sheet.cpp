#include "printing/supply/solar_sheet.h"

#include "core/number_format.h"
#include "core/texts.h"
#include "printing/pages/page_flow.h"
#include "printing/supply/solar_sketches.h"
#include "project/library/energy_catalogue.h"
#include "project/project.h"
#include "project/supply/units/unit_editing.h"

namespace {

constexpr int collectorSet = 5;

QList<TableColumn> valueColumns() { return {{{}, 6, Qt::AlignLeft}, {{}, 1.5}, {{}, 1.5, Qt::AlignLeft}}; }

/// Units stand in brackets on the sheet; the collector's parameters take theirs as the catalogue words them.
QString bracketed(const QString& unit) { return unit.isEmpty() ? unit : "[" + unit + "]"; }

QList<TableRow> inputRows(PrimärEnergiUnits& unit, int place, const PrimEnergyData& catalogue) {
    const SolarPanelData& solar = unit.solar;
    const QString degrees = bracketed(Strings(7345));
    QList<TableRow> rows{
        {{Strings(7337), Strings(5378) + " " + numberText(place), {}}},  // Unit identity
        {{Strings(5440) + " " + unit.Name, {}, {}}},                     // Solar collector
        {{Strings(hasCellModel(unit) ? 20038 : 5441), numberText(solar.SolarArea), "[m²]"}},  // Area
        {{Strings(5435), numberText(solar.SolarDirection), degrees}},                         // Direction
        {{Strings(5393), numberText(solar.SolarInClin), degrees}}};                           // Tilt
    for (int number = 1; number <= solarParameterCount; ++number) {
        if (!hasSolarParameter(unit, number)) continue;
        const SolarParameter parameter = solarParameter(catalogue, number);
        rows << TableRow{{parameter.label, numberText(solarParameterValue(unit, number)), parameter.field}};
    }
    return rows;
}

/// The sheet words its horizon lines the same in every language.
QStringList horizonLines(HorizonChoice choice, const Project& project) {
    const auto lines = [](const QString& heading, const ShadingFactor& horizon, const QString& whose) {
        if (horizon.WorkingMode == HorizonMode::Simple)
            return QStringList{heading, "Horisontal avskärmning är " +
                                            numberText(horizon.Parts.front().TopAngleHigh) + " grader"};
        return QStringList{heading,
                           "Se data för avskärmning under utskrift av Horisontavskärmning för " + whose};
    };
    switch (choice) {
        case HorizonChoice::None: return {"Ingen horisontavskärmning"};
        case HorizonChoice::Building:
            return lines("Samma horisontavskärmning som för byggnad", project.buildingHorizon, "byggnad");
        case HorizonChoice::Collectors:
            return lines("Egen angiven horisontavskärmning", project.collectorHorizon, "solfångare");
    }
    return {};
}

}  // namespace

QList<YieldRow> SolarCollectorSummaryTexts(const PrimärEnergiUnits& unit, const SolarUnitYield& yield) {
    const double area = unit.solar.SolarArea;
    const bool heat = !unit.isSolarCells();
    const auto perArea = [area](double value, int decimals = 0) {
        return area > 0.001 ? formatFixed(value / area, decimals) : "-";
    };
    const QString netPerArea = perArea(yield.afterLosses.energy / 1000);
    const QString netInAll = formatFixed(yield.afterLosses.energy / 1e6, 1);  // MWh
    const bool usesAll = unit.solar.storesItsYield();
    const double used = yield.netEnergy;
    // The building's share in MWh: four decimals up to 10 000 MWh, one fewer for each power of ten above.
    const double thousandsOfMegawattHours = used / 1e6;
    const int usedDecimals = thousandsOfMegawattHours < 10      ? 4
                             : thousandsOfMegawattHours < 100   ? 3
                             : thousandsOfMegawattHours < 1000  ? 2
                             : thousandsOfMegawattHours < 10000 ? 1
                                                                : 0;
    return {
        // The editor's page names its rows in its own words, the same in every language.
        {"Max dagsmedelinstrålning mot enhet", perArea(yield.incident.peak), "W/m²"},
        {"Instrålning för hela solfångarytan", formatFixed(yield.incident.peak / 1000, 1), "kW"},
        {"Max insamlad instrålning", perArea(yield.collected.peak), "W/m²"},
        {"Max instrålning minus värmeläckage", perArea(yield.afterLosses.peak), "W/m²", heat},
        {"Möjlig total instrålningsenergi", perArea(yield.incident.energy / 1000), "kWh/m²"},
        {"Möjlig infångad energi för solfångaren", perArea(yield.collected.energy / 1000), "kWh/m²"},
        {"Möjlig infångad energi minus läckage", netPerArea, "kWh/m²", heat},
        // For the whole collector: its words have a number of their own, 5440 being the collector's name.
        {Strings(heat ? 2999 : 24090), netInAll, "MWh"},
        {"Infångad nettoenergi för aktuell byggnad", usesAll ? netPerArea : perArea(used, 1), "kWh/m²", heat},
        {"Nettoenergi för aktuell byggnad", usesAll ? netInAll : formatFixed(used / 1000, usedDecimals),
         "MWh", heat},
    };
}

SolarParameter solarParameter(const PrimEnergyData& catalogue, int number) {
    if (!catalogue.COPs.contains(collectorSet)) return {};
    const auto& parameters = catalogue.COPs.Unit(collectorSet).parameters;
    if (!parameters.contains(number)) return {};
    const CatalogueParameter& parameter = parameters.at(number);
    return {parameter.PreText, QString(parameter.sort).remove('[').remove(']'), parameter.sort,
            parameter.Disabled};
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

namespace {

/// The sheet is one box of this size, in cm, with the sketches at fixed places within it.
constexpr double boxWidth = 18.23, boxHeight = 16.32;
constexpr double sketchesTop = 8.68, sketchSize = 4.26, topViewWidth = 4.47;
constexpr double topViewLeft = 0.63, sideViewLeft = 5.50;
constexpr double yieldsLeft = 9.9;  ///< the yield rows' column, beside the sketches
constexpr double rowHeight = 0.55, rowSize = 8.5;

/// Rows of a caption, a value and its unit, from the top of `place` down.
void drawRows(const Canvas& canvas, QRectF place, const QList<TableRow>& rows,
              const QList<TableColumn>& columns = valueColumns(), double size = rowSize) {
    constexpr double cellMargin = 0.12;
    double total = 0;
    for (const TableColumn& column : columns) total += column.width;
    for (const TableRow& row : rows) {
        const QRectF line(place.left(), place.top(), place.width(), rowHeight);
        double left = line.left();
        for (qsizetype index = 0; index < columns.size(); ++index) {
            const double width = line.width() * columns[index].width / total;
            canvas.paragraph({left + cellMargin, line.top(), width - 2 * cellMargin, rowHeight},
                             row.cells.value(index),
                             {.size = size, .align = columns[index].align | Qt::AlignVCenter});
            left += width;
        }
        canvas.line(line.bottomLeft(), line.bottomRight(), {Qt::gray, hairline});
        place.setTop(place.top() + rowHeight);
    }
}

}  // namespace

void printSolarUnit(PrintJob& job, const PageHead& head, PrimärEnergiUnits unit, int place,
                    const SolarUnitYield& yield, const Project& project, const PrimEnergyData& catalogue,
                    double top) {
    PageFlow flow(job, head);
    // The box begins at `top`, or under the form header where that reaches further down.
    const double bodyTop = flow.take(0).top();
    flow.space(std::max(0.0, top - bodyTop));
    const QRectF taken = flow.take(boxHeight);
    // As wide as the page's body where that is narrower.
    const QRectF box(taken.left(), taken.top(), std::min(boxWidth, taken.width()), boxHeight);
    const Canvas& canvas = flow.page().canvas();
    const TextStyle heading{.size = 11, .bold = true};

    drawRows(canvas, box, inputRows(unit, place, catalogue));

    // The sketches at the left under their heading, the yields beside them under theirs.
    const double headingTop = box.top() + sketchesTop - 0.8;
    // The sketches' heading is fixed, whatever the unit's model and the chosen language.
    canvas.paragraph({box.left(), headingTop, yieldsLeft - 0.2, 0.7}, "Solfångare", heading);
    DrawCompassDirection(
        canvas.part({box.left() + topViewLeft, box.top() + sketchesTop, topViewWidth, sketchSize}),
        unit.solar.SolarDirection, Strings(5483));  // View from above
    DrawTiltSketch(canvas.part({box.left() + sideViewLeft, box.top() + sketchesTop, sketchSize, sketchSize}),
                   unit.solar.SolarInClin, unit.solar.SolarDirection, Strings(5480));  // View from the side

    canvas.paragraph({box.left() + yieldsLeft, headingTop, box.width() - yieldsLeft, 0.7}, Strings(5354),
                     heading);  // Calculated output
    QList<YieldRow> yields = SolarCollectorSummaryTexts(unit, yield);
    // The sheet's rows have words of their own, in the chosen language. It names the building's share per m²
    // "Net energy for this building" and the share of the whole collector "Net energy collected for this
    // building", the other way round from the editor's page.
    static constexpr std::array<int, yieldRowCount> sheetTitles{5411, 5372, 5412, 5413, 5423,
                                                                5421, 5422, 0,    5426, 5394};
    for (int k = 0; k < yieldRowCount; ++k)
        if (sheetTitles[static_cast<std::size_t>(k)] != 0)
            yields[k].title = Strings(sheetTitles[static_cast<std::size_t>(k)]);
    QList<TableRow> rows;
    for (const YieldRow& row : yields)
        if (row.applies) rows << TableRow{{row.title, row.value, bracketed(row.unit)}};
    drawRows(canvas, box.adjusted(yieldsLeft, sketchesTop, 0, 0), rows,
             {{{}, 5.5, Qt::AlignLeft}, {{}, 1.35}, {{}, 1.55, Qt::AlignLeft}}, 7.5);

    // The horizon's two lines across the foot of the box.
    const QStringList horizon = horizonLines(unit.solar.UseHorisont, project);
    for (qsizetype index = 0; index < horizon.size(); ++index)
        canvas.paragraph({box.left(), box.bottom() - (2 - index) * rowHeight, box.width(), rowHeight},
                         horizon[index], {.size = rowSize});
}

bool hasCellModel(const PrimärEnergiUnits& unit) { return efficiencyModelOf(unit) == EfficiencyModel::Cells; }
