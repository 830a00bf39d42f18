#include "engine/supply/solar_cells.h"

#include <optional>
#include <utility>

#include "climate/climate.h"
#include "climate/hourly_year.h"
#include "core/calendar.h"
#include "core/rounding.h"
#include "engine/supply/solar_cells_demand.h"
#include "engine/supply/solar_cells_sun.h"
#include "project/project.h"
#include "results/run.h"

namespace {

using namespace SolarConsumer;
constexpr int highestLevel = 100;
/// The 365 days that the fields' production and its distribution run over: February has 28.
constexpr int commonYear = 2017;

int priorityOf(float setting) { return roundToInt(setting); }

/// The day's mean outdoor temperatures from the hourly year.
void SetOutDoorTemp(SolarCellYear& year, const SVEBY16_ClimateClass& hours) {
    for (int month : months)
        for (int day = 1; day <= SolarCalendar::NrOfDays(month, commonYear); ++day) {
            PerDayPart<float> sum;
            for (int h : hoursOfDay)
                sum(SolarCalendar::HourDayPart(h)) += static_cast<float>(hours.Temp(month, day, h));
            year.Temp(DayPart::WholeDay, month, day) = (sum(DayPart::Day) + sum(DayPart::Night)) / 240;
            year.Temp(DayPart::Day, month, day) = sum(DayPart::Day) / 100;
            year.Temp(DayPart::Night, month, day) = sum(DayPart::Night) / 140;
        }
}

void SetEnergiDemand(SolarCellYear& year, const InternalUser_Class& InternalUser,
                     const Primärenergi& system) {
    SolarHourTable& demand = year.demand.hours;
    std::vector<int> users;
    for (int consumer = 1; consumer <= RadiatorsOf; ++consumer) users.push_back(consumer);
    for (int k = 1; k <= system.UnitNr(); ++k)
        if (system.units[static_cast<std::size_t>(k - 1)].isElectric())
            for (int base : {RadiatorsOf, VentilationOf, HotWaterOf}) users.push_back(base + k);
    std::vector<std::size_t> places;
    for (int consumer : users) places.push_back(static_cast<std::size_t>(demand.slot(consumer)));
    std::vector<float> powers;
    for (int month : months) {
        const int days = SolarCalendar::NrOfDays(month, year.ThisYear);
        for (int day = 1; day <= days; ++day) {
            SolarHour hour{.weekday = SolarCalendar::Weekday(year.ThisYear, month, day),
                           .summer = SolarCalendar::GetSummervalue(month, day),
                           .month = month,
                           .day = day,
                           .daysInMonth = days};
            // Every hour of a day part asks the same, so each part is asked once.
            for (DayPart part : dayParts) {
                hour.part = part;
                hour.c = roundToInt(2 * year.Temp(part, month, day));
                powers.clear();
                float total = 0;
                for (int consumer : users) {
                    powers.push_back(InternalUser.GetPowerValue(hour, consumer));
                    total += powers.back();
                }
                for (int h : hoursOfDay) {
                    if (SolarCalendar::HourDayPart(h) != part) continue;
                    const std::span<float> values = demand.hour(month, day, h);
                    for (std::size_t i = 0; i < users.size(); ++i) values[places[i]] = powers[i];
                    values[static_cast<std::size_t>(demand.slot(Total))] = total;
                }
            }
        }
    }
}

/// The day, month and year sums of a row of the hourly tables, formed as its hours are filled in.
class RowSums {
public:
    explicit RowSums(SolarRow& row) : row_(row) {
        row.DaySum = {};
        row.MonthSum = {};
        row.YearSum = {};
        for (int c : solarConsumers)
            if (const int at = row.hours.slot(c); at >= 0) {
                if (consumerOf_.size() <= static_cast<std::size_t>(at)) consumerOf_.resize(at + 1);
                consumerOf_[static_cast<std::size_t>(at)] = c;
            }
        day_.resize(consumerOf_.size());
    }

    /// Adds an hour of the day. An hour that is left out must hold only zeros, which would change no sum.
    void add(std::span<const float> values) {
        for (std::size_t i = 0; i < day_.size(); ++i) day_[i] += values[i];
    }
    void endDay(int month, int d) {
        for (std::size_t i = 0; i < day_.size(); ++i) {
            row_.DaySum(month, d, consumerOf_[i]) = static_cast<float>(day_[i]);
            row_.MonthSum(month, consumerOf_[i]) += row_.DaySum(month, d, consumerOf_[i]);
        }
        std::ranges::fill(day_, 0.0);
    }
    void endYear() {
        for (int month : months)
            for (int c : consumerOf_) row_.YearSum(c) += row_.MonthSum(month, c);
    }

private:
    SolarRow& row_;
    std::vector<int> consumerOf_;  // by slot
    std::vector<double> day_;
};

}  // namespace

void keepToTheRun(SolarRow& demand, const Project& project, const Run& run) {
    SolarHourTable& hours = demand.hours;
    const Primärenergi& system = project.HeatingSystem;
    const float area = project.building.Bv_Totalyta;
    std::vector<std::pair<int, PerDayPart<float>>> targets;  // Wh/m² over the year
    const auto fromTerm = [&](int consumer, Term term) {
        targets.push_back({consumer, {}});
        for (DayPart part : dayParts) targets.back().second(part) = run.RunResult[term].Ene(part);
    };
    fromTerm(AirCooling, Term::CoolMachEl);
    fromTerm(WaterCooling, Term::CoolMachWaterEl);
    fromTerm(Fans, Term::FanPart);
    for (int k = 1; k <= system.UnitNr(); ++k) {
        const auto index = static_cast<std::size_t>(k - 1);
        if (!system.units[index].isElectric() || index >= run.supply.units.size() || !(area > 0)) continue;
        const UnitResults& unit = run.supply.units[index];
        for (const auto& [base, consumer] : {std::pair{RadiatorsOf, HeatConsumer::Radiators},
                                             std::pair{VentilationOf, HeatConsumer::Ventilation},
                                             std::pair{HotWaterOf, HeatConsumer::HotWater}}) {
            targets.push_back({base + k, {}});
            for (DayPart part : dayParts)
                targets.back().second(part) =
                    system.units[index].boughtKwh(unit.Energy(part, consumer, EnergyStep::Bought)) * 1000 /
                    area;
        }
    }

    // What each consumer asks over the year. Scaling one consumer changes no other's sum, so all the sums
    // can be taken first and the scaling done in one pass, each hour's consumers in the order of the targets.
    std::vector<std::size_t> places;
    for (const auto& target : targets) places.push_back(static_cast<std::size_t>(hours.slot(target.first)));
    std::vector<PerDayPart<double>> asked(targets.size());
    for (int month : months)
        for (int day = 1; day <= SolarCalendar::NrOfDays(month, commonYear); ++day)
            for (int h : hoursOfDay) {
                const std::span<const float> values = std::as_const(hours).hour(month, day, h);
                const DayPart part = SolarCalendar::HourDayPart(h);
                for (std::size_t i = 0; i < places.size(); ++i) asked[i](part) += values[places[i]];
            }
    std::vector<PerDayPart<std::optional<float>>> factors(targets.size());
    for (std::size_t i = 0; i < targets.size(); ++i)
        for (DayPart part : dayParts)
            if (asked[i](part) > 0)
                factors[i](part) = static_cast<float>(targets[i].second(part) / asked[i](part));
    const auto total = static_cast<std::size_t>(hours.slot(Total));
    for (int month : months)
        for (int day = 1; day <= SolarCalendar::NrOfDays(month, commonYear); ++day)
            for (int h : hoursOfDay) {
                const std::span<float> values = hours.hour(month, day, h);
                const DayPart part = SolarCalendar::HourDayPart(h);
                for (std::size_t i = 0; i < targets.size(); ++i) {
                    if (!factors[i](part)) continue;
                    const float factor = *factors[i](part);
                    float& value = values[places[i]];
                    values[total] += value * (factor - 1);
                    value *= factor;
                }
            }
}

void takeTheHourlyYear(Run& run) {
    if (!run.solarCells) return;
    const bool sold = run.inputs->HeatingSystem.Solceller_Export();
    PerDayPart<double> counted;  // Wh/m²
    for (const SolarCellUnitYear& field : run.solarCells->units) {
        PerDayPart<double> made;
        PerDayPart<double> used;
        const SolarHourTable& hours = field.delivered.hours;
        for (int month : months)
            for (int day = 1; day <= SolarCalendar::NrOfDays(month, commonYear); ++day)
                for (int h : hoursOfDay) {
                    const DayPart part = SolarCalendar::HourDayPart(h);
                    made(part) += hours(month, day, h, AllCollected);
                    used(part) += hours(month, day, h, OwnUse);
                }
        for (DayPart part : dayParts) counted(part) += sold ? made(part) : used(part);
        const auto index = static_cast<std::size_t>(field.position - 1);
        if (index >= run.supply.units.size()) continue;
        UnitResults& unit = run.supply.units[index];
        for (DayPart part : dayParts) {
            unit.SolarCellEnergy(part) = static_cast<float>(sold ? made(part) : used(part));
            unit.SolarCellEnergysVärme(part) = static_cast<float>(used(part));
        }
        unit.SolarCellEnergy(DayPart::WholeDay) =
            unit.SolarCellEnergy(DayPart::Day) + unit.SolarCellEnergy(DayPart::Night);
        unit.SolarCellEnergysVärme(DayPart::WholeDay) =
            unit.SolarCellEnergysVärme(DayPart::Day) + unit.SolarCellEnergysVärme(DayPart::Night);
    }

    ResultatClass& year = run.RunResult;
    // The total electricity is given back the estimate before it loses what the hours gave.
    for (DayPart part : dayPartsAndWhole) year[Term::ElTotal].Ene(part) += year[Term::SolCellPart].Ene(part);
    for (DayPart part : dayParts) {
        const float estimated = year[Term::SolCellPart].Ene(part);
        const auto followed = static_cast<float>(counted(part));
        for (DayType dayType : run.calculatedDayTypes()) {
            float& energy = run.day(dayType).RunResult[Term::SolCellPart].Ene(part);
            energy = estimated > 0 ? energy * followed / estimated : followed;
        }
        year[Term::SolCellPart].Ene(part) = followed;
    }
    for (DayType dayType : run.calculatedDayTypes()) run.day(dayType).RunResult[Term::SolCellPart].SumEne();
    year[Term::SolCellPart].SumEne();
    for (DayPart part : dayPartsAndWhole) year[Term::ElTotal].Ene(part) -= year[Term::SolCellPart].Ene(part);
}

int GetPriorityOfUnit_Org(const PrimärEnergiUnits& cells, const Primärenergi& system, int consumer) {
    const SolarCellUse& use = cells.solarCellUse;
    switch (consumer) {
        case PropertyLighting: return use.Solceller_UseForLight_B;
        case TenantLighting: return use.Solceller_UseForLight_U;
        case PropertyEquipment: return use.Solceller_UseForAux_B;
        case TenantEquipment: return use.Solceller_UseForAux_U;
        case PropertyExtra: return use.Solceller_UseForExtra_B;
        case TenantExtra: return use.Solceller_UseForExtra_U;
        case AirCooling: return use.Solceller_UseForCool_A;
        case WaterCooling: return use.Solceller_UseForCool_W;
        case Fans: return use.Solceller_UseForFan;
        default: break;
    }
    for (int k = 1; k <= system.UnitNr(); ++k) {
        if (!system.units[static_cast<std::size_t>(k - 1)].isElectric()) continue;
        if (consumer == RadiatorsOf + k) return priorityOf(use.Solceller_UseForRad(k));
        if (consumer == VentilationOf + k) return priorityOf(use.Solceller_UseForVent(k));
        if (consumer == HotWaterOf + k) return priorityOf(use.Solceller_UseForHotWater(k));
    }
    return -1;
}

int GetPriorityOfUnit(const PrimärEnergiUnits& cells, const Primärenergi& system, int channel) {
    if (channel >= 0 && channel <= 8) return GetPriorityOfUnit_Org(cells, system, channel + PropertyLighting);
    const SolarCellUse& use = cells.solarCellUse;
    for (int k = 1; k <= system.UnitNr(); ++k) {
        if (channel == 3 * k + 6) return priorityOf(use.Solceller_UseForRad(k));
        if (channel == 3 * k + 7) return priorityOf(use.Solceller_UseForVent(k));
        if (channel == 3 * k + 8) return priorityOf(use.Solceller_UseForHotWater(k));
    }
    return -1;
}

SolarPriorities SetPriorytilevels(const PrimärEnergiUnits& cells, const Primärenergi& system) {
    SolarPriorities levels;
    const auto enter = [&](int consumer, int level) {
        level = std::clamp(level, 0, highestLevel);
        levels.PrioConsumers[static_cast<std::size_t>(level)].push_back(consumer);
        levels.MaxPrioLevel = std::max(levels.MaxPrioLevel, level);
    };
    for (int consumer = 0; consumer <= RadiatorsOf; ++consumer)
        enter(consumer, GetPriorityOfUnit_Org(cells, system, consumer));
    const bool electricHeat = system.ElectricHeatExist();
    for (int k = 1; k <= system.UnitNr(); ++k)
        for (int base : {RadiatorsOf, VentilationOf, HotWaterOf})
            enter(base + k, electricHeat ? GetPriorityOfUnit_Org(cells, system, base + k) : 0);
    return levels;
}

void Summera(SolarHourTable& row, int month, int day, int hour, int unitCount) {
    const auto at = [&](int consumer) -> float& { return row(month, day, hour, consumer); };
    at(PropertyBasic) = at(PropertyEquipment) + at(PropertyLighting) + at(PropertyExtra) + at(Fans);
    at(Cooling) = at(WaterCooling) + at(AirCooling);
    at(Heating) = 0;
    for (int k = 1; k <= unitCount; ++k)
        at(Heating) += at(RadiatorsOf + k) + at(VentilationOf + k) + at(HotWaterOf + k);
    at(Property) = at(Cooling) + at(PropertyBasic) + at(Heating);
    at(Tenants) = at(TenantEquipment) + at(TenantLighting) + at(TenantExtra);
    at(OwnUse) = at(Tenants) + at(Property);
    at(AllCollected) = at(OwnUse) + at(Export);
}

std::shared_ptr<const SolarCellYear> solarCellYear(const Project& project, const ClimateClass& climate,
                                                   const Run& run) {
    const Primärenergi& system = project.HeatingSystem;
    const auto inUse = [](const PrimärEnergiUnits& unit) { return unit.Use && unit.isSolarCells(); };
    if (!climate.SVEBYFIL || std::ranges::none_of(system.units, inUse)) return nullptr;
    const SVEBY16_ClimateClass& hours = *climate.SVEBYFIL;

    const int units = system.UnitNr();
    auto year = std::make_shared<SolarCellYear>(units);
    year->ThisYear = project.site.climate.SVEBY16_Generation == SvebyGeneration::NormalYear ? 2016 : 2015;
    SetOutDoorTemp(*year, hours);
    SetEnergiDemand(*year, InternalUser_Class(project, run), system);
    keepToTheRun(year->demand, project, run);

    struct Field {
        SolarCellUnitYear& unit;
        /// The levels that have consumers, in their order: only those consumers are handed anything.
        SolarPriorities serving;
        std::vector<std::size_t> served;  // their places in an hour
        RowSums sums;
    };
    const auto fieldCount = static_cast<std::size_t>(std::ranges::count_if(system.units, inUse));
    year->units.reserve(fieldCount);
    std::vector<Field> fields;
    fields.reserve(fieldCount);
    for (int position = 1; position <= system.UnitNr(); ++position) {
        const PrimärEnergiUnits& cells = system.units[static_cast<std::size_t>(position - 1)];
        if (!inUse(cells)) continue;
        SolarCellUnitYear& unit = year->units.emplace_back(units);
        unit.position = position;
        SolarPriorities levels = SetPriorytilevels(cells, system);
        unit.MaxPrioLevel = levels.MaxPrioLevel;
        // Fields alike make the same, and the sun's course is worked out once for them.
        const auto alike = std::ranges::find_if(year->units, [&](const SolarCellUnitYear& before) {
            return &before != &unit &&
                   system.units[static_cast<std::size_t>(before.position - 1)].solar == cells.solar;
        });
        unit.COLLECTED_Pos = alike != year->units.end()
                                 ? alike->COLLECTED_Pos
                                 : GetEnergy(cells.solar, climate.Latitude, hours, year->ThisYear, 1.0f,
                                             climate.RadCorrection);
        Field& field = fields.emplace_back(Field{unit, {}, {}, RowSums(unit.delivered)});
        field.serving.PrioConsumers.resize(1);
        for (int L = 1; L <= levels.MaxPrioLevel; ++L) {
            const std::vector<int>& consumers = levels.PrioConsumers[static_cast<std::size_t>(L)];
            if (consumers.empty()) continue;
            field.serving.PrioConsumers.push_back(consumers);
            for (int c : consumers)
                field.served.push_back(static_cast<std::size_t>(year->demand.hours.slot(c)));
        }
        field.serving.MaxPrioLevel = static_cast<int>(field.serving.PrioConsumers.size()) - 1;
        std::ranges::sort(field.served);
        field.served.erase(std::ranges::unique(field.served).begin(), field.served.end());
        unit.PrioConsumers = std::move(levels.PrioConsumers);
    }

    // Hour by hour, each field serves in list order what those before it have not covered in that hour. The
    // demand's aggregates are formed in the hours that some field makes electricity; nothing that a field is
    // handed is an aggregate.
    SolarHourTable& demand = year->demand.hours;
    RowSums demandSums(year->demand);
    std::vector<float> covered(std::as_const(demand).hour(1, 1, 0).size());
    const float area = project.building.Bv_Totalyta;
    for (int month : months) {
        for (int day = 1; day <= SolarCalendar::NrOfDays(month, commonYear); ++day) {
            for (int h : hoursOfDay) {
                bool made = false;
                std::ranges::fill(covered, 0.f);
                for (Field& field : fields) {
                    const float V = field.unit.COLLECTED_Pos(month, day, h) / area;
                    if (!(V > 0)) continue;
                    made = true;
                    SolarHourTable& row = field.unit.delivered.hours;
                    const float left = DistrubHour(
                        field.serving, V,
                        [&](int c) {
                            const float asked = std::as_const(demand)(month, day, h, c);
                            return fields.size() > 1
                                       ? asked - covered[static_cast<std::size_t>(demand.slot(c))]
                                       : asked;
                        },
                        [&](int c) -> float& { return row(month, day, h, c); });
                    row(month, day, h, Export) = left;
                    Summera(row, month, day, h, units);
                    const std::span<const float> given = std::as_const(row).hour(month, day, h);
                    for (std::size_t at : field.served) covered[at] += given[at];
                    field.sums.add(given);
                }
                if (made) Summera(demand, month, day, h, units);
                demandSums.add(std::as_const(demand).hour(month, day, h));
            }
            for (Field& field : fields) field.sums.endDay(month, day);
            demandSums.endDay(month, day);
        }
    }
    for (Field& field : fields) field.sums.endYear();
    demandSums.endYear();
    return year;
}
