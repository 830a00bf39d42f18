/*
 * Turns one run into a sheet in three steps: it picks the supply units that buy energy, gathers
 * their figures into at most three positions plus a total, and writes everything to fixed cells.
 * Heating with ventilation is kept apart from hot water from the first sum to the last cell. The
 * fuel texts are made once the positions are complete, because the third may merge several units
 * and fuels. Row numbers are written out throughout, so the number formats, the wrapped heading
 * row and the block for pasting depend on one layout and must change along with it.
 */
#include "exchange/energy_summary.h"

#include <algorithm>

#include "core/number_format.h"
#include "core/texts.h"
#include "project/library/energy_catalogue.h"
#include "project/project.h"
#include "results/run.h"

namespace {

// One position of the sheet. The blocks hold kWh, kkr and kW, while the two quantities stay in the
// fuel's own sort, such as m3, so they only make sense next to sortName and fuelName.
struct UnitRow {
    QString label;
    struct Block {
        double energy = 0, cost = 0, power = 0;
        QString fuel;
    };
    Block hv, vv;  ///< heating and ventilation, hot water
    double quantityHV = 0, quantityVV = 0;
    QString sortName, fuelName;
};

// The running amounts of one fuel in the merged third position. Amounts of different fuels cannot
// be added to each other, so each fuel number gets an entry of its own.
struct FuelEntry {
    int fuel = 0;
    QString sortName, fuelName;
    double quantityHV = 0, quantityVV = 0;
};

QString quantityText(double quantity, const QString& sort, const QString& fuel) {
    return FormatByDecimalsSmall(quantity, 3) + " " + sort + " " + fuel;
}

/// "Totalt" and the fuels with a quantity, as " och 12 m3 Olja".
QString mergedText(const std::vector<FuelEntry>& fuels, double FuelEntry::*quantity) {
    QString text = "Totalt ";
    for (const FuelEntry& entry : fuels)
        if (entry.*quantity > 0)
            text += " och " + quantityText(entry.*quantity, entry.sortName, entry.fuelName);
    // "Totalt  och " is 12 characters, so "Totalt  och 12 m3 Olja" becomes "Totalt 12 m3 Olja";
    // each later " och " stays as a separator.
    if (text.startsWith("Totalt  och ")) text = "Totalt " + text.mid(12);
    if (text == "Totalt ") text.clear();
    return text;
}

}  // namespace

Sheet energySummarySheet(const Run& run, const Project& project, const PrimEnergyData& catalogue,
                         const QString& projectPath, const QString& unitText) {
    const float area = project.building.Bv_Totalyta;
    // The run's figure is per square metre and a thousand times what the sheet shows: 50000 on an
    // area of 200 gives 50000 * 200 / 1000 = 10000 kWh.
    const auto T = [&](Term term) {
        return double(run.RunResult[term].Ene(DayPart::WholeDay)) * area / 1000;
    };
    const auto& units = project.HeatingSystem.units;
    const auto& results = run.supply.units;
    // The two lists are read with one index, so the shorter one sets the limit; E, M and cost do
    // not check u themselves.
    const int unitCount = static_cast<int>(std::min(units.size(), results.size()));
    const auto E = [&](int u, HeatConsumer consumer, EnergyStep step) {
        return double(results[u].Energy(DayPart::WholeDay, consumer, step));
    };
    const auto M = [&](int u, DayPart part, HeatConsumer consumer) {
        return double(results[u].MaxPower_Tot(part, consumer));
    };
    const auto cost = [&](int u, HeatConsumer consumer) { return double(results[u].cost(consumer)); };

    // The units that buy energy for any of the consumers; the collectors and solar cells are shown apart.
    std::vector<int> listed;
    for (int u = 0; u < unitCount; ++u) {
        const int heater = units[u].Heater_Nr;
        if (E(u, HeatConsumer::All, EnergyStep::Produced) > 0 &&
            E(u, HeatConsumer::All, EnergyStep::Bought) > 0 && heater != 10 && heater != 14)
            listed.push_back(u);
    }
    double solarHV = 0, solarVV = 0;
    // Bought energy is no condition here, unlike above, so a collector counts as soon as it has
    // produced something.
    for (int u = 0; u < unitCount; ++u)
        if (E(u, HeatConsumer::All, EnergyStep::Produced) > 0 && units[u].Heater_Nr == 10) {
            solarHV += E(u, HeatConsumer::Radiators, EnergyStep::Produced) +
                       E(u, HeatConsumer::Ventilation, EnergyStep::Produced);
            solarVV += E(u, HeatConsumer::HotWater, EnergyStep::Produced);
        }

    // The property's share of the extra users has no input; they count as the tenants'.
    const double propertyShare = 0;
    // The share is in percent: 25 of an extra 400 would give the property 100 and the business
    // 300, and 0 gives the business all 400.
    const double extra = T(Term::ExtraEl), extraProperty = propertyShare * extra / 100,
                 extraBusiness = extra - extraProperty;
    const double propertyTotal =
        T(Term::CoolMachWaterEl) + T(Term::CoolMachEl) + T(Term::FanPart) + extraProperty;
    const double businessTotal = T(Term::LightPart) + T(Term::AuxPart) + extraBusiness;

    std::array<UnitRow, 4> rows;  // rows 1 to 3 for positions, the last for all units
    std::vector<FuelEntry> fuels;
    const int n = static_cast<int>(listed.size());
    for (int p = 1; p <= n; ++p) {
        const int u = listed[p - 1];
        const PrimärEnergiUnits& unit = units[u];
        const double e = unit.kwhPerAmount();
        // A fuel or sort that the catalogue no longer holds cannot be looked up there: the unit's own sort
        // text, which the unit was given with its fuel, names it instead.
        QString fuelName = unit.sort, sortName = unit.sort;
        if (catalogue.Fuels.contains(unit.FuelNr)) {
            const CatalogueFuel& fuel = catalogue.Fuels.Unit(unit.FuelNr);
            fuelName = fuel.Name;
            sortName = catalogue.Sorts.contains(fuel.FuelsSortNr)
                           ? catalogue.Sorts.Unit(fuel.FuelsSortNr).Name
                           : unit.sort;
        }
        const double qHV = E(u, HeatConsumer::Ventilation, EnergyStep::Bought) +
                           E(u, HeatConsumer::Radiators, EnergyStep::Bought);
        const double cHV = (cost(u, HeatConsumer::Ventilation) + cost(u, HeatConsumer::Radiators)) / 1000;
        // The parts are added within day and within night before the larger sum is taken. With 6 +
        // 3 by day and 7 + 1 by night the peak is 9; the largest of each part would give 10, which
        // mixes day with night.
        const double pHV = std::max(
            M(u, DayPart::Day, HeatConsumer::Radiators) + M(u, DayPart::Day, HeatConsumer::Ventilation),
            M(u, DayPart::Night, HeatConsumer::Radiators) + M(u, DayPart::Night, HeatConsumer::Ventilation));
        const double qVV = E(u, HeatConsumer::HotWater, EnergyStep::Bought);
        const double cVV = cost(u, HeatConsumer::HotWater) / 1000;
        const double pVV = std::max(M(u, DayPart::Day, HeatConsumer::HotWater),
                                    M(u, DayPart::Night, HeatConsumer::HotWater));
        // With three listed units each gets its own position; with five, the first two do and the
        // remaining three share the third.
        if (p <= 2 || (p == 3 && n == 3)) {
            UnitRow& row = rows[p - 1];
            // The number is the unit's place in the project, not its position: if units 1 and 4
            // buy energy, the labels read 1 and 4.
            row.label = "Enhet " + QString::number(u + 1) + " " + unit.Name;
            row.hv = {e * qHV, cHV, pHV, {}};
            row.vv = {e * qVV, cVV, pVV, {}};
            row.quantityHV = qHV, row.quantityVV = qVV;
            row.sortName = sortName, row.fuelName = fuelName;
        } else {
            UnitRow& row = rows[2];
            if (p == 3) row = {}, fuels.clear();
            row.label = "Enhet 3 till " + QString::number(project.HeatingSystem.UnitNr());
            // Units that use the same fuel share an entry, which takes its names from the first of
            // them.
            auto found = std::find_if(fuels.begin(), fuels.end(),
                                      [&](const FuelEntry& entry) { return entry.fuel == unit.FuelNr; });
            if (found == fuels.end())
                found = fuels.insert(fuels.end(), {unit.FuelNr, sortName, fuelName, 0, 0});
            found->quantityHV += qHV, found->quantityVV += qVV;
            // Energy is multiplied out unit by unit, as each has its own factor. The powers are
            // sums of the units' own peaks, even if one falls by day and another by night.
            row.hv.energy += e * qHV, row.hv.cost += cHV, row.hv.power += pHV;
            row.vv.energy += e * qVV, row.vv.cost += cVV, row.vv.power += pVV;
        }
    }
    UnitRow& all = rows[3];
    all.label = "Alla enheter";
    // The third row already holds the merged units, so three rows give the total of every listed
    // unit. No quantity is summed, and the total's fuel text stays empty.
    for (int r = 0; r < 3; ++r) {
        all.hv.energy += rows[r].hv.energy, all.hv.cost += rows[r].hv.cost, all.hv.power += rows[r].hv.power;
        all.vv.energy += rows[r].vv.energy, all.vv.cost += rows[r].vv.cost, all.vv.power += rows[r].vv.power;
    }
    const bool merged = project.HeatingSystem.UnitNr() > 3 && n >= 4;
    for (int r = 0; r < 3; ++r) {
        UnitRow& row = rows[r];
        if (r == 2 && merged) {
            row.hv.fuel = mergedText(fuels, &FuelEntry::quantityHV);
            row.vv.fuel = mergedText(fuels, &FuelEntry::quantityVV);
        } else if (r < 2 || project.HeatingSystem.UnitNr() <= 3) {
            row.hv.fuel = quantityText(row.quantityHV, row.sortName, row.fuelName);
            row.vv.fuel = quantityText(row.quantityVV, row.sortName, row.fuelName);
        }
    }

    // The heat supply's electricity: what the electric units bought for all consumers.
    const EnergyTable& electric = run.supply.Combined.electricity;
    const double heatingElectricity = electric(DayPart::WholeDay, HeatConsumer::All, EnergyStep::Bought);
    const double heatingElectricityCost =
        electric(DayPart::WholeDay, HeatConsumer::All, EnergyStep::Cost) / 1000;
    const double heatingElectricityPower =
        std::max(run.supply.MaxPower_Electric(DayPart::Day), run.supply.MaxPower_Electric(DayPart::Night));

    Sheet sheet;
    sheet.name = "Sheet1";  // a new workbook's first sheet
    const auto text = [&](int row, int column, const QString& value, bool bold = false) {
        sheet.setText(row, column, value, bold);
    };
    // Each block of figures shows as many decimals as its magnitude asks for.
    const auto number = [&](int row, int column, double value) {
        // Within rows 5 to 30 the power in column 4 gets two decimals and the energy and cost
        // none: row 10 has "0" in column 2 and "0.00" in column 4. From row 31 on the format is
        // left empty.
        const bool twoDecimals = column == 4 || (column == 10 && row >= 10 && row <= 13);
        QString format = row >= 5 && row <= 30 && column >= 2 && column <= 12 ? "0" : QString();
        if (twoDecimals && row >= 5 && row <= 30) format = "0.00";
        sheet.setNumber(row, column, value, format);
    };
    text(1, 1, Strings(2913) + (projectPath.isEmpty() ? Strings(2893) : projectPath));  // Project file:
    text(2, 1, Strings(2875) + " [" + unitText + "]");                                  // Peak power
    text(3, 1, "Resultat från QH5", true);
    text(4, 1, "VÄRMEENERGIBEHOV"), text(4, 2, " kWh / År"), text(4, 3, " kkr / År"), text(4, 4, " kW");
    text(5, 1, "Radiatorssystem"), number(5, 2, T(Term::HeatRad));
    text(6, 1, "Ventilation"), number(6, 2, T(Term::HeatBatt));
    text(7, 1, "Tappvarmvatten"), number(7, 2, T(Term::HotWater));
    text(8, 1, "VÄRMEENERGIBEHOV TOTALT"), number(8, 2, T(Term::TotalHeat));
    const auto heads = [&](int row, const QString& title) {
        text(row, 1, title), text(row, 2, "Energi [kWh]"), text(row, 3, "Pris [kkr]"),
            text(row, 4, "Effekt [kW]");
        text(row, 6, "Verkligt köpt bränsle");
    };
    const auto unitRows = [&](int first, UnitRow::Block UnitRow::*block) {
        for (int r = 1; r <= 4; ++r) {
            // A position beyond the project's units leaves its row blank and the total keeps its
            // place: with two units, rows 10 and 11 are filled, 12 is blank and 13 holds the
            // total.
            if (r <= 3 && r > project.HeatingSystem.UnitNr()) continue;
            const UnitRow& row = rows[r - 1];
            const UnitRow::Block& b = row.*block;
            text(first + r - 1, 1, row.label);
            number(first + r - 1, 2, b.energy), number(first + r - 1, 3, b.cost),
                number(first + r - 1, 4, b.power);
            text(first + r - 1, 6, b.fuel);
        }
    };
    heads(9, "Köpt energi till uppvärmning och ventilation");
    unitRows(10, &UnitRow::hv);
    heads(15, "Köpt energi till VV");
    unitRows(16, &UnitRow::vv);
    text(21, 1, "Producerad energi med sol");
    text(22, 1, "Uppvärmning och ventilation"), number(22, 2, solarHV);
    text(23, 1, "Tappvarmvatten"), number(23, 2, solarVV);
    text(24, 1, "PRODUCERAD ENERGI MED SOL TOTALT"), number(24, 2, solarVV + solarHV);
    text(26, 1, "Köpt Fjärrkyla"), number(26, 2, T(Term::CoolDistrict));
    text(28, 1, "Elenergi");
    text(29, 1, "Kylmaskiner (vätskekrets)"), number(29, 2, T(Term::CoolMachWaterEl));
    text(30, 1, "Kylmaskiner (luft)"), number(30, 2, T(Term::CoolMachEl));
    text(31, 1, "Belysning och apparater"), number(31, 2, T(Term::LightPart) + T(Term::AuxPart));
    text(32, 1, "Fläktar"), number(32, 2, T(Term::FanPart));
    text(33, 1, "Extra elförbrukare fastighetsel"), number(33, 2, extraProperty);
    text(34, 1, "Extra elförbrukare verksamhetsel"), number(34, 2, extraBusiness);
    // Equals the sum of rows 29 to 34; district cooling and the heating electricity in row 39 are
    // not in it.
    text(35, 1, "TOTALT"), number(35, 2, propertyTotal + businessTotal);
    text(36, 1, "FASTIGHETSEL TOTALT"), number(36, 2, propertyTotal);
    text(37, 1, "VERKSAMHETSEL TOTALT"), number(37, 2, businessTotal);
    text(38, 2, "Energi [kWh]"), text(38, 3, "Pris [kkr]"), text(38, 4, "Effekt [kW]"),
        text(38, 5, "Sol [kWh]");
    text(39, 1, "UPPVÄRMNINGSEL"), number(39, 2, heatingElectricity), number(39, 3, heatingElectricityCost);
    number(39, 4, heatingElectricityPower);
    sheet.columnWidths = {{1, 30}, {2, 10}, {3, 10}, {4, 10}};
    // The headings of the bought energy run on over a row of their own height.
    sheet.rowHeights[9] = 47.25;
    // The cells are looked up with find, as indexing the map would create empty cells in columns
    // without a heading, such as 5.
    for (int column = 1; column <= 11; ++column)
        if (const auto cell = sheet.cells.find({9, column}); cell != sheet.cells.end())
            cell->second.wrap = true;
    return sheet;
}

// Row 27 is the blank one before the electricity, so the last figure in the block is the district
// cooling in row 26.
QString energySummaryBlock(const Sheet& summary) { return summary.tabSeparated(27, 2); }
