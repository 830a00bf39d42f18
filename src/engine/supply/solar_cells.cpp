#include "engine/supply/solar_cells.h"

#include <array>
#include <iterator>
#include <limits>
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

/// What each consumer asks in each day part of the year, W/m², in the places of an hour of the hourly tables:
/// every hour of a day part asks the same, so a part is held once.
class DayPartDemand {
public:
    explicit DayPartDemand(std::size_t width)
        : width_(width), values_(Months::size * DaysOfMonth::size * DayParts::size * width) {}
    std::span<float> at(int month, int day, DayPart part) {
        return {values_.data() + offset(month, day, part), width_};
    }
    std::span<const float> at(int month, int day, DayPart part) const {
        return {values_.data() + offset(month, day, part), width_};
    }

private:
    std::size_t offset(int month, int day, DayPart part) const {
        return ((Months::offset(month) * DaysOfMonth::size + DaysOfMonth::offset(day)) * DayParts::size +
                DayParts::offset(part)) *
               width_;
    }
    std::size_t width_;
    std::vector<float> values_;
};

/// The consumers that the demand has, in their places in an hour: the users and the electric heaters.
std::vector<int> demandUsers(const Primärenergi& system) {
    std::vector<int> users;
    for (int consumer = 1; consumer <= RadiatorsOf; ++consumer) users.push_back(consumer);
    for (int k = 1; k <= system.UnitNr(); ++k)
        if (system.units[static_cast<std::size_t>(k - 1)].isElectric())
            for (int base : {RadiatorsOf, VentilationOf, HotWaterOf}) users.push_back(base + k);
    return users;
}

void SetEnergiDemand(DayPartDemand& demand, const SolarCellYear& year, const InternalUser_Class& InternalUser,
                     const Primärenergi& system) {
    const SolarHourTable& layout = year.demand.hours;
    const std::vector<int> users = demandUsers(system);
    std::vector<std::size_t> places;
    for (int consumer : users) places.push_back(static_cast<std::size_t>(layout.slot(consumer)));
    const auto total = static_cast<std::size_t>(layout.slot(Total));
    for (int month : months) {
        const int days = SolarCalendar::NrOfDays(month, year.ThisYear);
        for (int day = 1; day <= days; ++day) {
            SolarHour hour{.weekday = SolarCalendar::Weekday(year.ThisYear, month, day),
                           .summer = SolarCalendar::GetSummervalue(month, day),
                           .month = month,
                           .day = day,
                           .daysInMonth = days};
            for (DayPart part : dayParts) {
                hour.part = part;
                hour.c = roundToInt(2 * year.Temp(part, month, day));
                const std::span<float> values = demand.at(month, day, part);
                float sum = 0;
                for (std::size_t i = 0; i < users.size(); ++i) {
                    values[places[i]] = InternalUser.GetPowerValue(hour, users[i]);
                    sum += values[places[i]];
                }
                values[total] = sum;
            }
        }
    }
}

/// The aggregates 90..96 of an hour, from the places of their parts. Only the electric heaters can hold
/// anything, so only theirs are summed.
class Aggregates {
public:
    Aggregates(const SolarHourTable& layout, const Primärenergi& system)
        : Aggregates(system, [&](int consumer) { return static_cast<std::size_t>(layout.slot(consumer)); }) {}

    /// The same over a row whose values lie where `at(consumer)` says.
    template <class Place>
    Aggregates(const Primärenergi& system, Place at) {
        for (int consumer : {PropertyEquipment, PropertyLighting, PropertyExtra, Fans, WaterCooling,
                             AirCooling, TenantEquipment, TenantLighting, TenantExtra, Export, PropertyBasic,
                             Cooling, Heating, Property, Tenants, OwnUse, AllCollected})
            at_(consumer) = at(consumer);
        for (int k = 1; k <= system.UnitNr(); ++k)
            if (system.units[static_cast<std::size_t>(k - 1)].isElectric())
                heaters_.push_back({{at(RadiatorsOf + k), at(VentilationOf + k), at(HotWaterOf + k)}, 0});
    }

    /// Forms the aggregates of `hour`. A heater whose places all lie at `unset` or beyond holds 0 there,
    /// which adds nothing to the heating, and is passed over.
    void operator()(std::span<float> hour,
                    std::size_t unset = std::numeric_limits<std::size_t>::max()) const {
        const auto v = [&](int consumer) -> float& { return hour[at_(consumer)]; };
        v(PropertyBasic) = v(PropertyEquipment) + v(PropertyLighting) + v(PropertyExtra) + v(Fans);
        v(Cooling) = v(WaterCooling) + v(AirCooling);
        float heating = 0;
        for (const Heater& heater : unset > firstHeater_ ? std::span(heaters_) : std::span<const Heater>()) {
            if (heater.first >= unset) continue;
            const auto& [radiators, ventilation, hotWater] = heater.places;
            heating += hour[radiators] + hour[ventilation] + hour[hotWater];
        }
        v(Heating) = heating;
        v(Property) = v(Cooling) + v(PropertyBasic) + v(Heating);
        v(Tenants) = v(TenantEquipment) + v(TenantLighting) + v(TenantExtra);
        v(OwnUse) = v(Tenants) + v(Property);
        v(AllCollected) = v(OwnUse) + v(Export);
    }

    /// Leaves out the heaters of which no place is in `served`, a row's first places, and marks each that is
    /// left with the first of its places there; the others read 0 from `none`.
    void servingOnly(std::size_t served, std::size_t none) {
        std::erase_if(heaters_, [&](const Heater& heater) {
            return std::ranges::all_of(heater.places, [&](std::size_t at) { return at >= served; });
        });
        for (Heater& heater : heaters_) {
            heater.first = std::ranges::min(heater.places);
            for (std::size_t& at : heater.places)
                if (at >= served) at = none;
        }
        firstHeater_ = heaters_.empty() ? none : std::ranges::min(heaters_, {}, &Heater::first).first;
    }

    std::size_t place(int consumer) const { return at_(consumer); }
    /// The places of the aggregates themselves.
    std::vector<std::size_t> places() const {
        std::vector<std::size_t> places;
        for (int consumer = PropertyBasic; consumer <= AllCollected; ++consumer)
            places.push_back(at_(consumer));
        return places;
    }

private:
    struct Heater {
        std::array<std::size_t, 3> places;  // radiators, ventilation, hot water
        std::size_t first;                  // the lowest of them
    };
    Array<std::size_t, SolarConsumers> at_;
    std::vector<Heater> heaters_;
    std::size_t firstHeater_ = 0;  // the lowest place of any heater
};

/// The day, month and year sums of a row of the hourly tables, formed as its hours are filled in. Only the
/// places in `live`, each named once, can hold anything other than 0; the others' sums stay 0. The live
/// places go in blocks of four, filled up with `padding`, which holds 0 and is summed into nothing.
class RowSums {
public:
    static constexpr std::size_t block = 4;
    static constexpr std::size_t padding = std::numeric_limits<std::size_t>::max();
    /// `places` filled up with padding to whole blocks.
    static void fillUp(std::vector<std::size_t>& places) {
        while (places.size() % block != 0) places.push_back(padding);
    }

    RowSums(SolarRow& row, std::vector<std::size_t> live) : row_(row), live_(std::move(live)) {
        row.DaySum.fill(0);
        row.MonthSum.fill(0);
        row.YearSum.fill(0);
        fillUp(live_);
        std::vector<int> consumerOf(row.hours.width());
        for (int c : solarConsumers)
            if (const int at = row.hours.slot(c); at >= 0) consumerOf[static_cast<std::size_t>(at)] = c;
        for (std::size_t i = 0; i < live_.size(); ++i)
            if (live_[i] != padding) {
                kept_.push_back(i);
                consumers_.push_back(consumerOf[live_[i]]);
            }
        day_.resize(live_.size());
    }

    /// Adds an hour of the day, its values in the order of the live places, but for the blocks from the one
    /// that holds `skipFrom` to the one that starts at `skipTo`. An hour or a place that is left out must
    /// hold 0, which would change no sum, and so must the padding, whose sums are not kept.
    void add(std::span<const float> values, std::size_t skipFrom = 0, std::size_t skipTo = 0) {
        const std::size_t head = (skipFrom + block - 1) / block * block;
        for (std::size_t i = 0; i < head; i += block) addBlock(values, i);
        for (std::size_t i = std::max(head, skipTo); i < live_.size(); i += block) addBlock(values, i);
    }
    void endDay(int month, int d) {
        for (std::size_t k = 0; k < kept_.size(); ++k) {
            row_.DaySum(month, d, consumers_[k]) = day_[kept_[k]];
            row_.MonthSum(month, consumers_[k]) += row_.DaySum(month, d, consumers_[k]);
        }
        std::ranges::fill(day_, 0.0F);
    }
    void endYear() {
        for (int month : months)
            for (int c : consumers_) row_.YearSum(c) += row_.MonthSum(month, c);
    }

private:
    void addBlock(std::span<const float> values, std::size_t i) {
        for (std::size_t k = 0; k < block; ++k) day_[i + k] += values[i + k];
    }

    SolarRow& row_;
    std::vector<std::size_t> live_;  // places, in order, with the padding
    std::vector<std::size_t> kept_;  // the positions in `live_` that are places
    std::vector<int> consumers_;     // of those places
    std::vector<float>
        day_;  // the day's sums, added hour by hour in single precision as the tables hold them
};

/// The hours follow the hourly year's own outdoor temperatures, while the run counts its classes by the
/// outdoor temperature as the building's heaviness damps it: a day of 20 °C asks the cooling of the 20 °C
/// class, of which the damped year has far fewer hours. So each consumer that the temperature drives (the
/// cooling machines, the fans and the electric heaters) is scaled, day part by day part, to what the run
/// gives it over the year, and the cells are never credited with more than the building uses. The Total
/// column follows.
void keepToTheRun(DayPartDemand& demand, const SolarHourTable& layout, const Project& project,
                  const Run& run) {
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
    for (const auto& target : targets) places.push_back(static_cast<std::size_t>(layout.slot(target.first)));
    PerDayPart<int> hoursIn;
    for (int h : hoursOfDay) ++hoursIn(SolarCalendar::HourDayPart(h));
    // Each hour of a day part adds the part's value once: the same additions, hour after hour, to each sum.
    // The sums of eight consumers go on side by side, as none waits for another, in two rows of four that
    // the compiler keeps in registers; the last eight are filled up with sums that are not read.
    constexpr std::size_t together = 4;
    const std::size_t rounded = (places.size() + 2 * together - 1) / (2 * together) * (2 * together);
    std::vector<std::size_t> summed(rounded, places.empty() ? 0 : places.front());
    std::copy(places.begin(), places.end(), summed.begin());
    PerDayPart<std::vector<double>> asked;
    for (DayPart part : dayParts) asked(part).assign(rounded, 0.0);
    for (int month : months)
        for (int day = 1; day <= SolarCalendar::NrOfDays(month, commonYear); ++day)
            for (DayPart part : dayParts) {
                const std::span<const float> values = std::as_const(demand).at(month, day, part);
                std::vector<double>& sums = asked(part);
                for (std::size_t i = 0; i < summed.size(); i += 2 * together) {
                    std::array<double, together> sum, value, sum2, value2;
                    for (std::size_t k = 0; k < together; ++k) {
                        sum[k] = sums[i + k];
                        value[k] = values[summed[i + k]];
                        sum2[k] = sums[i + together + k];
                        value2[k] = values[summed[i + together + k]];
                    }
                    for (int hour = 0; hour < hoursIn(part); ++hour) {
                        for (std::size_t k = 0; k < together; ++k) sum[k] += value[k];
                        for (std::size_t k = 0; k < together; ++k) sum2[k] += value2[k];
                    }
                    for (std::size_t k = 0; k < together; ++k) {
                        sums[i + k] = sum[k];
                        sums[i + together + k] = sum2[k];
                    }
                }
            }
    std::vector<PerDayPart<std::optional<float>>> factors(targets.size());
    for (std::size_t i = 0; i < targets.size(); ++i)
        for (DayPart part : dayParts)
            if (asked(part)[i] > 0)
                factors[i](part) = static_cast<float>(targets[i].second(part) / asked(part)[i]);
    // Every hour of a day part is scaled alike, so the part is scaled once.
    const auto total = static_cast<std::size_t>(layout.slot(Total));
    for (int month : months)
        for (int day = 1; day <= SolarCalendar::NrOfDays(month, commonYear); ++day)
            for (DayPart part : dayParts) {
                const std::span<float> values = demand.at(month, day, part);
                float sum = values[total];
                for (std::size_t i = 0; i < targets.size(); ++i) {
                    if (!factors[i](part)) continue;
                    const float factor = *factors[i](part);
                    float& value = values[places[i]];
                    sum += value * (factor - 1);
                    value *= factor;
                }
                values[total] = sum;
            }
}

}  // namespace

void takeTheHourlyYear(Run& run) {
    if (!run.solarCells) return;
    const bool sold = run.inputs->HeatingSystem.Solceller_Export();
    PerDayPart<double> counted;  // Wh/m²
    for (const SolarCellUnitYear& field : run.solarCells->units) {
        const PerDayPart<double>& made = field.made;
        const PerDayPart<double>& used = field.used;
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
    for (DayPart part : dayPartsAndWhole)
        year[Term::ElTotal].Ene_Add(part, year[Term::SolCellPart].Ene(part));
    for (DayPart part : dayParts) {
        const float estimated = year[Term::SolCellPart].Ene(part);
        const auto followed = static_cast<float>(counted(part));
        for (DayType dayType : run.calculatedDayTypes()) {
            float& energy = run.day(dayType).RunResult[Term::SolCellPart].Ene(part);
            energy = estimated > 0 ? energy * followed / estimated : followed;
        }
        year[Term::SolCellPart].setEne(part, followed);
    }
    for (DayType dayType : run.calculatedDayTypes()) run.day(dayType).RunResult[Term::SolCellPart].SumEne();
    year[Term::SolCellPart].SumEne();
    for (DayPart part : dayPartsAndWhole)
        year[Term::ElTotal].Ene_Sub(part, year[Term::SolCellPart].Ene(part));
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

std::shared_ptr<const SolarCellYear> solarCellYear(const Project& project, const ClimateClass& climate,
                                                   const Run& run, bool withHours) {
    const Primärenergi& system = project.HeatingSystem;
    const auto inUse = [](const PrimärEnergiUnits& unit) { return unit.Use && unit.isSolarCells(); };
    if (!climate.SVEBYFIL || std::ranges::none_of(system.units, inUse)) return nullptr;
    const SVEBY16_ClimateClass& hours = *climate.SVEBYFIL;

    const int units = system.UnitNr();
    auto year = std::make_shared<SolarCellYear>(units, withHours);
    // The demand's weekdays follow the calendar of the year that the climate stands for: the test year 2016
    // and the normal year take 2016's, the test year 2015 and a site of the user's own 2015's.
    const SvebyGeneration generation = project.site.climate.SVEBY16_Generation;
    year->ThisYear = generation == SvebyGeneration::NormalYear || generation == SvebyGeneration::TestYear2016
                         ? 2016
                         : 2015;
    SetOutDoorTemp(*year, hours);
    const SolarHourTable& layout = year->demand.hours;
    const std::size_t width = layout.width();
    DayPartDemand asked(width);
    SetEnergiDemand(asked, *year, InternalUser_Class(project, run), system);
    keepToTheRun(asked, layout, project, run);
    if (withHours)  // the 29th of February of a leap year too, which the fields do not serve
        for (int month : months)
            for (int day = 1; day <= SolarCalendar::NrOfDays(month, year->ThisYear); ++day)
                for (int h : hoursOfDay)
                    std::ranges::copy(std::as_const(asked).at(month, day, SolarCalendar::HourDayPart(h)),
                                      year->demand.hours.hour(month, day, h).begin());

    const Aggregates aggregates(layout, system);
    struct Field {
        SolarCellUnitYear& unit;
        /// The levels that have consumers, in their order, by the consumers' ranks: only those consumers are
        /// handed anything.
        SolarPriorities serving;
        /// The places of the consumers served, level after level; a consumer's rank is its position here.
        std::vector<std::size_t> served;
        std::size_t exportAt;  // in `given`
        /// The hour as the field's sums take it: what each consumer served is given, by rank, then from
        /// `exportAt` the export and the aggregates, then one 0 for what the field does not serve.
        std::vector<float> given;
        RowSums sums;
        Aggregates aggregates;  // over `given`
    };
    const auto fieldCount = static_cast<std::size_t>(std::ranges::count_if(system.units, inUse));
    year->units.reserve(fieldCount);
    std::vector<Field> fields;
    fields.reserve(fieldCount);
    const std::vector<std::size_t> aggregatePlaces = aggregates.places();
    for (int position = 1; position <= system.UnitNr(); ++position) {
        const PrimärEnergiUnits& cells = system.units[static_cast<std::size_t>(position - 1)];
        if (!inUse(cells)) continue;
        SolarCellUnitYear& unit = year->units.emplace_back(units, withHours);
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
                                 : GetEnergy(cells.solar, climate.Latitude, hours, year->ThisYear);
        std::vector<std::size_t> served;
        for (int L = 1; L <= levels.MaxPrioLevel; ++L)
            for (int c : levels.PrioConsumers[static_cast<std::size_t>(L)])
                if (std::ranges::find(served, static_cast<std::size_t>(layout.slot(c))) == served.end())
                    served.push_back(static_cast<std::size_t>(layout.slot(c)));
        const auto rankOf = [&](int consumer) {
            return static_cast<std::size_t>(
                std::ranges::find(served, static_cast<std::size_t>(layout.slot(consumer))) - served.begin());
        };
        SolarPriorities serving;
        serving.PrioConsumers.resize(1);
        for (int L = 1; L <= levels.MaxPrioLevel; ++L) {
            const std::vector<int>& consumers = levels.PrioConsumers[static_cast<std::size_t>(L)];
            if (consumers.empty()) continue;
            std::vector<int>& ranks = serving.PrioConsumers.emplace_back();
            for (int c : consumers) ranks.push_back(static_cast<int>(rankOf(c)));
        }
        serving.MaxPrioLevel = static_cast<int>(serving.PrioConsumers.size()) - 1;
        // The export and the aggregates follow the served consumers in a block of their own, in the order of
        // the sums.
        std::vector<std::size_t> live = served;
        RowSums::fillUp(live);
        const std::size_t count = served.size(), exportAt = live.size();
        const std::size_t none = exportAt + 1 + aggregatePlaces.size();
        Aggregates own(system, [&](int consumer) {
            if (consumer == Export) return exportAt;
            if (consumer >= PropertyBasic && consumer <= AllCollected)
                return exportAt + 1 + static_cast<std::size_t>(consumer - PropertyBasic);
            const std::size_t rank = rankOf(consumer);
            return rank < count ? rank : none;
        });
        own.servingOnly(count, none);
        live.push_back(aggregates.place(Export));
        std::ranges::copy(aggregatePlaces, std::back_inserter(live));
        RowSums::fillUp(live);
        unit.PrioConsumers = std::move(levels.PrioConsumers);
        fields.push_back(Field{unit, std::move(serving), std::move(served), exportAt,
                               std::vector<float>(std::max(none + 1, live.size())),
                               RowSums(unit.delivered, std::move(live)), std::move(own)});
    }

    // Hour by hour, each field serves in list order what those before it have not covered in that hour. The
    // demand's aggregates are formed in the hours that some field makes electricity; nothing that a field is
    // handed is an aggregate.
    std::vector<std::size_t> demandLive;
    for (int consumer : demandUsers(system))
        demandLive.push_back(static_cast<std::size_t>(layout.slot(consumer)));
    demandLive.push_back(static_cast<std::size_t>(layout.slot(Total)));
    // The aggregates come last: in the hours that no field makes anything they hold 0.
    const std::size_t demandAsked = demandLive.size();
    RowSums::fillUp(demandLive);
    const std::size_t demandAggregates = demandLive.size();
    std::ranges::copy(aggregatePlaces, std::back_inserter(demandLive));
    RowSums::fillUp(demandLive);
    const std::size_t demandLiveCount = demandLive.size();
    RowSums demandSums(year->demand, demandLive);
    // The demand of each day part as its sums take it, the aggregates after the rest.
    PerDayPart<std::vector<float>> demandInOrder;
    for (DayPart part : dayParts) demandInOrder(part).resize(demandLiveCount);
    std::vector<float> covered(width);
    // The demand with its aggregates, for the hours of a day part that some field serves: the same in each.
    PerDayPart<std::vector<float>> demandWithAggregates;
    for (DayPart part : dayParts) demandWithAggregates(part).resize(width);
    const std::size_t exported = aggregates.place(Export);
    const float area = project.building.Bv_Totalyta;
    for (int month : months) {
        for (int day = 1; day <= SolarCalendar::NrOfDays(month, commonYear); ++day) {
            PerDayPart<bool> aggregated;
            for (DayPart part : dayParts) {
                const std::span<const float> demand = std::as_const(asked).at(month, day, part);
                for (std::size_t i = 0; i < demandAsked; ++i) demandInOrder(part)[i] = demand[demandLive[i]];
            }
            for (int h : hoursOfDay) {
                const DayPart part = SolarCalendar::HourDayPart(h);
                const std::span<const float> demand = std::as_const(asked).at(month, day, part);
                bool made = false;
                for (Field& field : fields) {
                    const float V = field.unit.COLLECTED_Pos(month, day, h) / area;
                    if (!(V > 0)) continue;
                    made = true;
                    std::vector<float>& given = field.given;
                    const std::vector<std::size_t>& served = field.served;
                    // The levels are served in order until the production runs out: the consumers after the
                    // last one handed anything are given 0, and need not be looked at.
                    int last = -1;
                    const float left = DistrubHour(
                        field.serving, V,
                        [&](int rank) {
                            const std::size_t place = served[static_cast<std::size_t>(rank)];
                            return fields.size() > 1 ? demand[place] - covered[place] : demand[place];
                        },
                        [&](int rank) -> float& {
                            last = std::max(last, rank);
                            return given[static_cast<std::size_t>(rank)];
                        });
                    const auto reached = static_cast<std::size_t>(last + 1);
                    const std::size_t exportAt = field.exportAt;
                    given[exportAt] = left;
                    field.aggregates(given, reached);
                    field.sums.add(given, reached, exportAt);
                    field.unit.made(part) += given[exportAt + 1 + (AllCollected - PropertyBasic)];
                    field.unit.used(part) += given[exportAt + 1 + (OwnUse - PropertyBasic)];
                    if (withHours) {
                        const std::span<float> hour = field.unit.delivered.hours.hour(month, day, h);
                        for (std::size_t rank = 0; rank < served.size(); ++rank)
                            hour[served[rank]] = given[rank];
                        hour[exported] = left;
                        for (std::size_t i = 0; i < aggregatePlaces.size(); ++i)
                            hour[aggregatePlaces[i]] = given[exportAt + 1 + i];
                    }
                    if (&field != &fields.back())
                        for (std::size_t rank = 0; rank < reached; ++rank) {
                            covered[served[rank]] += given[rank];
                            given[rank] = 0;
                        }
                    else
                        std::fill_n(given.begin(), reached, 0.f);
                }
                std::span<const float> demandHour = demand;
                if (made) {
                    std::vector<float>& withAggregates = demandWithAggregates(part);
                    if (!aggregated(part)) {
                        std::ranges::copy(demand, withAggregates.begin());
                        aggregates(withAggregates);
                        for (std::size_t i = 0; i < aggregatePlaces.size(); ++i)
                            demandInOrder(part)[demandAggregates + i] = withAggregates[aggregatePlaces[i]];
                        aggregated(part) = true;
                    }
                    demandHour = withAggregates;
                    std::ranges::fill(covered, 0.f);
                    demandSums.add(demandInOrder(part));
                } else {
                    demandSums.add(demandInOrder(part), demandAggregates, demandLiveCount);
                }
                if (withHours) std::ranges::copy(demandHour, year->demand.hours.hour(month, day, h).begin());
            }
            for (Field& field : fields) field.sums.endDay(month, day);
            demandSums.endDay(month, day);
        }
    }
    for (Field& field : fields) field.sums.endYear();
    demandSums.endYear();
    return year;
}
