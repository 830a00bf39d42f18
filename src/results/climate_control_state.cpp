/*
 * Reads a finished run's per-class tables at one outdoor temperature and turns them into figures
 * for a picture of the air-handling unit and heat pump. The temperature is first held within the
 * day part's range, then bracketed between two neighbouring classes, and nearly every figure is a
 * linear blend of those two. Full scales for the heat pump's bars are found beforehand by walking
 * all classes, and the caller passes them in. The duct drops and the plain air chain are separate
 * queries that need no bracket. Nothing here changes the run.
 */
#include "results/climate_control_state.h"

#include <cmath>

#include "core/rounding.h"
#include "project/project.h"
#include "results/run.h"

namespace {

constexpr float airHeat = 1215.6F;  // J/m³K

// Turns circuit numbers 0 to 2 into consumers; the same numbers index the heat pump's circuits in
// the state, so the order must match there.
constexpr Array<HeatConsumer, Range<0, 2>> circuitConsumers{
    HeatConsumer::Radiators, HeatConsumer::Ventilation, HeatConsumer::HotWater};

/// Heat that a supply unit delivered to a circuit in a class, or the energy bought for it, kW. A unit that
/// the heating system does not have delivers nothing.
float unitPower(const Run& run, DayType d, std::size_t unit, bool bought, int circuit, DayPart p, int c) {
    if (unit >= run.supply.units.size()) return 0;
    const UnitClassResult& result = run.supply.units[unit].classes(d)(c);
    return (bought ? result.bought : result.produced)(p, circuitConsumers(circuit));
}

/// A share of a full scale, 0 where the scale is not above 0.
float shareOf(float value, float full) { return full > 0 ? value / full : 0; }

/// The largest of a quantity over all classes, at least 0.
template <class Quantity>
float largest(const Quantity& quantity) {
    // Starting from 0 means that a quantity without positive values yields a scale of 0, for which
    // shareOf then gives 0 instead of dividing.
    float most = 0;
    for (int c : tempClasses) most = std::max(most, static_cast<float>(quantity(c)));
    return most;
}

/// The supply results of a day type are filled only where it is calculated on its own.
DayType supplyDayType(const Run& run, DayType d) { return run.Pl_DayTypeSplit ? d : DayType::Workday; }

}  // namespace

// Finds the first class whose mean temperature lies above the wanted one and takes the class just
// below it as the lower end.
std::optional<ClassBracket> bracketOf(const Run& run, DayPart part, float temp) {
    const ClassTable& temps = run.statistics.Kv_ClassTemp;
    // Stands when no class is warmer than the temperature, as at the warm end of the range.
    int c = run.statistics.Kl_HighClass(part);
    for (int i : tempClasses)
        if (temps(part, i) > temp) {
            // The comparison is strict, so a temperature equal to a class's own makes that class
            // the lower one, with weight 1.
            c = i - 1;
            break;
        }
    // Both c and c + 1 are read below and by the callers' interpolation, so c + 1 must still be a
    // class.
    if (c <= -100 || c >= 100) return std::nullopt;
    // With 4 °C in the lower class and 5 °C in the upper, 4.25 °C gives weight 0.75 to the lower.
    // Where the upper is not warmer, the lower class counts alone, which also avoids dividing by
    // 0.
    const float upper = temps(part, c + 1), lower = temps(part, c);
    return ClassBracket{c, upper > lower ? (upper - temp) / (upper - lower) : 1.0F};
}

// Finds each circuit's peak over the classes and adds the three peaks. They may come from
// different classes: peaks of 6, 3 and 2 kW give 11 kW even if no single class needs that much.
HeatSupplyMaxima heatSupplyMaxima(const Run& run, DayType dayType) {
    const DayType d = supplyDayType(run, dayType);
    HeatSupplyMaxima maxima;
    for (int circuit = 0; circuit < 3; ++circuit) {
        Array<float, DayPartsAndWhole, Range<-1, 2>> most;
        for (DayPart p : dayParts) {
            // Lies below the powers expected, so that the first class replaces it.
            most(p, 0) = most(p, 1) = most(p, 2) = -999;
            for (int c : tempClasses) {
                const float first = unitPower(run, d, 0, false, circuit, p, c);
                const float second = unitPower(run, d, 1, false, circuit, p, c);
                // The units are added within a class before the maximum is taken. With 5 + 1 kW in
                // one class and 2 + 3 kW in another, selector 0 gets 6, while selectors 1 and 2
                // get 5 and 3.
                most(p, 0) = std::max(most(p, 0), first + second);
                most(p, 1) = std::max(most(p, 1), first);
                most(p, 2) = std::max(most(p, 2), second);
            }
        }
        for (int s = 0; s <= 2; ++s)
            most(DayPart::WholeDay, s) = std::max(most(DayPart::Day, s), most(DayPart::Night, s));
        for (DayPart p : dayPartsAndWhole) {
            // Must follow the whole-day step above, since it reads selectors 1 and 2 for that part
            // too.
            most(p, -1) = std::max(most(p, 1), most(p, 2));
            for (int s = -1; s <= 2; ++s) maxima.maximum(p, s) += most(p, s);
        }
    }
    return maxima;
}

ClimateControlState climateControlState(const Run& run, DayType dayType, DayPart p, float typed,
                                        const HeatSupplyMaxima& maxima) {
    const Project& project = *run.inputs;
    const ClassStatistics& s = run.statistics;
    // The run's own split decides which tables are read; the state still carries the day type that
    // was asked for.
    const DayType d = run.Pl_DayTypeSplit ? dayType : DayType::Workday;
    ClimateControlState state{.dayType = dayType, .part = p, .daySplit = project.Pl_DayTypeSplit()};
    const SystemType system = project.control(d).Bv_Systemval;
    state.noAirTreatment = system == SystemType::ExhaustAir || system == SystemType::NaturalDraught;

    state.highestTemp = s.Kv_ClassTemp(p, s.Kl_HighClass(p));
    state.lowestTemp = s.Kv_ClassTemp(p, s.Kl_LowClass(p));
    state.TempShown = std::min(std::max(typed, state.lowestTemp), state.highestTemp);
    // Cold less warm, so not positive; the numerator below has the same sign and the quotient runs
    // from 0 to 1. With 25 and -20 °C as ends and -5 °C shown, -30 / -45 × 9 gives 6.
    const float range = state.lowestTemp - state.highestTemp;
    // A day part whose classes all have one temperature shows its warm end.
    state.weather =
        range != 0 ? std::clamp(roundToInt((state.TempShown - state.highestTemp) / range * 9), 0, 9) : 0;

    state.bracket = bracketOf(run, p, state.TempShown);
    // The temperature fields are already set here, while the air and heat pump states stay empty.
    if (!state.bracket) return state;
    const int c = state.bracket->lower;
    const float w = state.bracket->weight;
    // Takes any function of a class number, so tables, record members and sums of units are all
    // blended alike.
    const auto interp = [&](const auto& at) { return (1 - w) * at(c + 1) + w * at(c); };

    const DayTypeTables& day = run.day(d);
    const SystemTables& tables = day.system;
    const BalanceTables& balance = day.balance;
    const float area = project.building.Bv_Totalyta;
    const auto inTable = [p](const ClassTable& table) { return [&table, p](int i) { return table(p, i); }; };
    // The returned function refers to locals of this call and must not outlive it.
    const auto onPath = [&](float AirPath::*member) {
        return [&, member](int i) { return balance.Lv_ClassAirTemps(p, i).*member; };
    };
    const auto heatingBattery = [&](int i) { return balance.Lv_ClassPowerRecord(p, i).battery; };
    const auto radiators = [&](int i) {
        return unitPower(run, supplyDayType(run, d), 0, false, 0, p, i) +
               unitPower(run, supplyDayType(run, d), 1, false, 0, p, i);
    };

    AirHandlingState air;
    air.flow = interp(inTable(tables.Lv_ClassAirFlow));
    // The order is that of the stations in AirHandlingState. The unit's outlet and the entry to
    // the room both read InAirTemp_Room and so are equal.
    air.temps = {interp(inTable(s.Kv_ClassTemp)),        interp(onPath(&AirPath::InAirTemp_1)),
                 interp(onPath(&AirPath::InAirTemp_3)),  interp(inTable(tables.InAirTemp_Room)),
                 interp(inTable(tables.InAirTemp_Room)), interp(inTable(tables.Lv_ClassIndoorTemp)),
                 interp(onPath(&AirPath::ReturnTemp_1)), interp(onPath(&AirPath::ReturnTemp_2)),
                 interp(onPath(&AirPath::ReturnTemp_3))};
    air.efficiency = interp(inTable(tables.Lv_HXEffective));
    // W/m² times m² over 1000 gives kW: 12 W/m² on 500 m² is 6 kW. The radiators' figure below is
    // already in kW and is not scaled.
    air.recoveredHeat = interp(inTable(balance.Lv_ClassHXHeatPower)) * area / 1000;
    air.recoveredCooling = interp(inTable(balance.Lv_ClassHXCoolPower)) * area / 1000;
    air.heatingBattery = interp(heatingBattery) * area / 1000;
    air.radiators = interp(radiators);
    air.coolingBattery = interp(inTable(balance.Lv_ClassCoolBattPower)) * area / 1000;
    air.coolingCoil = interp(inTable(balance.Lv_ClassCoolMachPower)) * area / 1000;

    // The full scale is the largest value among the classes of the shown day part. Shares of
    // powers per m² need no area, as it would cancel out.
    air.flowShare = shareOf(air.flow, largest(inTable(tables.Lv_ClassAirFlow)));
    air.efficiencyShare = shareOf(air.efficiency, largest(inTable(tables.Lv_HXEffective)));
    air.heatingBatteryShare = shareOf(interp(heatingBattery), largest(heatingBattery));
    air.radiatorShare = shareOf(air.radiators, largest(radiators));
    air.coolingBatteryShare = shareOf(interp(inTable(balance.Lv_ClassCoolBattPower)),
                                      largest(inTable(balance.Lv_ClassCoolBattPower)));
    air.coolingCoilShare = shareOf(interp(inTable(balance.Lv_ClassCoolMachPower)),
                                   largest(inTable(balance.Lv_ClassCoolMachPower)));
    state.air = air;

    // The heat pump is taken to be the first supply unit, and the second its supplement.
    const DayType sd = supplyDayType(run, d);
    HeatPumpState pump;
    pump.scale = maxima.maximum(p, 0);
    const auto unit = [&](std::size_t index, bool bought, int circuit) {
        return interp([&](int i) { return unitPower(run, sd, index, bought, circuit, p, i); });
    };
    float heat = 0, bought = 0;
    for (int circuit = 0; circuit < 3; ++circuit)
        heat += unit(0, false, circuit), bought += unit(0, true, circuit);
    bought = std::max(bought, 0.0F);
    // No heat gives a factor of 0, while heat without bought energy leaves it empty, as the ratio
    // has no value.
    if (heat <= 0)
        pump.cop = 0;
    else if (bought > 0)
        pump.cop = heat / bought;
    // Tests whether a factor exists, not whether it is above 0. 9 kW of heat for 3 kW bought gives
    // 3 and a bar of 0.6.
    pump.copBar = pump.cop ? std::clamp(*pump.cop / 5, 0.0F, 1.0F) : 0;

    const auto withShares = [&](HeatPumpCircuit& circuit) {
        circuit.freeShare = shareOf(circuit.free, pump.scale);
        circuit.electricityShare = shareOf(circuit.electricity, pump.scale);
        circuit.supplementShare = shareOf(circuit.supplement, pump.scale);
        circuit.totalShare = shareOf(circuit.total, pump.scale);
    };
    for (int k = 0; k < 3; ++k) {
        HeatPumpCircuit& circuit = pump.circuits[k];
        const float delivered = std::max(unit(0, false, k), 0.0F);
        circuit.electricity = std::max(unit(0, true, k), 0.0F);
        // Delivered 8 kW with 2.5 kW bought leaves 5.5 kW free. It is not held at 0, so that free
        // and electricity still add up to the delivered heat.
        circuit.free = delivered - circuit.electricity;
        circuit.supplement = std::max(unit(1, false, k), 0.0F);
        circuit.total = circuit.supplement + circuit.electricity + circuit.free;
        withShares(circuit);
        // Taken from the lower class as it stands, without blending; it stays 0 when the run has
        // no supply units.
        if (!run.supply.units.empty())
            circuit.carrierTemp = run.supply.units[0].classes(sd)(c).HeatCircTemp(circuitConsumers(k));
        pump.sum.free += circuit.free;
        pump.sum.electricity += circuit.electricity;
        pump.sum.supplement += circuit.supplement;
    }
    pump.sum.total = pump.sum.supplement + pump.sum.electricity + pump.sum.free;
    // Needs the finished total, so it comes after the sums.
    withShares(pump.sum);
    if (!run.supply.units.empty()) pump.sum.carrierTemp = run.supply.units[0].classes(sd)(c).BrineTemp;
    state.heatPump = pump;
    return state;
}

std::array<std::optional<float>, 3> supplyDuctDrops(const Run& run, DayType dayType, float flow,
                                                    float outletTemp, float outdoorTemp) {
    const Project& project = *run.inputs;
    const HeatRecoverySettings& recovery = project.control(dayType).recovery;
    const HeatRecoveryValues& values = recovery.Bv_VerkningsgradVariabel;
    std::array<std::optional<float>, 3> drops;
    // With duct transmission switched off, all three drops stay empty, which differs from a drop
    // of 0.
    if (!values.ductTransmission) return drops;
    // The heat that the supply air carries per kelvin, W/K; never 0.
    const float carried = project.building.Bv_Totalyta * flow * airHeat / 1000 + 0.01F;
    // Heat lost through the wall over heat carried per kelvin. 500 m² at 2 l/s·m² carries about
    // 1216 W/K, so 60 W/K with 20 K across the wall cools the air by about 1 K. Surroundings
    // warmer than the air give a negative drop.
    const auto drop = [&](DuctLoss loss, float around) -> std::optional<float> {
        if (!recovery.Bv_VerkningsgradVariUse.duct(loss)) return std::nullopt;
        return (outletTemp - around) * values.ductUA(loss) / carried;
    };
    drops[0] = drop(DuctLoss::SupplyToOutdoor, outdoorTemp);
    drops[1] = drop(DuctLoss::SupplyToGround, project.building.Bv_Base.groundTemp);
    drops[2] = drop(DuctLoss::SupplyToFixedTemp, values.supplyDuctFixedTemp);
    return drops;
}

// Two further points of the chain, the fourth of the supply air and the first of the return, are figured by
// no calculation: they stay empty rather than show 0 °C as though a run had found it.
std::array<std::optional<float>, 11> airChainAt(const Run& run, DayType dayType, DayPart p, int c) {
    // An index outside the tables returns eleven empty values, so no table is read with it.
    if (c < -100 || c > 100) return {};
    const DayTypeTables& day = run.day(dayType);
    const AirPath& path = day.balance.Lv_ClassAirTemps(p, c);
    return {day.system.Lv_ClassAirFlow(p, c),
            path.InAirTemp_1,
            path.InAirTemp_2,
            path.InAirTemp_3,
            std::nullopt,
            day.system.InAirTemp_Room(p, c),
            day.system.Lv_ClassIndoorTemp(p, c),
            std::nullopt,
            path.ReturnTemp_1,
            path.ReturnTemp_2,
            path.ReturnTemp_3};
}
