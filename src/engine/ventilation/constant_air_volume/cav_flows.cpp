/*
 * Chooses the air flow of a constant-flow system and finds the room temperature it leads to, per
 * outdoor class of half a degree. One group of functions reads the building record, the other the
 * values copied from the run; both solve the same steady heat balance. GetCavFlow picks the flow
 * and asks Active whether forced night cooling runs, and the minimum flow, the extreme
 * temperatures and CalcAirFlowDiffDuringDay build on its answer. Active looks at the class below
 * the one asked about and may lower the start temperature kept in the model, so even a question
 * about a flow can change shared state.
 */
#include <algorithm>
#include <cmath>

#include "core/arithmetic.h"
#include "core/rounding.h"
#include "core/texts.h"
#include "engine/ventilation/constant_air_volume/cav_model.h"
#include "engine/ventilation/leakage.h"
#include "platform/error.h"

namespace cav {

namespace {

constexpr double airHeatCapacity = 1215.6;  // J/(m³·K)

/// W/K of an air flow in l/s per m² over `area`.
double airConductance(double flow, double area) { return flow * airHeatCapacity / 1000 * area; }

/// Leakage formula shared by the record and the run: air change × volume, rising with √ΔT.
double leakage(double fix, double variab, double volume, double indoor, double outdoor) {
    // The fixed air change per hour grows with the root of the temperature difference. With fix
    // 0.1, variab 10 and 25 K the factor is 10 × 5 / 100 + 1 = 1.5, so 0.15 changes per hour; in
    // 1000 m³ that is 150 m³/h, or about 50.7 W/K.
    const double f = (variab * std::sqrt(std::abs(indoor - outdoor)) / 100 + 1) * fix;
    return volume * f / 3600 * airHeatCapacity;
}

// Classes are half degrees: 3.2 °C gives 6.4 and so class 6, which stands for 3.0 °C. Nothing is
// clamped here, so temperatures beyond ±50 °C give an index outside −100 to 100.
int classOf(float temp) { return roundToInt(static_cast<double>(temp) * 2); }

// Sort 0 holds the low flow as a percentage of the design flow, so 40 with a design flow of 2
// l/s·m² gives 0.8. Any other sort is read as a flow of its own, which is why callers ask
// hasLowFlow first.
float lowFlow(const RunValues& run) {
    if (run.Bv_FlowSort == 0) return run.Bv_MinFlow(0) * run.Bv_SupplyAirFlow_Dim / 100;
    return run.Bv_MinFlow(1);
}
bool hasLowFlow(const RunValues& run) { return run.Bv_FlowSort == 0 || run.Bv_FlowSort == 1; }

void requireArea(const RunValues& run) {
    // The negated comparison also rejects a floor area that is not a number, before anything is
    // divided by it.
    if (!(run.Bv_Totalyta > 0)) throw Error(Strings(449) + "\n" + Strings(31560));  // … no floor area
}

}  // namespace

// Without an outdoor temperature the class's own, c / 2, is used. The result in W/K is both stored
// in the record's table, where GetTempWithThisFlow reads it, and returned.
float AirLeakage_Calc(Building& b, DayPart part, int c, float indoorTemp, std::optional<float> outdoorTemp) {
    const double outdoor = outdoorTemp ? *outdoorTemp : c / 2.0;
    const float value = static_cast<float>(
        leakage(b.AirLeakageConst_Fix, b.AirLeakageConst_Variab, b.AirVolume, indoorTemp, outdoor));
    b.AirLeakage(part, c) = value;
    return value;
}

// Fills all 201 classes for a room at the day's set temperature, which must therefore be set
// first. The night takes a copy of the day's value.
void AirLeakage_CalcAll(Building& b) {
    for (int c = -100; c <= 100; ++c) {
        b.AirLeakage(DayPart::Day, c) =
            static_cast<float>(leakage(b.AirLeakageConst_Fix, b.AirLeakageConst_Variab, b.AirVolume,
                                       b.LimitTemp_Set(DayPart::Day), c / 2.0));
        b.AirLeakage(DayPart::Night, c) = b.AirLeakage(DayPart::Day, c);
    }
}

void AirLeakage_Clear(Building& b) {
    for (int c = -100; c <= 100; ++c) b.AirLeakage(DayPart::Day, c) = b.AirLeakage(DayPart::Night, c) = 0;
}

// Tells whether forced night cooling runs at this outdoor temperature. It must be enabled, the
// class temperature must lie strictly between the two outdoor limits, and the chosen start
// condition must hold.
bool Active(Model& model, float outdoorTemp) {
    ForcedNightCool& fnc = model.b.FNC;
    if (fnc.Enabled == 0) return false;
    const int i = classOf(outdoorTemp);
    const float outdoor = model.run.Kv_ClassTemp(DayPart::Day, i);
    if (!(fnc.OutdoorTempLimitMin < outdoor && outdoor < fnc.OutdoorTempLimitMax)) return false;
    // The class below tells whether the building asked for cooling on its way up to this temperature. The
    // lowest class has none below it and answers for itself, so that −50 °C outdoors does not fail the year.
    const int below = i == -100 ? i : i - 1;
    const float balanceDay = model.run.BalanceTemp(DayPart::Day, below);
    const float balanceNight = model.run.BalanceTemp(DayPart::Night, below);
    // The warmer of day and night decides in conditions 3 to 5, so one warm part is enough to
    // start the cooling. Condition 4 also accepts a room exactly at the limit; the other two need
    // it above.
    const float indoor = LargerOf(model.b.IndoorTempAverage(DayPart::Day, below),
                                  model.b.IndoorTempAverage(DayPart::Night, below));
    bool holds = true;
    switch (fnc.IndoorTempStartSet) {
        case 1: holds = outdoorTemp > balanceDay; break;
        case 2: holds = outdoorTemp > balanceNight; break;
        case 3: holds = indoor > model.b.LimitTemp_Min(DayPart::Day); break;
        case 4: holds = indoor >= model.b.LimitTemp_Set(DayPart::Day); break;
        case 5: holds = indoor > fnc.IndoorTempStart; break;
        default: return true;  // the outdoor limits alone
    }
    // Keeps the lowest outdoor temperature at which a start condition has held. The default case
    // returns earlier and leaves it untouched.
    if (holds && fnc.Starttemp > outdoorTemp) fnc.Starttemp = outdoorTemp;
    return holds;
}

bool PreActive(Model& model, float outdoorTemp) { return Active(model, outdoorTemp); }

// Returns no value for a part other than day or night, or when the low flow applies but its sort
// is neither 0 nor 1. The schedule factor scales the design flow alone, never the low, hygiene or
// night-cooling flow.
std::optional<float> GetCavFlow(Model& model, DayPart part, float outdoorTemp, bool schedule) {
    const RunValues& run = model.run;
    const auto designFlow = [&](DayPart p) {
        return schedule ? run.Bv_FanScheduleFactor(p) * run.Bv_SupplyAirFlow_Dim : run.Bv_SupplyAirFlow_Dim;
    };
    const auto low = [&]() -> std::optional<float> {
        if (!hasLowFlow(run)) return std::nullopt;
        return lowFlow(run);
    };
    if (part == DayPart::Day) {
        const int i = classOf(outdoorTemp);
        // By day the low flow needs two-speed operation, no restriction to nights, and a class
        // temperature strictly below the break point; at the break point itself the design flow
        // runs.
        const bool lowApplies = run.Bv_NightOnlyLowFlow == 0 && run.Bl_TwoFlow == 1 &&
                                run.Kv_ClassTemp(DayPart::Day, i) < run.Bv_DFlowBreak;
        return lowApplies ? low() : designFlow(DayPart::Day);
    }
    if (part != DayPart::Night) return std::nullopt;
    std::optional<float> flow;
    // A low flow reserved for nights applies at every outdoor temperature, without a look at the
    // break point.
    if (run.Bv_NightOnlyLowFlow == 1 && run.Bl_TwoFlow == 1) {
        flow = low();
    } else {
        const int i = classOf(outdoorTemp);
        if (run.Bl_TwoFlow == 1 && run.Kv_ClassTemp(DayPart::Night, i) < run.Bv_DFlowBreak)
            flow = low();
        else
            flow = designFlow(DayPart::Night);
    }
    // The order of these two steps matters: a stopped night fan leaves the hygiene flow, but
    // active night cooling then overrides that with the full design flow.
    if (run.Bv_NightFan == 0) flow = run.Bv_HygienFlow(DayPart::Night);
    if (Active(model, outdoorTemp)) flow = run.Bv_SupplyAirFlow_Dim;
    return flow;
}

std::optional<float> GetMAXFlow(Model& model, DayPart part, float outdoorTemp, bool schedule) {
    return GetCavFlow(model, part, outdoorTemp, schedule);
}

// A missing flow counts as zero. GetCavFlow answers with the design flow while night cooling is
// active; where the night fan is otherwise off and the low-temperature action is 0, the minimum
// goes back to the hygiene flow.
float GetMinFlow(Model& model, DayPart part, float outdoorTemp) {
    float flow = GetCavFlow(model, part, outdoorTemp, false).value_or(0);
    const bool lowAction = model.run.Bv_ForcedNightCool_Lowtempaction == 0;
    const bool noNightFan = model.run.Bv_NightFan == 0;
    // Active may lower the start temperature as it answers, so folding this call into the
    // condition below could skip that update.
    const bool active = Active(model, outdoorTemp);  // asked whatever the other two say
    if (lowAction && noNightFan && active) flow = model.run.Bv_HygienFlow(part);
    return flow;
}

// Steady balance of the record: each neighbouring temperature is weighted by its conductance, and
// the gains are added. With 100 W/K of supply air at 18 °C, 100 W/K towards 0 °C and 2000 W of
// gains the room settles at (1800 + 2000) / 200 = 19 °C.
float GetTempWithThisFlow(const Building& b, DayPart part, int c, float airFlow, float inairTemp) {
    const double outdoor = c / 2.0;
    const double g = airConductance(airFlow, b.TotalArea);
    const double l = b.AirLeakage(part, c);
    const double n = g + l + b.SumUvalueSheild + b.SumUvalueGround;
    if (std::abs(n) < 0.0001) return 0;
    double load = 0;  // all six kinds of gain warm the room
    // Not every kind is a real heat source: when the model comes from a run, kinds 2 and 3 carry
    // corrections for leakage and ground, which may be negative.
    for (int type = 1; type <= 6; ++type) load += b.LoadCurv(type, part, c);
    return static_cast<float>((inairTemp * g + outdoor * l + outdoor * b.SumUvalueSheild +
                               b.GroundTemp * b.SumUvalueGround + load * b.TotalArea) /
                              n);
}

// Conductance of the leakage in W/K. Natural airing, if present, replaces the leakage formula
// entirely rather than adding to it.
float LeakageLossFactor(const RunValues& run, DayPart part, float indoor, float outdoor) {
    if (run.airing) {
        const double changes = airingAirChanges(*run.airing, part, static_cast<double>(indoor) - outdoor);
        return static_cast<float>(std::abs(changes * run.Bv_VOLYM / 3600 * airHeatCapacity));
    }
    return static_cast<float>(
        std::abs(leakage(run.Bv_Leaking, run.Bv_Leakfakt, run.Bv_VOLYM, indoor, outdoor)));
}

// Solves the balance the other way round: the flow in l/s·m² that holds the room at `temp`. If
// 12156 W must be removed with air 5 K colder, that is 2431.2 W/K or 2 m³/s, which over 1000 m²
// makes 2 l/s·m². The result is not limited to what the fans can deliver.
float GetFlowOfTemp(const Model& model, DayPart part, int c, float temp, float inairTemp, float outdoorTemp) {
    const RunValues& run = model.run;
    requireArea(run);
    const double classTemp = c / 2.0;
    const double l = LeakageLossFactor(run, part, temp, static_cast<float>(classTemp));
    const double ue = run.Bv_UAEnvelope;
    const double ug = run.Bv_UAGround;
    const double tg = run.Lv_GroundSideTemp(part, c);
    const double q = run.Bv_Totalyta * static_cast<double>(run.Lv_ClassGains(part, c));
    const double n = l + ue + ug;
    const double passive = std::abs(n) < 0.0001 ? 1 : (outdoorTemp * l + ue * classTemp + ug * tg + q) / n;
    // A room that would settle at the supply temperature by itself is not moved by any flow, so
    // none is asked for.
    if (std::abs(passive - inairTemp) < 0.0001) return 0;
    const double removed = q - (temp - tg) * ug - ue * (temp - classTemp) - (temp - outdoorTemp) * l;
    const double difference = static_cast<double>(temp) - inairTemp;
    // Air at the wanted room temperature carries no heat away, so a fixed conductance replaces a
    // division by almost zero.
    const double conductance = std::abs(difference) < 0.0001 ? 1000 : removed / difference;
    return static_cast<float>(1000 * (conductance / airHeatCapacity) / run.Bv_Totalyta);
}

// Needs the flows, supply temperatures, limits, leakage and loads of class `c` already in the
// record. Day comes first, then night with its own floor.
void indoortemp(Model& model, int c) {
    Building& b = model.b;
    using enum DayPart;
    // The balance temperatures of a part with its full and its minimum flow.
    const auto balances = [&](DayPart part, float& full, float& minimum, float& inair, float& withMax,
                              float& withMin) {
        full = b.FullFlow(part);
        minimum = b.MinFlow(part);
        inair = b.InairTemp(part, c);
        withMax = GetTempWithThisFlow(b, part, c, full, inair);
        withMin = GetTempWithThisFlow(b, part, c, minimum, inair);
    };
    try {
        b.LowestTempDay = b.LimitTemp_Min(Day);
        balances(Day, b.FullFlowDay, b.MinFlowDay, b.InAirTempDay, b.IndoorTempWithMaxCoolDay,
                 b.IndoorTempWithMinCoolDay);
        // Full cooling may not take the room below its lowest allowed temperature: if full flow
        // would give 17 °C and the limit is 20 °C, the room stays at 20 °C.
        b.StaticTempDay = LargerOf(b.IndoorTempWithMaxCoolDay, b.LowestTempDay);
        const bool forced = Active(model, c / 2.0f);
        // The same answer is recorded for the class and selects the night's floor, so the table
        // and the temperatures agree.
        model.tables.forcedNightCooling(c) = forced ? 1 : 0;
        b.LowestTempNight = forced ? b.FNC.IndoorTempMin : b.LimitTemp_Min(Night);
        balances(Night, b.FullFlowNight, b.MinFlowNight, b.InAirTempNight, b.IndoorTempWithMaxCoolNight,
                 b.IndoorTempWithMinCoolNight);
        b.StaticTempNight = LargerOf(b.IndoorTempWithMaxCoolNight, b.LowestTempNight);
        // Equal static temperatures mean no swing between day and night, so they are the averages
        // too. Otherwise the averages are left as they were.
        if (b.StaticTempDay == b.StaticTempNight) {
            b.AverageTempDay = b.StaticTempDay;
            b.AverageTempNight = b.StaticTempNight;
        }
    } catch (const std::exception& fault) {
        throw Error(Strings(449) + "\n" + QString::fromUtf8(fault.what()));  // Indoor temperature not found
    }
}

// Balance temperatures with the run's tables.

namespace {

double balance(const Model& model, DayPart part, int c, float flow, float inairTemp, float outdoorTemp,
               bool hotWater) {
    const RunValues& run = model.run;
    const double classTemp = c / 2.0;
    const double g = airConductance(flow, run.Bv_Totalyta);
    // Leakage depends on the room temperature being sought; taking it at the set temperature keeps
    // the balance solvable in one step.
    const double l = LeakageLossFactor(run, part, run.Lv_BörTemp, static_cast<float>(classTemp));
    const double ue = run.Bv_UAEnvelope;
    const double ug = run.Bv_UAGround;
    // The pipes act as one more conductance, towards the hot-water temperature. DD_IndoorTemp
    // leaves them out and DD_IndoorTemp2011 counts them.
    const double w = hotWater ? run.HeatToHouse(part, c) : 0.0;
    const double n = g + l + ue + ug + w;
    if (std::abs(n) < 0.0001) return 1;
    return (inairTemp * g + outdoorTemp * l + classTemp * ue + ug * run.Lv_GroundSideTemp(part, c) +
            run.HotWatertemp * w + run.Bv_Totalyta * static_cast<double>(run.Lv_ClassGains(part, c))) /
           n;
}

}  // namespace

float DD_IndoorTemp(const Model& model, DayPart part, int c, float flow, float inairTemp, float outdoorTemp) {
    return static_cast<float>(balance(model, part, c, flow, inairTemp, outdoorTemp, false));
}

float DD_IndoorTemp2011(const Model& model, DayPart part, int c, float flow, float inairTemp,
                        float outdoorTemp) {
    return static_cast<float>(balance(model, part, c, flow, inairTemp, outdoorTemp, true));
}

float Df_GetRealLowestTemp(Model& model, DayPart part, int c, float outdoorTemp) {
    // Asked for without the schedule, because the fan share is applied below and would otherwise
    // count twice. Forced night cooling ignores the share.
    const float full = GetMAXFlow(model, part, c / 2.0f, false).value_or(0);
    const bool forced = part == DayPart::Night && Active(model, c / 2.0f);
    const float flow = forced ? full : full * model.run.Bv_FanScheduleFactor(part);
    return DD_IndoorTemp(model, part, c, flow, model.run.InAirTemp_Room(part, c), outdoorTemp);
}

float Df_GetPassivTemp(Model& model, DayPart part, int c, float minTemp, float outdoorTemp) {
    const float flow = GetMinFlow(model, part, c / 2.0f);
    const float temp = DD_IndoorTemp(model, part, c, flow, model.run.InAirTemp_Room(part, c), outdoorTemp);
    return temp < minTemp ? minTemp : temp;
}

// Returns how much of the flow the part needs on average, from 0 to 1, and records a flow for the
// class in the tables. The case depends on where the set temperature lies in relation to the
// room's swing; `reach` is the hours until the limit is met.
float CalcAirFlowDiffDuringDay(Model& model, DayPart part, int c, float setTemp, bool controlled,
                               float outdoorTemp) {
    const RunValues& run = model.run;
    const double hours = hoursPerDay(part);
    // The floor of −9999 switches off the lower limit, so the passive temperature comes back as
    // computed.
    const float passive = Df_GetPassivTemp(model, part, c, -9999, outdoorTemp);
    const float lowest = Df_GetRealLowestTemp(model, part, c, outdoorTemp);
    const double minFlow = GetMinFlow(model, part, c / 2.0f);
    const double maxFlow = static_cast<double>(run.Bv_FanScheduleFactor(part)) * run.Bv_SupplyAirFlow_Dim;
    if (!(maxFlow > 0)) throw Error(Strings(449) + "\n" + Strings(31561));  // … no design flow
    const float inair = run.InAirTemp_Room(part, c);
    const float room = run.Lv_ClassIndoorTemp(part, c);
    const double reach = model.tables.Lv_LimitReachTime(part, c);
    const float tMax = model.b.IndoorTempMax(c);
    const float tMin = model.b.IndoorTempMin(c);
    const float hi = LargerOf(tMax, tMin);
    const float lo = SmallerOf(tMax, tMin);
    const auto flowFor = [&](float temp) -> double {
        return GetFlowOfTemp(model, part, c, temp, inair, outdoorTemp);
    };
    // Without control the fan runs at full flow until the limit is reached and at minimum
    // afterwards: 4 of 12 hours at 2 and the rest at 0.5 l/s·m² average 1.
    const auto uncontrolledMean = [&] { return (maxFlow * reach + minFlow * (hours - reach)) / hours; };
    double share = 0;
    double recorded = 0;
    // The room does not get as warm as the set temperature, so the minimum flow is enough
    // throughout.
    if ((passive < setTemp && tMax == tMin) || hi < setTemp) {
        share = minFlow / maxFlow;
        recorded = controlled ? flowFor(room) : minFlow;
    } else if (room == setTemp) {
        if (controlled) {
            recorded = flowFor(setTemp);
            share = recorded / maxFlow;
        } else {
            recorded = uncontrolledMean();
            share = recorded / run.Bv_SupplyAirFlow_Dim;
        }
    } else if (lo > setTemp) {
        if (controlled) {
            // Even the coldest point of the swing stays above the set temperature, so a controlled
            // system runs at full flow all the time.
            share = 1;
            recorded = flowFor(room);
        } else {
            recorded = uncontrolledMean();
            share = recorded / run.Bv_SupplyAirFlow_Dim;
        }
    } else {
        // The set temperature lies within the swing, so the part splits in two at `reach`. A
        // controlled system in a room that is too warm, with 3 of 12 hours at 2 and then 1 l/s·m²,
        // averages 1.25, a share of 0.625.
        const double atSet = flowFor(setTemp);
        double mean = 0;
        if (setTemp > room) {
            mean = controlled ? (reach * minFlow + (hours - reach) * atSet) / hours
                              : (reach * minFlow + (hours - reach) * maxFlow) / hours;
            recorded = controlled ? flowFor(room) : maxFlow;
        } else {
            mean = controlled ? (reach * maxFlow + (hours - reach) * atSet) / hours
                              : (reach * maxFlow + (hours - reach) * minFlow) / hours;
            recorded = controlled ? flowFor(room) : minFlow;
        }
        // If full flow cannot bring the room down to the set temperature, the average of the two
        // phases does not apply and full flow is needed throughout.
        share = lowest <= setTemp ? mean / maxFlow : 1;
    }
    model.tables.Lv_ClassAirFlow(part, c) = static_cast<float>(recorded);
    return static_cast<float>(std::clamp(share, 0.0, 1.0));
}

}  // namespace cav
