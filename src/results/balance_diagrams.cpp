#include "results/balance_diagrams.h"

#include "climate/detailed_temperatures.h"
#include "core/calendar.h"
#include "core/number_format.h"
#include "core/rounding.h"
#include "core/texts.h"
#include "project/project.h"
#include "results/energy_balance.h"
#include "results/run.h"

namespace {

constexpr std::array transmissionItems{BalanceRow::Walls, BalanceRow::Windows, BalanceRow::Doors,
                                       BalanceRow::Roof, BalanceRow::Base};
constexpr std::array transmissionSeries{BalanceSeries::Walls, BalanceSeries::Windows, BalanceSeries::Doors,
                                        BalanceSeries::Roof, BalanceSeries::Base};

/// A spreading factor 1 + share / total; 1 where there is no total to spread over.
float spreadFactor(float share, float total) { return std::abs(total) > 1e-20f ? 1 + share / total : 1; }

/// Part of the hot water's heat that stays in the building, 0..1.
float keptShare(const Run& run) { return run.inputs->hotWaterModel.HeatBalance / 100; }

float area(const Run& run) { return run.inputs->building.Bv_Totalyta; }

/// Cooling and the heat that flows out, without what flows in, as a negative number, Wh/m².
float outwardLosses(const ResultatClass& year, DayPart part) {
    float sum = 0;
    for (BalanceRow item : CoolingItems{}) sum += BalanceTermByNr(year, item).Ene(part);
    for (BalanceRow item : HeatLossItems{}) sum += BalanceTermByNr(year, item, HeatFlow::Out).Ene(part);
    return -sum;
}

float net(const ResultatClass& set, BalanceRow item) {
    return BalanceTermByNr(set, item, HeatFlow::Out).Ene(DayPart::WholeDay) -
           BalanceTermByNr(set, item, HeatFlow::In).Ene(DayPart::WholeDay);
}

/// The gains of a bar but the hot water's, kWh/m².
void setGains(BalanceBar& bar, const ResultatClass& set, DayPart part) {
    using enum BalanceSeries;
    bar[Radiators] = set[Term::HeatRad].Ene(part) / 1000;
    bar[HeatingBattery] = set[Term::HeatBatt].Ene(part) / 1000;
    bar[Sun] = set[Term::SolarPart].Ene(part) / 1000;
    bar[Persons] = set[Term::PersonPart].Ene(part) / 1000;
    bar[Fans] = set[Term::FanPart].Ene(part) / 1000;
    bar[Equipment] = set[Term::AuxPart].Ene(part) / 1000;
    bar[Lighting] = set[Term::LightPart].Ene(part) / 1000;
    bar[CoolingBattery] = -set[Term::CoolBatt].Ene(part) / 1000;
    bar[WaterCooling] = -set[Term::CoolMachWater].Ene(part) / 1000;
    bar[FreeCooling] = -set[Term::CoolMachWaterFree].Ene(part) / 1000;
}

/// The hot water's heat split between the building and the drain, and the drain's loss.
void setHotWater(BalanceBar& bar, float hotWater, float kept) {
    using enum BalanceSeries;
    bar[TapWater] = hotWater / 1000 * kept;
    bar[DrainedWater] = hotWater / 1000 * (1 - kept);
    bar[DrainLosses] = -bar[DrainedWater];
}

/// The transmission losses `t` (kWh/m², positive), enlarged so that they carry the tap water's heat too.
void setTransmission(BalanceBar& bar, const std::array<float, 5>& t) {
    using enum BalanceSeries;
    const float factor = spreadFactor(bar[TapWater], t[0] + t[1] + t[2] + t[3] + t[4]);
    for (std::size_t i = 0; i < t.size(); ++i) bar[transmissionSeries[i]] = -t[i] * factor;
}

/// The names of `series`, in that order.
std::vector<QString> labelsOf(std::initializer_list<BalanceSeries> series) {
    std::vector<QString> labels;
    for (BalanceSeries one : series) labels.push_back(balanceLabel(one));
    return labels;
}

}  // namespace

QString balanceLabel(BalanceSeries series) {
    using enum BalanceSeries;
    switch (series) {
        case DrainedWater: return Strings(32522);    // Heat to drained water
        case TapWater: return Strings(32523);        // Heat from tap water
        case Lighting: return Strings(32524);        // Heat from lighting
        case Equipment: return Strings(32525);       // Heat from equipment
        case Fans: return Strings(29314);            // Fan electricity
        case Persons: return Strings(3910);          // Heat from persons
        case Sun: return Strings(1014);              // Solar gain
        case HeatingBattery: return Strings(32526);  // Heating coil in the supply air
        case Radiators: return Strings(5433);        // Radiator heat
        case CoolingBattery: return Strings(32527);  // Cooling in the ventilation
        case WaterCooling: return Strings(1502);     // Cooling in rooms
        case FreeCooling: return Strings(1523);      // Free cooling
        case Walls: return Strings(32528);           // Transmission facade
        case Windows: return Strings(32529);         // Transmission windows
        case Doors: return Strings(32530);           // Transmission doors
        case Roof: return Strings(32531);            // Transmission roof
        case Base: return Strings(32532);            // Transmission slab on ground
        case Ventilation: return Strings(5470);      // Ventilation
        case Leakage: return Strings(2518);          // Air leakage
        case DrainLosses: return Strings(12501);     // Drain losses
        case Storage: return Strings(17308);         // Storing
    }
    return {};
}

const std::array<BalanceSeries, balanceSeriesCount>& legendOrder() {
    using enum BalanceSeries;
    static const std::array order{
        Radiators,    HeatingBattery, Sun,          Persons,     Fans,   Equipment, Lighting, TapWater,
        DrainedWater, CoolingBattery, WaterCooling, FreeCooling, Walls,  Windows,   Doors,    Roof,
        Base,         Ventilation,    Leakage,      DrainLosses, Storage};
    return order;
}

float BalanceBar::sum() const {
    float sum = 0;
    for (float value : values) sum += value;
    return sum;
}

std::array<BalanceBar, 3> yearBalance(const Run& run) {
    using enum BalanceSeries;
    const ResultatClass& year = run.RunResult;
    const float kept = keptShare(run);
    std::array<BalanceBar, 3> bars;
    const std::array parts{DayPart::Day, DayPart::Night, DayPart::WholeDay};
    const QString names[3] = {Strings(481), Strings(480), Strings(479)};  // Day, Night, Total
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const DayPart part = parts[i];
        BalanceBar& bar = bars[i];
        bar.name = names[i];
        const float gains = balanceGains(year, part);
        const float hotWater = year[Term::HotWater].Ene(part);
        const float losses = outwardLosses(year, part);
        // The day stores what the night gives back; over the whole day they cancel.
        const float stored = part == DayPart::WholeDay ? 0 : (gains + hotWater) + (losses - hotWater);
        setGains(bar, year, part);
        setHotWater(bar, hotWater, kept);
        bar.toBuilding = (gains + hotWater) / 1000;
        std::array<float, 5> t{};
        for (std::size_t e = 0; e < t.size(); ++e)
            t[e] = BalanceTermByNr(year, transmissionItems[e], HeatFlow::Out).Ene(part) / 1000;
        setTransmission(bar, t);
        bar[Ventilation] = -std::max(year.Vent(HeatFlow::Out).Ene(part), 0.f) / 1000;
        bar[Leakage] = -year.OfriVent(HeatFlow::Out).Ene(part) / 1000;
        bar[Storage] = -stored / 1000;
        bar.fromBuilding = bar[DrainLosses] + (losses - stored) / 1000;
    }
    return bars;
}

const MonthSets& monthSetsOf(const Run& run, std::optional<DayType> dayType) {
    return dayType ? run.day(*dayType).MonthResults : run.MonthResults;
}

std::array<BalanceBar, 12> monthBalance(const Run& run, std::optional<DayType> dayType) {
    using enum BalanceSeries;
    const MonthSets& sets = monthSetsOf(run, dayType);
    const float kept = keptShare(run);
    constexpr DayPart whole = DayPart::WholeDay;
    std::array<BalanceBar, 12> bars;
    for (int month : months) {
        const ResultatClass& set = sets(month);
        BalanceBar& bar = bars[month - 1];
        bar.name = shortMonthName(month);
        const float hotWater = set[Term::HotWater].Ene(whole);
        bar.toBuilding = (balanceGains(set, whole) + hotWater) / 1000;
        bar.fromBuilding = (MonthBalanceLosses(set, whole) - hotWater) / 1000;
        setGains(bar, set, whole);
        setHotWater(bar, hotWater, kept);
        std::array<float, 5> t{};
        for (std::size_t e = 0; e < t.size(); ++e) t[e] = net(set, transmissionItems[e]) / 1000;
        setTransmission(bar, t);
        bar[Ventilation] = -std::max(net(set, BalanceRow::Ventilation), 0.f) / 1000;
        bar[Leakage] = -net(set, BalanceRow::Leakage) / 1000;
        bar[Storage] = 0;
    }
    return bars;
}

MonthBalanceTerms monthBalanceTerms(const Run& run, std::optional<DayType> dayType) {
    const MonthSets& sets = monthSetsOf(run, dayType);
    const BalanceTables& tables = run.day(dayType.value_or(DayType::Workday)).balance;
    constexpr DayPart whole = DayPart::WholeDay;
    MonthBalanceTerms terms;
    {
        using enum BalanceSeries;
        terms.labels = labelsOf({Radiators, HeatingBattery, Sun, Persons, Fans, Equipment, Lighting,
                                 CoolingBattery, WaterCooling, FreeCooling, Walls, Windows, Doors, Roof, Base,
                                 Ventilation, Leakage, Storage});
    }
    terms.values.resize(terms.labels.size());
    for (int month : months) {
        const ResultatClass& set = sets(month);
        const int m = month - 1;
        const float gains = balanceGains(set, whole);
        const float losses = MonthBalanceLosses(set, whole);
        int column = 0;
        for (BalanceRow item : BalanceItems{}) {
            const float value = BalanceTermByNr(set, item).Ene(whole);
            if (GainItems::contains(item))
                terms.values[column++][m] = value / 1000;
            else if (CoolingItems::contains(item))
                terms.values[column++][m] = -value / 1000;
            else if (item == BalanceRow::Ventilation)
                terms.values[column++][m] = -std::max(net(set, item), 0.f) / 1000;
            else
                terms.values[column++][m] = -net(set, item) / 1000;
        }
        terms.values[column][m] = -(gains + losses) / 1000;
        terms.gains[m] = gains / 1000;
        terms.roomTemp[m] = tables.Lv_MonthMeans(whole, month).room;
        terms.intakeTemp[m] = tables.Lv_MonthMeans(whole, month).intake;
        terms.leakageIn[m] = set.OfriVent(HeatFlow::In).Ene(whole);
    }
    return terms;
}

MonthTerms monthTermEnergies(const Run& run, std::optional<DayType> dayType) {
    const MonthSets& sets = monthSetsOf(run, dayType);
    constexpr DayPart whole = DayPart::WholeDay;
    using enum Term;
    MonthTerms terms;
    {
        using enum BalanceSeries;
        terms.labels =
            labelsOf({Radiators, HeatingBattery, Sun, Persons, Fans, Equipment, Lighting, CoolingBattery,
                      WaterCooling, Walls, Windows, Doors, Roof, Base, Ventilation, Leakage});
    }
    terms.values.resize(terms.labels.size());
    for (int month : months) {
        const ResultatClass& set = sets(month);
        const int m = month - 1;
        int column = 0;
        for (Term term : {HeatRad, HeatBatt, SolarPart, PersonPart, FanPart, AuxPart, LightPart, CoolBatt})
            terms.values[column++][m] = set[term].Ene(whole);
        terms.values[column++][m] = -set[CoolCh].Ene(whole);  // kept as a negative heat need
        for (BalanceRow item : transmissionItems)
            terms.values[column++][m] = -BalanceTermByNr(set, item, HeatFlow::Out).Ene(whole);
        terms.values[column++][m] = -set.Vent(HeatFlow::Out).Ene(whole);
        terms.values[column++][m] = -set.OfriVent(HeatFlow::Out).Ene(whole);
    }
    return terms;
}

QString sortText(BalanceSort sort) {
    switch (sort) {
        case BalanceSort::PowerPerArea: return Strings(32547);   // Power [W/m²]
        case BalanceSort::EnergyPerArea: return Strings(32548);  // Energy [Wh/m²]
        case BalanceSort::Power: return Strings(1091);           // Power [kW]
        case BalanceSort::Energy: return Strings(32549);         // Energy [kWh]
    }
    return "undef";
}

BalanceSort sortOf(int code) {
    return code >= 0 && code <= 2 ? static_cast<BalanceSort>(code) : BalanceSort::Energy;
}

float SetDataForTemp(const Run& run, BalanceRow item, int c, DayPart part, BalanceSort sort) {
    const float value = run.Lv_ClassBalanceTerms(part, item, c);
    if (sort == BalanceSort::PowerPerArea) return value;
    if (sort == BalanceSort::Power) return value * area(run) / 1000;
    const WholeDayClassTable& hours = run.statistics.Kv_ClassHours;
    const float energy =
        value *
        (part == DayPart::WholeDay ? hours(DayPart::Night, c) + hours(DayPart::Day, c) : hours(part, c));
    return sort == BalanceSort::EnergyPerArea ? energy : energy * area(run) / 1000;
}

int classOfTemperature(double temperature) {
    return std::clamp(roundToInt(std::clamp(2 * temperature, -1e6, 1e6)), TempClasses::first,
                      TempClasses::last);
}

int GetIndexOfCurve(int column) {
    static constexpr std::array<int, temperatureColumns + 1> items{
        999, 20, 21, 7, 6, 5, 4, 3, 2, 1, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 22, 9999, 9999};
    return column >= 0 && column <= temperatureColumns ? items[column] : 9999;
}

QString temperatureSeriesLabel(int column) {
    switch (GetIndexOfCurve(column)) {
        case 20: return balanceLabel(BalanceSeries::DrainedWater);
        case 21: return balanceLabel(BalanceSeries::TapWater);
        case 22: return balanceLabel(BalanceSeries::DrainLosses);
        default: break;
    }
    if (column == storageColumn) return balanceLabel(BalanceSeries::Storage);
    if (column == imbalanceColumn) return Strings(32561);  // Imbalance
    return daySeriesLabel(GetIndexOfCurve(column));
}

TemperatureBalance temperatureBalance(const Run& run, DayPart part, BalanceSort sort, double fromTemp,
                                      double toTemp) {
    TemperatureBalance balance;
    const ClassRange site = run.statistics.classes();
    for (DayPart storagePart : dayPartsAndWhole)
        for (int c = site.low; c <= site.high; ++c) {
            float sum = 0;
            for (int column = 1; column <= temperatureColumns; ++column)
                if (const int item = GetIndexOfCurve(column); item <= 19)
                    sum += SetDataForTemp(run, static_cast<BalanceRow>(item), c, storagePart, sort);
            balance.ClassStorage(storagePart, c) = -sum;
        }
    // The chart reaches 25 °C either way at most.
    balance.from = roundToInt(std::clamp(2 * fromTemp, -50.0, 50.0));
    balance.to = roundToInt(std::clamp(2 * toTemp, -50.0, 50.0));
    for (int c = balance.from; c <= balance.to; ++c) {
        auto& row = balance.rows.emplace_back();
        float sum = 0;
        for (int column = 1; column <= temperatureColumns; ++column) {
            const int item = GetIndexOfCurve(column);
            if (item > 22) continue;
            row[column] = SetDataForTemp(run, static_cast<BalanceRow>(item), c, part, sort);
            if (item <= 19) sum += row[column];
        }
        row[storageColumn] = -sum;
        row[imbalanceColumn] = 0;
    }
    return balance;
}

TemperatureTable temperatureTable(const Run& run, const TemperatureBalance& balance, BalanceSort sort,
                                  float fictTemp) {
    if (fictTemp > 50) fictTemp = 50;
    if (!(fictTemp >= -50)) fictTemp = -50;
    const int c = roundToInt(2 * fictTemp);
    TemperatureTable table;
    const QString temperature = formatNumber(fictTemp, u"0.0");
    switch (sort) {
        case BalanceSort::PowerPerArea:
            table.headLine = Strings(32558).arg(temperature, "W/m²");  // Powers at the fictitious temperature
            break;
        case BalanceSort::EnergyPerArea:
            table.headLine =
                Strings(32559).arg(temperature, "Wh/m²");  // Energies at the fictitious temperature
            break;
        case BalanceSort::Power: table.headLine = Strings(32558).arg(temperature, "kW"); break;
        case BalanceSort::Energy: table.headLine = Strings(32559).arg(temperature, "kWh"); break;
    }
    for (DayPart part : dayPartsAndWhole) {
        for (int row = 1; row <= 17; ++row)
            table.cells(part, row) = SetDataForTemp(run, static_cast<BalanceRow>(row), c, part, sort);
        table.cells(part, 18) = balance.ClassStorage(part, c);
        table.cells(part, 22) = SetDataForTemp(run, BalanceRow::HotWaterToBuilding, c, part, sort);
        table.cells(part, 23) = SetDataForTemp(run, BalanceRow::HotWaterUsed, c, part, sort);
        table.cells(part, 24) = SetDataForTemp(run, BalanceRow::HotWaterDrained, c, part, sort);
    }
    const WholeDayClassTable& hours = run.statistics.Kv_ClassHours;
    table.hours(DayPart::WholeDay) = hours(DayPart::Night, c) + hours(DayPart::Day, c);
    const SystemTables& system = run.day(DayType::Workday).system;
    for (DayPart part : dayParts) {
        table.hours(part) = hours(part, c);
        table.indoor(part) = system.Lv_ClassIndoorTemp(part, c);
        table.outdoor(part) = run.statistics.Kv_ClassTemp(part, c);
    }
    return table;
}

DayUnit dayUnitOf(BalanceSort sort) {
    return sort == BalanceSort::PowerPerArea || sort == BalanceSort::EnergyPerArea ? DayUnit::PerArea
                                                                                   : DayUnit::Building;
}

QString dayUnitText(DayUnit unit) { return unit == DayUnit::PerArea ? "[W/m²]" : "[kW]"; }

QString daySeriesLabel(int series) {
    // Radiator heat, heating coil, sun, persons, fans, equipment, lighting, cooling in the ventilation and in
    // rooms, free cooling, transmission of facades, windows, doors, roof and slab, ventilation, leakage,
    // storing, imbalance
    static constexpr int labels[daySeriesCount] = {5433,  32526, 1014, 3910,  29314, 32525, 32524,
                                                   32527, 1502,  1523, 32528, 32529, 32530, 32531,
                                                   32532, 5470,  2518, 17308, 32561};
    return series >= 1 && series <= daySeriesCount ? Strings(labels[series - 1]) : QString();
}

int dayClassOf(const Run& run, const DetailedTemperatures& temperatures, int day) {
    return classOfTemperature(
        temperatures.OutdoorTempDay(DayPart::Day, day, run.statistics.Kl_HeavinessSeries));
}

namespace {

/// Items 1..17 at a class, the storage that closes them and the imbalance.
DayBars barsAt(const Run& run, int c, DayPart part, DayUnit unit) {
    const float factor = unit == DayUnit::Building ? area(run) / 1000 : 1;
    DayBars bars{};
    float sum = 0;
    for (BalanceRow item : BalanceItems{}) {
        const float value = run.Lv_ClassBalanceTerms(part, item, c) * factor;
        bars[static_cast<int>(item)] = value;
        sum += value;
    }
    bars[18] = -sum;
    bars[19] = 0;
    return bars;
}

}  // namespace

std::vector<DayBars> dailyBalance(const Run& run, const DetailedTemperatures& temperatures, DayPart part,
                                  DayUnit unit) {
    std::vector<DayBars> days;
    days.reserve(365);
    for (int day = 1; day <= 365; ++day)
        days.push_back(barsAt(run, dayClassOf(run, temperatures, day), part, unit));
    return days;
}

DayBalanceTable dayBalanceTable(const Run& run, int dayClass, DayUnit unit, const QString& dayText) {
    DayBalanceTable table;
    table.headLine =
        Strings(32560).arg(dayText, unit == DayUnit::PerArea ? "W/m²" : "kW");  // Powers for day no.
    for (DayPart part : dayPartsAndWhole) {
        const DayBars bars = barsAt(run, dayClass, part, unit);
        for (int row = 1; row <= daySeriesCount; ++row) table.cells(part, row) = bars[row];
    }
    const WholeDayClassTable& hours = run.statistics.Kv_ClassHours;
    table.hours(DayPart::Day) = hours(DayPart::Day, dayClass);
    table.hours(DayPart::Night) = hours(DayPart::Night, dayClass);
    table.hours(DayPart::WholeDay) = hours(DayPart::Day, dayClass) + hours(DayPart::Night, dayClass);
    return table;
}

DetailedDaySeries detailedDaySeries(const DetailedDayMatrix& matrix, DayPeriodOption option) {
    DetailedDaySeries series;
    const int b = matrix.YStop / 2;
    if (b < 1) return series;
    const auto value = [&](int x, int row) { return matrix.DataValues(0, x, row); };
    const auto header = [&](int row) { return matrix.HeaderTexts(0, row); };
    series.corner = header(0);
    const int columns = matrix.XStop - matrix.XStart;
    const int labelRow = option == DayPeriodOption::Night ? b + 2 : 1;
    for (int x = 1; x <= std::min(columns, 366); ++x)
        series.categories << formatNumber(value(x, labelRow), u"0.0") + " C";
    const auto add = [&](const QString& name, const auto& valueAt) {
        series.names.push_back(name);
        auto& values = series.values.emplace_back();
        for (int x = 1; x <= series.categories.size(); ++x) values.push_back(valueAt(x));
    };
    switch (option) {
        case DayPeriodOption::DayAndNight:
            for (int s = 1; s <= matrix.YStop - 1 && s + 2 <= 250; ++s) {
                const int row = s <= b ? s + 1 : s + 2;
                add(header(row) + " " + withinSentence(Strings(s <= b ? 481 : 480)),  // day, night
                    [&](int x) { return value(x, row); });
            }
            break;
        case DayPeriodOption::Day:
            for (int s = 1; s <= b; ++s) add(header(s + 1), [&](int x) { return value(x, s + 1); });
            break;
        case DayPeriodOption::Night:
            for (int s = 1; s <= b && b + s + 2 <= 250; ++s)
                add(header(b + s + 2), [&](int x) { return value(x, b + s + 2); });
            break;
        case DayPeriodOption::Sum:
            for (int s = 1; s <= b && b + s + 2 <= 250; ++s)
                add(header(s + 1), [&](int x) { return value(x, s + 1) + value(x, b + s + 2); });
            break;
    }
    return series;
}
