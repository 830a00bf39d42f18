#include "results/monthly/month_table.h"

#include <algorithm>

#include "core/calendar.h"
#include "core/number_format.h"
#include "core/rounding.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "core/units.h"
#include "platform/error.h"
#include "project/project.h"
#include "results/monthly/detailed_cells.h"
#include "results/monthly/month_sets.h"
#include "results/monthly/month_values.h"
#include "results/run.h"

namespace {

using enum DayPart;
using Cells = std::array<std::optional<float>, monthTableColumns>;

constexpr std::array<HeatConsumer, 4> productionConsumers{HeatConsumer::Radiators, HeatConsumer::Ventilation,
                                                          HeatConsumer::HotWater, HeatConsumer::All};
/// The heat-production rows name their consumers in the table's own words.
const std::array<QString, 4> consumerCaptions{"Radiatorer", "Ventilation", "Tappvarmvatten", "Totalt"};

/// Column j of the year table: the week, the working days or the weekends, and the day part.
int dayTypeOfColumn(int column) { return column / 3; }
DayPart dayPartOfColumn(int column) { return static_cast<DayPart>(column % 3); }

/// The unit that figures are shown in, with the price that turns them into money where costs are shown.
struct Presentation {
    bool power = false;
    EnergyUnit energyUnit = EnergyUnit::kWh;
    PowerUnit powerUnit = PowerUnit::kW;
    bool cost = false;
    float area = 0;
    int decimals = 0;

    float convert(float value, float price) const {
        const float shown = power ? PowerInPresentationUnit(value, powerUnit, area)
                                  : EnergyInPresentationUnit(value, energyUnit, area);
        return cost ? shown * price : shown;
    }
};

bool showsEnergyCost(const ProgramSettings& settings) {
    return settings.costs.UseEnergyCost && settings.costs.UseEnergyCostTable;
}
bool showsPowerCost(const ProgramSettings& settings) {
    return settings.costs.UsePowerCost && settings.costs.UsePowerCostTable;
}

EnergyUnit energyUnitOf(MonthUnit unit) {
    return unit == MonthUnit::Kilo   ? EnergyUnit::kWh
           : unit == MonthUnit::Mega ? EnergyUnit::MWh
                                     : EnergyUnit::Wh_m2;
}
PowerUnit powerUnitOf(MonthUnit unit) {
    return unit == MonthUnit::Kilo   ? PowerUnit::kW
           : unit == MonthUnit::Mega ? PowerUnit::MW
                                     : PowerUnit::W_m2;
}

Presentation presentationOf(const MonthTableChoice& choice, const ProgramSettings& settings, float area) {
    Presentation shown{.power = choice.quantity == MonthQuantity::Power,
                       .area = area,
                       .decimals = settings.results.ResDecimals};
    if (shown.power) {
        shown.cost = showsPowerCost(settings);
        shown.powerUnit = shown.cost ? PowerUnit::kW : powerUnitOf(choice.unit);
    } else {
        shown.cost = showsEnergyCost(settings);
        shown.energyUnit = shown.cost ? EnergyUnit::kWh : energyUnitOf(choice.unit);
    }
    return shown;
}

/// The price of a row's group where costs are shown.
float priceOf(MonthRowGroup group, bool power, const ProgramSettings& settings) {
    const CostSettings& costs = settings.costs;
    switch (group) {
        case MonthRowGroup::Heat: return power ? costs.PowerCostHeat : costs.EnergyCostHeat;
        case MonthRowGroup::Electricity: return power ? costs.PowerCostElectr : costs.EnergyCostElectr;
        default: return power ? costs.PowerCostCool : costs.EnergyCostCool;
    }
}

MonthRowGroup groupOfTermRow(int row) {
    if (row <= MonthRow::HeatHX) return MonthRowGroup::Heat;
    if (row <= MonthRow::ElTotal) return MonthRowGroup::Electricity;
    if (row <= MonthRow::CoolHX) return MonthRowGroup::Cooling;
    return MonthRowGroup::FreeHeat;
}

/// The table's captions read the same in every language.
QString termRowCaption(int row) {
    static const std::array<QString, 16> captions{"Radiator",    "Värmebatt",   "Tappvarmv",   "Totalt",
                                                  "Återvinning", "Kylmaskiner", "Kylmaskiner", "Belysning",
                                                  "Maskiner",    "Fläktar",     "Extra",       "Totalt",
                                                  "Vattenkrets", "Kylbatt",     "Totalt",      "Återvinning"};
    if (row == MonthRow::PersonPart) return "Person";
    if (row == MonthRow::SolarPart) return "Solinstrålning";
    return captions.at(static_cast<std::size_t>(row));
}

QString unitName(const Project& project, int unit) {
    const auto& units = project.HeatingSystem.units;
    return unit >= 1 && unit <= static_cast<int>(units.size()) ? units[unit - 1].Name : QString();
}

/// Everything that one build reads, and the figures per m² before they are put in the table's unit.
class Builder {
public:
    Builder(const Run& run, const MonthTableChoice& choice, const ProgramSettings& settings,
            MonthTableStyle style)
        : style_(style),
          run_(run),
          project_(*run.inputs),
          choice_(choice),
          settings_(settings),
          shown_(presentationOf(choice, settings, project_.building.Bv_Totalyta)),
          MonthRes(monthWindowSets(
              run, style == MonthTableStyle::Print ? MonthSetsStyle::Print : MonthSetsStyle::Screen)) {
        values_.start(run);
    }

    /// The whole table, as the window builds it anew at every change.
    MonthTable dataval();

private:
    bool yearTable() const { return choice_.tableType == MonthTableType::Year; }
    int columns() const { return yearTable() ? yearTableColumns : monthTableColumns; }

    Cells termCells(int row) const;
    Cells productionCells(int unit, HeatConsumer consumer, int step) const;
    Cells totalCells(int row, const Cells& allHeat, const Cells& unitHeat, const Cells& otherHeat) const;
    MonthTableRow presented(int number, MonthRowGroup group, QString caption, const Cells& raw,
                            float price) const;
    MonthTableRow productionRow(int number, QString caption, int unit, HeatConsumer consumer, int step) const;
    void addProductionRows(MonthTable& table) const;
    void addPrintedProductionRows(MonthTable& table, int units) const;
    QString heading() const;

    MonthTableStyle style_;
    const Run& run_;
    const Project& project_;
    const MonthTableChoice& choice_;
    const ProgramSettings& settings_;
    Presentation shown_;
    MonthWindowSets MonthRes;  ///< the table's own copies of the month sets
    MonthValueToShow_Class values_;
};

Cells Builder::termCells(int row) const {
    Cells cells;
    const Term term = termOfRow(row);
    const bool power = choice_.quantity == MonthQuantity::Power;
    if (!yearTable()) {
        const DayPart part = choice_.dayPart;
        for (int column = 0; column < monthTableColumns; ++column) {
            if (power) {
                const ResultatClass& set = column == 0 ? run_.RunResult : run_.MonthResults(column);
                cells[column] = set[term].MaxEff(part);
            } else {
                cells[column] = values_.EVal1(row, column, part);
            }
        }
        return cells;
    }
    for (int column = 0; column < yearTableColumns; ++column) {
        const int dayType = dayTypeOfColumn(column);
        const DayPart part = dayPartOfColumn(column);
        if (power) {
            // Each day type's own highest; over the whole day the higher of day and night.
            const FysikalClass own = weightedMonthSet(run_, dayType, 0)[term];
            cells[column] =
                part == WholeDay ? std::max(own.MaxEff(Day), own.MaxEff(Night)) : own.MaxEff(part);
            continue;
        }
        // The year of the week as the month table shows it, shared between the day types as they make it up.
        const float week = values_.EVal1(row, 0, part);
        const float workdays = MonthRes(1, 0)[term].Ene(part), weekends = MonthRes(2, 0)[term].Ene(part);
        const float own = dayType == 1 ? workdays : weekends;
        cells[column] = dayType == 0 ? week : week * divideOr(own, workdays + weekends);
    }
    return cells;
}

Cells Builder::productionCells(int unit, HeatConsumer consumer, int step) const {
    Cells cells;
    if (choice_.quantity == MonthQuantity::Power) return cells;  // the heating system keeps no monthly peaks
    const int UnitSort = static_cast<int>(choice_.unit) + 1;
    if (!yearTable()) {
        for (int column = 0; column < monthTableColumns; ++column)
            cells[column] = EVal_Spec(run_, unit, consumer, step, column, choice_.dayPart, UnitSort);
        return cells;
    }
    // The heating system's figures are for the whole week.
    for (int column = 0; column < 3; ++column)
        cells[column] = EVal_Spec(run_, unit, consumer, step, 0, dayPartOfColumn(column), UnitSort);
    return cells;
}

/// Adds `sign` times `cells` into `sum`; where either lacks a figure, so does the sum.
void add(Cells& sum, const Cells& cells, float sign = 1) {
    for (std::size_t column = 0; column < sum.size(); ++column)
        sum[column] =
            sum[column] && cells[column] ? std::optional(*sum[column] + sign * *cells[column]) : std::nullopt;
}

Cells Builder::totalCells(int row, const Cells& allHeat, const Cells& unitHeat,
                          const Cells& otherHeat) const {
    Cells sum;
    if (choice_.quantity == MonthQuantity::Power) return sum;  // peaks do not add up
    for (int column = 0; column < columns(); ++column) sum[column] = 0;
    const std::array<bool, 5>& el = choice_.electricity;
    if (row == MonthRow::TotalEl) {
        if (el[0]) add(sum, termCells(MonthRow::TotalHeat));
        if (el[1]) add(sum, termCells(MonthRow::ElTotal));
        if (!el[2]) {
            add(sum, termCells(MonthRow::CoolMachWaterEl), -1);
            add(sum, termCells(MonthRow::CoolMachEl), -1);
        }
        if (el[3]) add(sum, unitHeat);
        if (el[4]) add(sum, otherHeat);
    } else if (row == MonthRow::TotalHeatMade) {
        // All the heat is taken as it stands, so that it reads as the rows that show it.
        if (!el[3] && !el[4]) {
            add(sum, allHeat);
            return sum;
        }
        if (!el[3]) add(sum, unitHeat);
        if (!el[4]) add(sum, otherHeat);
    } else if (!el[2]) {
        add(sum, termCells(MonthRow::CoolTotal));
    }
    return sum;
}

MonthTableRow Builder::presented(int number, MonthRowGroup group, QString caption, const Cells& raw,
                                 float price) const {
    MonthTableRow row{.number = number, .group = group, .caption = std::move(caption)};
    for (std::size_t column = 0; column < raw.size(); ++column) {
        if (!raw[column]) continue;
        const float value = shown_.convert(*raw[column], price);
        row.values[column] = value;
        row.texts[column] = FormatWithPrecision(shown_.decimals, value, 0, byDecimalsMode);
    }
    return row;
}

MonthTableRow Builder::productionRow(int number, QString caption, int unit, HeatConsumer consumer,
                                     int step) const {
    MonthTableRow row{.number = number, .group = MonthRowGroup::Production, .caption = std::move(caption)};
    const Cells raw = productionCells(unit, consumer, step);
    const bool perArea = choice_.unit == MonthUnit::PerArea;
    const float area = project_.building.Bv_Totalyta;
    for (std::size_t column = 0; column < raw.size(); ++column) {
        if (!raw[column]) continue;
        // Costs are money for the building, or per m² where the table's unit is.
        const float value = step == 4
                                ? (perArea ? *raw[column] / 1000 : *raw[column] * area / 1000)
                                : EnergyInPresentationUnit(*raw[column], energyUnitOf(choice_.unit), area);
        row.values[column] = value;
        row.texts[column] = FormatWithPrecision(shown_.decimals, value, 0, byDecimalsMode);
    }
    if (choice_.quantity == MonthQuantity::Energy)
        // The units' costs are in kronor, as their prices are; the settings' cost unit is that of the prices
        // of the energy bars.
        row.unit = step == 4 ? QString(perArea ? "kr/m²" : "kr")
                             : Strings(26382 + static_cast<int>(choice_.unit));  // kWh, MWh, Wh/m²
    return row;
}

void Builder::addPrintedProductionRows(MonthTable& table, int units) const {
    // On paper the rows hold what the month values keep for the first two units, in the table's unit (the
    // paper has no unit column for them); the second unit's rows only when there is one.
    const DayPart part = yearTable() ? WholeDay : choice_.dayPart;
    const QString first = unitName(project_, 1);
    for (int i = 0; i < 8; ++i) {
        const int number = MonthRow::FirstProduction + i;
        const QString& consumer = consumerCaptions.at(static_cast<std::size_t>(i % 4));
        MonthTableRow row{.number = number,
                          .group = MonthRowGroup::Production,
                          .caption = units == 1 || i == 3
                                         ? first + ' ' + consumer
                                         : QString("Enhet%1 %2").arg(1 + i / 4).arg(consumer),
                          .shown = i < 4 || units == 2};
        for (int column = 0; row.shown && column < monthTableColumns; ++column) {
            const float raw =
                column == 0 ? values_.EValTotal(number, part) : values_.EVal1(number, column, part);
            const float value =
                EnergyInPresentationUnit(raw, energyUnitOf(choice_.unit), project_.building.Bv_Totalyta);
            row.values[column] = value;
            row.texts[column] = FormatWithPrecision(shown_.decimals, value, 0, byDecimalsMode);
        }
        table.rows << row;
    }
}

void Builder::addProductionRows(MonthTable& table) const {
    const int step = static_cast<int>(choice_.production) + 2;  // produced, bought, cost
    const int units = static_cast<int>(project_.HeatingSystem.units.size());
    if (style_ == MonthTableStyle::Print && (units == 1 || units == 2))
        return addPrintedProductionRows(table, units);
    const auto consumerCaption = [](int i) { return consumerCaptions.at(static_cast<std::size_t>(i)); };
    std::array<MonthTableRow, 8> rows;
    for (int i = 0; i < 8; ++i)
        rows[i] = {
            .number = MonthRow::FirstProduction + i, .group = MonthRowGroup::Production, .shown = false};

    if (units == 1) {
        for (int i = 0; i < 4; ++i)
            rows[i] =
                productionRow(MonthRow::FirstProduction + i, unitName(project_, 1) + ' ' + consumerCaption(i),
                              1, productionConsumers[i], step);
    } else {
        const int boxes = std::min(units, 9);
        const auto numbered = [&](int unit) {
            return QString::number(unit) + ':' + unitName(project_, unit) + ' ';
        };
        if (choice_.unitTotals) {
            std::vector<int> picks;
            for (int box = 1; box <= boxes && static_cast<int>(picks.size()) < std::min(units, 4); ++box)
                if (choice_.unitShown[box]) picks.push_back(box);
            for (std::size_t i = 0; i < picks.size(); ++i)
                rows[i] =
                    productionRow(MonthRow::FirstProduction + static_cast<int>(i),
                                  numbered(picks[i]) + consumerCaption(3), picks[i], HeatConsumer::All, step);
        } else {
            int found = 0;
            for (int box = 1; box <= boxes && !found; ++box)
                if (choice_.unitShown[box]) found = box;
            if (found)
                for (int i = 0; i < 4; ++i)
                    rows[i] =
                        productionRow(MonthRow::FirstProduction + i, numbered(found) + consumerCaption(i),
                                      found, productionConsumers[i], step);
        }
        for (int i = 0; i < 4; ++i) {
            // "Totalt Radiatorer" … and at last "Totalt"
            const QString caption = i == 3 ? consumerCaption(3) : "Totalt " + consumerCaption(i);
            rows[4 + i] =
                productionRow(MonthRow::FirstProduction + 4 + i, caption, 0, productionConsumers[i], step);
        }
    }
    for (MonthTableRow& row : rows) table.rows << row;
}

// "Storhet" always holds one of its two options, so the heading always names energy or power. The table is
// built whole by each call: nothing here gathers its rows into tables for other uses, nor reads the hours per
// class and month from a text file, as no part of the program would ask for them. Nor has the window writers
// of single rows for others to call: the results window's table has its own, and here they would write no
// cell and only look at the settings.
QString Builder::heading() const {
    const CostSettings& costs = settings_.costs;
    const bool energy = choice_.quantity == MonthQuantity::Energy;
    const bool cost = energy ? costs.UseEnergyCost && costs.UseEnergyCostTable
                             : costs.UsePowerCost && costs.UsePowerCostTable;
    if (style_ == MonthTableStyle::Screen || cost)
        return HeadWithSort(choice_.quantity, true, choice_.unit, settings_);
    return QString(energy ? "Energi" : "Effekt") + " [" +
           Strings((energy ? 26382 : 26400) + static_cast<int>(choice_.unit)) + "]";  // kWh … W/m²
}

MonthTable Builder::dataval() {
    MonthTable table;
    table.heading = heading();
    // The cells behind the table, whose heads it shows.
    DetailedData_Class cells;
    cells.TableType = static_cast<std::int16_t>(choice_.tableType);
    cells.DayPart = static_cast<std::int16_t>(yearTable() ? WholeDay : choice_.dayPart);
    cells.Types = static_cast<std::int16_t>(choice_.quantity);
    cells.sort = static_cast<std::int16_t>(choice_.unit);
    cells.EtZero();
    cells.SetValue(run_, choice_.dayType, cells.DayPart,
                   {.unit = shown_.energyUnit,
                    .area = shown_.area,
                    .decimals = shown_.decimals,
                    .factor = [this](int row) {
                        return shown_.cost ? priceOf(groupOfTermRow(row), false, settings_) : 1.0f;
                    }});
    table.columns = 0;
    for (int column = 0; column < monthTableColumns; ++column) {
        const DetailedData_Class::Label head = *cells.SetLabel("Header", 1, column);
        table.heads[column] = head.caption;
        table.headPoints = head.fontSize;
        table.columns += head.visible;
    }
    table.production = productionKindNames().at(static_cast<int>(choice_.production));

    const bool power = choice_.quantity == MonthQuantity::Power;
    // The row writer: a term row's year and months, with the chillers' rule.
    const auto set_rad_month_ene = [&](int number) {
        Cells raw = termCells(number);
        if (!choice_.electricity[2]) {
            // Without the chillers' electricity, their rows are nought and the electricity total is without
            // them.
            if (number == MonthRow::CoolMachWaterEl || number == MonthRow::CoolMachEl) {
                for (auto& cell : raw)
                    if (cell) cell = 0;
            } else if (number == MonthRow::ElTotal) {
                add(raw, termCells(MonthRow::CoolMachWaterEl), -1);
                add(raw, termCells(MonthRow::CoolMachEl), -1);
            }
        }
        const MonthRowGroup group = groupOfTermRow(number);
        table.rows << presented(number, group, termRowCaption(number), raw, priceOf(group, power, settings_));
    };
    for (int number = MonthRow::HeatRad; number <= MonthRow::CoolHX; ++number) set_rad_month_ene(number);
    set_rad_month_ene(MonthRow::PersonPart);
    set_rad_month_ene(MonthRow::SolarPart);
    addProductionRows(table);

    // The heat of all units, the first apart, as the supply made it.
    const Cells allHeat = productionCells(0, HeatConsumer::All, 2);
    const Cells unitHeat = productionCells(1, HeatConsumer::All, 2);
    Cells otherHeat = allHeat;
    add(otherHeat, unitHeat, -1);
    const std::array<std::pair<int, MonthRowGroup>, 3> totals{
        {{MonthRow::TotalEl, MonthRowGroup::Electricity},
         {MonthRow::TotalHeatMade, MonthRowGroup::Heat},
         {MonthRow::TotalCool, MonthRowGroup::Cooling}}};
    for (const auto& [number, priced] : totals) {
        MonthTableRow row =
            presented(number, MonthRowGroup::Totals,
                      QStringList{"Total El", "Total Värme", "Total Kyla"}.at(number - MonthRow::TotalEl),
                      totalCells(number, allHeat, unitHeat, otherHeat), priceOf(priced, power, settings_));
        table.rows << row;
    }
    return table;
}

}  // namespace

const MonthTableRow& MonthTable::row(int number) const {
    const auto found = std::ranges::find(rows, number, &MonthTableRow::number);
    if (found == rows.end()) throw Error(QString("The monthly table has no row %1").arg(number));
    return *found;
}

CoolingElectricityBox coolingElectricityBox(const Project& project) {
    const bool workdayDistrict = project.control(DayType::Workday).cooling.Bv_CoolFactor == 1;
    const bool weekendDistrict = project.control(DayType::Weekend).cooling.Bv_CoolFactor == 1;
    if (!project.HVACDAY) return {.ticked = !workdayDistrict};
    if (workdayDistrict && weekendDistrict) return {};
    if (workdayDistrict != weekendDistrict) return {.ticked = true, .enabled = true, .visible = false};
    return {.ticked = true};
}

QStringList productionKindNames() { return {"Producerad värme", "Köpt energi", "Kostnad"}; }

QString groupCaption(MonthRowGroup group) {
    switch (group) {
        case MonthRowGroup::Heat: return "V Ä R M E";
        case MonthRowGroup::Electricity: return "E L";
        case MonthRowGroup::Cooling: return "K Y L A";
        case MonthRowGroup::FreeHeat: return "F R I";
        case MonthRowGroup::Production: return "V Ä R M E P R O D .";
        case MonthRowGroup::Totals: break;
    }
    return {};
}

QString HeadWithSort(MonthQuantity quantity, bool forTable, MonthUnit unit, const ProgramSettings& settings) {
    const CostSettings& costs = settings.costs;
    if (quantity == MonthQuantity::Energy) {
        if (costs.UseEnergyCost && (!forTable || costs.UseEnergyCostTable))
            return Strings(7027) + " [" + AppendEnergyAreaUnit(costs.EnergyCostSort, EnergyUnit::kWh) + "]";
        return Strings(forTable ? 2871 : 7024) + " [" + Strings(26382 + static_cast<int>(unit)) + "]";
    }
    if (costs.UsePowerCost && (!forTable || costs.UsePowerCostTable))
        return Strings(7025) + " [" + AppendPowerAreaUnit(costs.PowerCostSort, PowerUnit::kW) + "]";
    return Strings(forTable ? 2875 : 7023) + " [" + Strings(26400 + static_cast<int>(unit)) +
           "]";  // kW, MW, W/m²
}

std::array<QString, monthTableColumns> monthTableHeads(MonthTableType type) {
    std::array<QString, monthTableColumns> heads;
    // The heads read the same in every language, as the rest of the table does.
    heads[0] = Strings(26340);  // Total
    for (int column = 1; column < monthTableColumns; ++column)
        heads[column] = type == MonthTableType::Months ? swedishShortMonthName(column)
                        : column < yearTableColumns ? Strings(26352 + column)  // Total day … Weekends night
                                                    : QString();
    return heads;
}

MonthTable monthTable(const Run& run, const MonthTableChoice& choice, const ProgramSettings& settings,
                      MonthTableStyle style) {
    return Builder(run, choice, settings, style).dataval();
}
