/*
 * Works out how a year's hot water spreads over seasons, day types and day parts, and which flow,
 * tank and design power go with it. Calc settles the seasons' shares first, then the distribution
 * factors, the heat, the table by temperature class, the flows and last the design power, each
 * step reading what earlier ones left. Values to be put back into the model are returned in the
 * detail, and CalcAndUpdate writes them in and calculates again. In index triples 0 is the whole,
 * 1 is winter, working days or day, and 2 is summer, weekend or night.
 */
#include "project/loads/hot_water/hot_water_detail.h"

#include <cmath>

#include "core/arithmetic.h"
#include "core/interpolation.h"
#include "core/number_format.h"
#include "core/rounding.h"
#include "core/texts.h"
#include "project/envelope/building.h"
#include "project/loads/hot_water/hot_water_numbers.h"

namespace {

constexpr double waterHeat = 4.181;                   // kJ/l·K
// About 697 kW. From there up the factor of the last step is 0 or negative, so AccumulatorPower
// and AccumulatorPowerBlend hand such powers back unchanged.
constexpr double accumulatorLimit = 4.2538 / 0.0061;  // kW, where the last step's divisor reaches 0
constexpr float unset = HotWater_Class::notSet;

/// The hours of the day part and of the night part, as shares of the day.
constexpr float dayShareOfTime = 10.0f / 24;
constexpr float nightShareOfTime = 14.0f / 24;

// Below the classes nothing has been counted yet, and above them everything has. Callers may
// therefore step one class past either end.
float cumulative(const HotWaterSite& site, int c) {
    if (c < TempClasses::first) return 0;
    if (c > TempClasses::last) return 100;
    return site.cumulativePercent(c);
}

float percent(const HotWaterSite& site, int c) {
    return c < TempClasses::first || c > TempClasses::last ? 0 : site.classPercent(c);
}

// A share of 0.25 gives 4. One of practically nothing gives a million instead of a division by
// zero.
float inverse(float part) { return part <= 0.0001f ? 1000000 : 1 / part; }

float energyShare(float percentage) { return percentage / 100; }

/// Accumulator steps (a, b): a power is divided or multiplied by a − b·P.
struct Step {
    double a, b;
};
constexpr Step stepA{2.1225, 0.003}, stepB{2.1225, 0.0061}, stepC{4.2538, 0.0061};

// Mode 0 divides, any other mode multiplies. With stepA, 100 kW has the factor 2.1225 − 0.3 =
// 1.8225 and becomes 54.9 kW or 182.25 kW. The factor is taken at the power handed in, so each
// step of a chain has its own.
double apply(double power, Step step, int mode) {
    const double factor = step.a - step.b * power;
    return mode == 0 ? power / factor : power * factor;
}

}  // namespace

// Probable flow in l/s for a number of flats, on straight lines between the table's points: 15
// flats lie midway between 0.31 and 0.4 and give 0.355. The intervals are open at their lower end,
// so 0 or less matches none of them and ends at the large value on the last line.
double Flow(float n) {
    static constexpr std::array<float, 15> units{0,  5,  10, 20,  30,  40,  50, 60,
                                                 70, 80, 90, 100, 110, 170, 230};
    static constexpr std::array<float, 15> flows{0.19f, 0.25f, 0.31f, 0.4f,  0.48f, 0.55f, 0.61f, 0.67f,
                                                 0.73f, 0.78f, 0.84f, 0.89f, 0.94f, 1.25f, 1.5f};
    for (std::size_t i = 1; i < units.size(); ++i)
        if (n > units[i - 1] && n <= units[i])
            return static_cast<float>(((n - units[i - 1]) * flows[i] + (units[i] - n) * flows[i - 1]) /
                                      (units[i] - units[i - 1]));
    // Beyond the table the slope of its last interval goes on: 290 flats give 1.5 + 60 · 0.25 / 60
    // = 1.75 l/s.
    if (n > 230) return static_cast<float>(1.5f + (n - 230) * (1.5f - 1.25f) / (230 - 170));
    return 1e10;
}

TapBasis SelTappStällen(float floorArea, const BuildingUse& use) {
    TapBasis basis;
    if (use.kind == BuildingKind::Dwelling) {
        basis.ApartmentCount = use.apartments;
        if (basis.ApartmentCount != 0) {
            basis.AreaPerApartment = floorArea / basis.ApartmentCount;
        } else {
            // Without a number of flats each is taken to be 60 m², so 600 m² count as 10 flats.
            basis.AreaPerApartment = 60;
            basis.ApartmentCount = floorArea / 60;
        }
        basis.ProbableFlow = static_cast<float>(Flow(basis.ApartmentCount));
        basis.TappingText = Strings(31173).arg(formatNumber(basis.ApartmentCount, u"0"));  // %1 flats
    } else {
        // One tap per 100 m², and three taps draw like one flat: 900 m² have 9 taps and the flow
        // of 3 flats, 0.226 l/s.
        basis.TappingPoints = floorArea / 100;
        basis.ProbableFlow = static_cast<float>(Flow(basis.TappingPoints / 3));
        basis.TappingText = Strings(31174).arg(formatNumber(basis.TappingPoints, u"0"));  // %1 taps
    }
    return basis;
}

double AccumulatorPower(double power, int mode, int type) {
    // Must come before the steps, whose factors would otherwise reach zero or turn negative.
    if (power >= accumulatorLimit) return power;
    switch (type) {
        case 1: return apply(power, stepA, mode);
        case 2: return apply(apply(power, stepA, mode), mode == 0 ? stepA : stepB, mode);
        case 3: return apply(apply(apply(power, stepA, mode), stepB, mode), stepC, mode);
        default: return 0;
    }
}

double AccumulatorPowerBlend(double power, double hours) {
    if (static_cast<float>(power) >= accumulatorLimit) return power;
    // The accumulator's divisor holds for its share of the day, and the rest of the day takes the
    // power in full. For 100 kW and 12 hours this is (0.5 / 3.6438 + 0.5) · 100 = 63.7 kW.
    return (hours / 24 / (4.2538 - 0.0061 * power) + (1 - hours / 24)) * power;
}

void GetSommerPart(HotWater_Class& model, const HotWaterSite& site) {
    if (model.SommerTemp == unset || model.WinterTemp == unset) {
        // Without both limits the year is halved.
        model.SommerPart = model.WinterPart = 0.5f;
        return;
    }
    // The classes reach from -50 to 50 °C: a limit beyond them is set to the nearest one inside.
    model.SommerTemp = std::clamp(model.SommerTemp, -49.0f, 49.0f);
    model.WinterTemp = std::clamp(model.WinterTemp, -49.0f, 49.0f);
    const float summer = model.SommerTemp, winter = model.WinterTemp;

    // Classes are half a degree wide, so twice the temperature is a class number and d the part of
    // a class left over. At 12.25 °C, a is 24 and d is 0.5, and half of class 25 is taken off as
    // well. Truncation goes towards zero, so below zero d is negative and part of class a is added
    // back.
    const int a = static_cast<int>(std::trunc(2 * summer));
    const float d = 2 * summer - static_cast<float>(a);
    model.SommerTempAndel = 1 - cumulative(site, a) / 100;
    if (d < 0) model.SommerTempAndel -= d * percent(site, a) / 100;
    if (d > 0) model.SommerTempAndel -= d * percent(site, a + 1) / 100;

    const int e = static_cast<int>(std::trunc(2 * winter));
    const float h = 2 * winter - static_cast<float>(e);
    model.WinterTempAndel = cumulative(site, e) / 100;
    if (h < 0) model.WinterTempAndel += h * percent(site, e + 1) / 100;
    if (h > 0) model.WinterTempAndel += h * percent(site, e) / 100;

    // The time between the limits is shared equally. With 0.3 above the summer limit and 0.5 below
    // the winter limit, 0.2 lies between, and the seasons get 0.4 and 0.6.
    model.BetweenTempAndel = 1 - model.SommerTempAndel - model.WinterTempAndel;
    model.SommerPart = model.SommerTempAndel + model.BetweenTempAndel / 2;
    model.WinterPart = model.BetweenTempAndel / 2 + model.WinterTempAndel;
    model.SommerPartInv = inverse(model.SommerPart);
    model.WinterPartInv = inverse(model.WinterPart);
}

void GetDistrub(HotWater_Class& model, HotWaterDetail& detail) {
    // The first index is the year, the week or the day; the second is its first or second part.
    auto& time = detail.TimeShares;
    time(1, 1) = model.WinterPart;
    time(1, 2) = model.SommerPart;
    time(2, 1) = 5.0f / 7;
    time(2, 2) = 2.0f / 7;
    time(3, 1) = dayShareOfTime;
    time(3, 2) = nightShareOfTime;

    // The shares are held in percent, as the dialog shows them.
    if (model.PartNightTimeAuto) model.PartNightTime = HotWater_Class::equalNightShare;
    // Automatic shares are written into the model itself, and before the factors below read them.
    if (model.PartWeekendTimeAuto) model.PartWeekendTime = HotWater_Class::equalWeekendShare;
    if (model.PartSummerTimeAuto) model.PartSummerTime = model.SommerPart * 100;

    // The model holds the shares of summer, weekend and night, so index 2 takes the share as it is
    // and index 1 the remainder.
    const auto part = [](float share, int index) { return index == 0 ? 1 : index == 1 ? 1 - share : share; };
    const float summer = energyShare(model.PartSummerTime), weekend = energyShare(model.PartWeekendTime),
                night = energyShare(model.PartNightTime);

    detail.MaxDistrubFactors.fill(0);
    detail.MaxDistrubFactorsC.fill(0);
    detail.MaxDistrubFactorsShow.fill(0);
    for (int y = 0; y <= 2; ++y)
        for (int w = 0; w <= 2; ++w)
            for (int d = 0; d <= 2; ++d) {
                // With 40 % in summer, 30 % at weekends and 20 % at night, winter working days by
                // day take 0.6 · 0.7 · 0.8 = 0.336 of the year's use.
                const float share = part(summer, y) * part(weekend, w) * part(night, d);
                detail.GetDistrubFactors(y, w, d) = share;
                float T = 1, F = 1;
                if (y > 0) {
                    const float season = time(1, y);
                    if (season > 0.0001f) {
                        T = 2 * season;
                    } else {
                        // A season with practically no time would be divided by nearly 0. F = 0
                        // makes its factor 0 instead, and the F == 1 tests below leave that zero
                        // in place.
                        T = 1;
                        F = 0;
                    }
                }
                if (w == 0) {
                    if (F == 1) F = 0.5f;
                } else {
                    T *= time(2, w);
                }
                if (d == 0) {
                    if (F == 1) F = 0.5f;
                } else {
                    T *= time(3, d);
                }
                // For a single season, day type and day part, this is the share of the use over
                // the share of the time, and even use gives 1. If winter takes 60 % of the use in
                // half the year, with week and day even, the factor is 1.2.
                const float partOf = share / T * F * 2;
                detail.GetPartOfFactors(y, w, d) = partOf;
                detail.GetDistrubFactorsC(y, w, d) = partOf * share / 2;
                detail.GetDistrubFactorsShow(y, w, d) = share * 100;

                // Four groups, each with its own maximum: season alone, season with day part,
                // season with day type, and all three. Cells for the whole year belong to none of
                // them.
                const std::array<bool, 4> groups{y > 0 && w == 0 && d == 0, y * d > 0 && w == 0,
                                                 y * w > 0 && d == 0, y * w * d > 0};
                for (int g = 1; g <= 4; ++g) {
                    if (!groups[g - 1]) continue;
                    detail.MaxDistrubFactors(g) = std::max(detail.MaxDistrubFactors(g), share);
                    detail.MaxDistrubFactorsC(g) = std::max(detail.MaxDistrubFactorsC(g), partOf * share / 2);
                    detail.MaxDistrubFactorsShow(g) = std::max(detail.MaxDistrubFactorsShow(g), share * 100);
                }
            }
}

float SeasonFactor(const HotWaterDetail& detail, float temp, float winterLimit, float summerLimit, int week,
                   int day) {
    const float winter = detail.GetPartOfFactors(1, week, day),
                summer = detail.GetPartOfFactors(2, week, day);
    if (temp <= winterLimit) return winter;
    if (temp >= summerLimit) return summer;
    // Reached only when the temperature lies strictly between the limits, so the divisor is above
    // 0 even if the limits were given crossed. With limits 5 and 15 °C, 8 °C counts 0.7 as winter
    // and 0.3 as summer.
    const float f = (summerLimit - temp) / (summerLimit - winterLimit);
    return (1 - f) * summer + f * winter;
}

namespace {

/// The consumption as water and heat. A volume takes its heat from the rise; an energy its volume.
void GetConsume(HotWater_Class& model, HotWaterDetail& detail, float floorArea) {
    // kWh a year of the accumulator's standing loss
    const float standing = detail.StandingLoss * 8.76f;
    // From kJ per litre to kWh per m³: a rise of 45 K takes 188.1 kJ/l, or 52.3 kWh/m³.
    const float kwhPerCubicMetre = detail.HeatPerLitre / 3.6f;
    switch (model.ConsumeSort) {
        case ConsumptionUnit::CubicMetres:
        case ConsumptionUnit::CubicMetresOfAllWater:
            // Where the figure covers all water, a third of it is taken as hot.
            detail.YearWater =
                model.ConsumeSort == ConsumptionUnit::CubicMetres ? model.Consume : model.Consume / 3;
            detail.YearHeat = detail.YearWater * kwhPerCubicMetre;
            detail.HotWaterEnergy = detail.YearHeat + standing;
            detail.showLossIncluded = false;
            break;
        case ConsumptionUnit::KwhPerSquareMetre:
        case ConsumptionUnit::Kwh:
        case ConsumptionUnit::Mwh:
            detail.YearHeat = model.ConsumeSort == ConsumptionUnit::KwhPerSquareMetre
                                  ? floorArea * model.Consume
                              : model.ConsumeSort == ConsumptionUnit::Kwh ? model.Consume
                                                                          : model.Consume * 1000;
            if (model.HeatBalance_inc) {
                // The comparison has to come before the subtraction, which changes the value
                // compared.
                detail.lossesAboveUse = standing > detail.YearHeat;
                detail.YearHeat -= standing;
                detail.HotWaterEnergy = detail.YearHeat;
            } else {
                detail.HotWaterEnergy = detail.YearHeat + standing;
            }
            // Without a rise in temperature no volume can be told from the energy, and the water
            // is set to 0.
            detail.YearWater = kwhPerCubicMetre > 0 ? detail.YearHeat / kwhPerCubicMetre : 0;
            detail.showLossIncluded = true;
            break;
    }
    // This corresponds in total for hot water to %1 kWh/m²·year of heat
    detail.DescriptionOfConsume =
        Strings(31172).arg(formatNumber(divideOr(detail.YearHeat, floorArea), u"0"));
}

/// What the accumulator's tank and the draw-off say of the design power (the tank block).
void tankBlock(const HotWater_Class& model, HotWaterDetail& detail, float MaxFlowLs, int MaxFlowSeconds,
               float DayFlow) {
    // Litres drawn during the peak: 0.2 l/s for 600 s are 120 l, which at a rise of 50 K need 25
    // 086 kJ.
    const double PeriodVolume = MaxFlowSeconds * double{MaxFlowLs};
    const double PeriodHeat = (model.HotWatertemp - detail.MeanColdTemp) * PeriodVolume * waterHeat;
    const double PeriodTime = divideOr(PeriodVolume, double{MaxFlowLs});
    // The heat may be supplied over the peak itself and the time in which the tank empties at the
    // same flow. With 300 l and 0.2 l/s that is 1500 + 600 = 2100 s, so 25 086 kJ take 11.9 kW.
    const double RefillTime = divideOr(double{model.Volume}, double{MaxFlowLs}) + PeriodTime;
    double power = RefillTime <= 0.0001 ? 1e20 : PeriodHeat / RefillTime;
    power = std::max(power, double{detail.LowestPower}) + (model.HotWatertemp - 20) * model.UA / 1000;
    detail.DimPowerCalc = static_cast<float>(power);

    // The accumulator lasts %1 hours at the mean flow and %2 hours at the maximum flow
    detail.ShowAckTime = Strings(31168).arg(formatNumber(detail.TankHoursMean, u"0.0"),
                                            formatNumber(detail.TankHoursMax, u"0.0"));
    // Only when the peak leaves some of the day's water over is there a minimum flow to tell of. A
    // time longer than a year is not shown.
    if (PeriodVolume < DayFlow) {
        if (detail.TankHoursMin <= 8760)  // and %1 hours at the minimum flow (%2)
            detail.ShowAckTime +=
                Strings(31169).arg(formatNumber(detail.TankHoursMin, u"0.0"), WaterFlow(detail.MinFlow * 60));
        detail.durationWarning = false;
    }
    // The design power of the accumulator heater is %1
    if (model.DimEffektAuto) {
        detail.ShowDimPw = Strings(31167).arg(ShowPower(detail.DimPowerCalc));
        // The power goes back as the number shown, with one decimal, so the field and the text
        // agree.
        detail.dimPower = shownNumber(formatNumber(detail.DimPowerCalc, u"0.0"));
    } else {
        detail.ShowDimPw = Strings(31167).arg(ShowPower(model.DimEffekt));
    }
    detail.durationGroup = true;
}

void classTable(const HotWater_Class& model, const HotWaterSite& site, HotWaterDetail& detail,
                float floorArea) {
    double sum = 0;
    for (int c : tempClasses)
        for (int w = 1; w <= 2; ++w)
            for (int d = 1; d <= 2; ++d) {
                const float f =
                    SeasonFactor(detail, classTemperature(c), model.WinterTemp, model.SommerTemp, w, d);
                detail.AveragePower(w, d, c) = f * detail.Annly_AveragePower;
                // The site gives a class's hours by day part; the week's share, 5/7 or 2/7,
                // divides them between the day types.
                detail.RunTime(w, d, c) = detail.TimeShares(2, w) * site.runHours(static_cast<DayPart>(d), c);
                sum += double{detail.AveragePower(w, d, c)} * detail.RunTime(w, d, c);
            }
    if (sum > 0) {
        // The season factors are interpolated by temperature, so the table's energy need not equal
        // the year's. If the year gives 50 kWh/m² and the table sums to 40 000 Wh/m², every power
        // is raised by 1.25.
        const double scale = detail.YearHeat / floorArea / sum * 1000;
        for (int c : tempClasses)
            for (int w = 1; w <= 2; ++w)
                for (int d = 1; d <= 2; ++d)
                    detail.AveragePower(w, d, c) = static_cast<float>(detail.AveragePower(w, d, c) * scale);
    }
    // The wholes are means over the time, so that power times hours still gives the energy.
    for (int c : tempClasses) {
        auto& power = detail.AveragePower;
        auto& hours = detail.RunTime;
        // These rows for the whole week must be filled before the next loop, which reads them at w
        // = 0. A class without hours gets its power from five working days to two weekend days
        // instead.
        for (int d = 1; d <= 2; ++d) {
            hours(0, d, c) = site.runHours(static_cast<DayPart>(d), c);
            power(0, d, c) = static_cast<float>(
                divideOr(double{power(1, d, c)} * hours(1, d, c) + double{power(2, d, c)} * hours(2, d, c),
                         double{hours(0, d, c)}, (power(1, d, c) * 5 + power(2, d, c) * 2) / 7.0));
        }
        for (int w = 0; w <= 2; ++w) {
            hours(w, 0, c) = w == 0 ? site.runHours(DayPart::WholeDay, c)
                                    : site.runHours(DayPart::WholeDay, c) * detail.TimeShares(2, w);
            // The whole day is weighted by hours in the same way; without hours, the day part's 10
            // and the night part's 14 of 24 hours serve as weights.
            const double energy =
                double{power(w, 1, c)} * hours(w, 1, c) + double{power(w, 2, c)} * hours(w, 2, c);
            power(w, 0, c) = static_cast<float>(
                divideOr(energy, double{hours(w, 1, c)} + hours(w, 2, c),
                         power(w, 1, c) * dayShareOfTime + power(w, 2, c) * nightShareOfTime));
        }
    }
}

}  // namespace

// The model is changed on the way: limits are clamped, automatic shares filled in, and a vanishing
// tank volume set to 0. Flow, power and volume are only proposed in the detail. The floor area is
// used as a divisor, so it must not be 0.
HotWaterDetail Calc(HotWater_Class& model, const HotWaterSite& site, float floorArea,
                    const BuildingUse& use) {
    HotWaterDetail detail;
    GetSommerPart(model, site);
    GetDistrub(model, detail);
    detail.taps = SelTappStällen(floorArea, use);

    // 1. An automatic design flow follows from the taps, whether the power is typed or not.
    if (model.MaxFlowAuto)
        detail.maxFlow = use.kind == BuildingKind::Dwelling
                             ? shownNumber(formatNumber(detail.taps.ProbableFlow * 60, u"0.0"))
                             : 10.0f;
    // In l/min. The automatic flow is used at once, before it has been written into the model.
    const float maxFlow = detail.maxFlow.value_or(model.MaxFlow);

    // 2. Heat to the building
    detail.MeanColdTemp = (model.ColdWaterTempWinter + model.ColdWaterTempSummer) / 2;
    detail.TempRise = model.HotWatertemp - detail.MeanColdTemp;
    detail.HeatBalanceRes = Strings(31160);  // The hot water adds no heat to the building zone.
    if (detail.TempRise > 0.01f) {
        detail.HeatPerLitre = static_cast<float>(detail.TempRise * waterHeat);
        const float UaToBuilding = model.HeatBalance_i + (model.UA_Int ? model.UA : 0);
        if (UaToBuilding > 0.01f) {
            detail.HeatToBuilding = UaToBuilding * detail.TempRise / 1000;
            // The hot water gives %1 of heat to the building.
            detail.HeatBalanceRes = Strings(31161).arg(ShowPower(detail.HeatToBuilding));
        }
    }

    // 3. The year's water and heat
    if (model.Volume < 1e-7f) model.Volume = model.UA = 0;
    // In W, against surroundings of 20 °C. It has to follow the line that clears UA, so that
    // without a tank there is no loss. A UA of 2 W/K at 60 °C loses 80 W, which GetConsume counts
    // as 700.8 kWh a year.
    detail.StandingLoss = model.UA * (model.HotWatertemp - 20);
    GetConsume(model, detail, floorArea);
    for (int y = 0; y <= 2; ++y)
        for (int w = 0; w <= 2; ++w)
            for (int d = 0; d <= 2; ++d)
                detail.DistrubPower(y, w, d) =
                    detail.GetDistrubFactors(y, w, d) * detail.YearHeat / floorArea;
    for (int g = 1; g <= 4; ++g)
        detail.MaxDistrubPower(g) = detail.MaxDistrubFactors(g) * detail.YearHeat / floorArea;
    detail.Annly_Power = detail.YearHeat;
    // From kWh/m² a year to W/m²: 43.8 gives 5. classTable builds its powers on this value, so it
    // is set first.
    detail.Annly_AveragePower = detail.YearHeat / floorArea / 8.76f;
    classTable(model, site, detail, floorArea);

    // 4. The lowest power: the mean of the heaviest season and day type, and the standing loss.
    const float mean = detail.YearHeat / 8760;
    // Share of the use over share of the time, 1 when even. A mean of 2 kW with a season at 1.2
    // and a day type at 1.1 gives a peak of 2.64 kW.
    const auto relative = [](float share, float time) { return static_cast<float>(divideOr(share, time)); };
    const float summer = energyShare(model.PartSummerTime), weekend = energyShare(model.PartWeekendTime);
    const std::array seasons{relative(1 - summer, detail.TimeShares(1, 1)),
                             relative(summer, detail.TimeShares(1, 2))};
    const std::array weeks{relative(1 - weekend, detail.TimeShares(2, 1)),
                           relative(weekend, detail.TimeShares(2, 2))};
    float peak = 0;
    for (float week : weeks)
        for (float season : seasons) peak = std::max(peak, mean * season * week);
    detail.LowestPower = peak + (model.HotWatertemp - 20) * model.UA / 1000;

    // 5. Flows and the tank's times
    float MaxFlowLs = maxFlow / 60;
    detail.MaxFlowPower = MaxFlowLs * detail.HeatPerLitre + (model.HotWatertemp - 20) * model.UA / 1000;
    const int MaxFlowSeconds = model.DurationOfMaxflow * 60;
    // From m³ a year to litres an hour: 876 m³ give 100 l/h.
    const float MeanFlowLh = detail.YearWater / 8.76f;
    const float MeanFlowLs = MeanFlowLh / 3600;
    // (%1 m³/year) the mean flow over the year is %2 l/h or %3
    detail.ShowAverageFlow = Strings(31162).arg(formatNumber(detail.YearWater, u"0"),
                                                formatNumber(MeanFlowLh, u"0.0"), WaterFlow(MeanFlowLs * 60));
    const float DayFlow = MeanFlowLh * 24;  // litres
    const float PeakVolume = static_cast<float>(MaxFlowSeconds) * MaxFlowLs;
    // What the peak leaves of the day's water, spread over the rest of the day. From 2400 l with a
    // peak of 120 l in 600 s, 2280 l remain for 85 800 s, or 0.027 l/s. A peak that takes the
    // whole day's water leaves 0.
    detail.MinFlow = PeakVolume >= DayFlow ? 0 : (DayFlow - PeakVolume) / (86400.0f - MaxFlowSeconds);
    // The time in which the lowest power delivers the peak's heat: 600 s at 40 kW take 3000 s at 8
    // kW.
    const float RecoverySeconds = std::abs(detail.LowestPower) > 0.0001f
                                      ? MaxFlowSeconds * detail.MaxFlowPower / detail.LowestPower
                                      : 0;
    // Without a flow the tank is given a time of about 27 778 hours, which is above the year's
    // 8760, so tankBlock leaves it out of the text.
    const auto tankSeconds = [&](float flow) { return flow > 0 ? model.Volume / flow : 100000000.0f; };
    detail.TankHoursMean = tankSeconds(MeanFlowLs) / 3600;
    detail.TankHoursMax = tankSeconds(MaxFlowLs) / 3600;
    detail.TankHoursMin = tankSeconds(detail.MinFlow) / 3600;

    // 6. The design power that the tank allows
    if (MaxFlowSeconds < 0.01f || MaxFlowSeconds > tankSeconds(MeanFlowLs) || RecoverySeconds <= 0) {
        // The tank gives no relief here, so the full power of the peak flow is needed.
        detail.DimPowerCalc = detail.MaxFlowPower;
    } else if (MaxFlowSeconds > tankSeconds(MaxFlowLs)) {
        const float PeakHeat = static_cast<float>(detail.TempRise * PeakVolume * waterHeat);
        const float TankHeat = static_cast<float>(detail.TempRise * model.Volume * waterHeat);
        // The peak outlasts the tank, so the power is weighted between the two by heat. A 60 l
        // tank against a peak of 120 l covers half, and 40 and 8 kW give 24 kW.
        detail.DimPowerCalc =
            ((PeakHeat - TankHeat) * detail.MaxFlowPower + TankHeat * detail.LowestPower) / PeakHeat;
    } else if (model.Volume < PeakVolume) {
        detail.DimPowerCalc = detail.MaxFlowPower;
    } else {
        // The tank's temperature once the peak has been replaced by cold water: 300 l at 60 °C
        // less 120 l at 10 °C leave 40 °C. Reheating that within 3000 s takes 20 · 300 · 4.181 /
        // 3000 = 8.4 kW, besides the loss.
        const float TankMixTemp =
            ((model.Volume - PeakVolume) * model.HotWatertemp + PeakVolume * detail.MeanColdTemp) /
            model.Volume;
        detail.DimPowerCalc = static_cast<float>(
            (model.HotWatertemp - TankMixTemp) * model.Volume * waterHeat / RecoverySeconds +
            (model.HotWatertemp - detail.MeanColdTemp) * model.UA / 1000);
    }

    // 7. The dimensioning type
    detail.LowestPowerCaption =
        Strings(31163).arg(ShowPower(detail.LowestPower));  // The lowest possible power is %1
    // Both branches replace the DimPowerCalc of step 6, with the tank block's value or the full
    // power of the peak flow.
    const auto tankOrNot = [&](bool simple) {
        if (model.Volume != 0) {
            // Keeps a flow above 0 for the tank block, which divides by it.
            if (simple && MaxFlowLs < 0.001f) MaxFlowLs = 0.001f;
            // Without an accumulator tank the design power would have to be %1
            detail.DurationOfMaxflowConsequence = Strings(31164).arg(ShowPower(detail.MaxFlowPower));
            tankBlock(model, detail, MaxFlowLs, MaxFlowSeconds, DayFlow);
        } else {
            detail.DurationOfMaxflowConsequence =
                Strings(31165).arg(ShowPower(detail.MaxFlowPower));  // Design power %1
            detail.ShowAckTime = Strings(31166);                     // No accumulation
            detail.durationGroup = false;
            detail.DimPowerCalc = detail.MaxFlowPower;
            detail.ShowDimPw = Strings(31167).arg(ShowPower(detail.DimPowerCalc));
            if (model.DimEffektAuto) detail.dimPower = shownNumber(formatNumber(detail.DimPowerCalc, u"0.0"));
        }
    };
    // From l/min to kW: 12 l/min at a rise of 50 K need 12 · 50 · 4.181 / 60 = 41.8 kW. The tank's
    // standing loss is not in it, unlike in MaxFlowPower.
    const float directPower = static_cast<float>(maxFlow * detail.TempRise * waterHeat / 60);
    // The way back from power to flow in l/min, rounded as it is shown: 41.8 kW at 50 K give 12
    // l/min again.
    const auto flowOfPower = [&](double power) {
        return shownNumber(FormatSignificantDecimals(
            shownNumber(FlowC(divideOr(power, double{detail.TempRise}) / waterHeat * 60)), 3));
    };
    if (model.DetaledInputs) {
        // Types 0 to 3 work out the power from the flow if it is automatic, and otherwise the flow
        // from the typed power. Type 4 uses the tank block, and type 5 turns the question round
        // and finds the volume that a given power needs.
        const int type = model.Ackumlatorberäkning;
        if (type == 0) {
            if (model.DimEffektAuto) {
                detail.showDimPower = false;
                detail.dimPower = shownNumber(PowerC(directPower));
            } else {
                detail.DimPowerCalc = model.DimEffekt;
                detail.maxFlow = flowOfPower(model.DimEffekt);
            }
        } else if (type >= 1 && type <= 3) {
            if (model.DimEffektAuto) {
                detail.showDimPower = false;
                detail.dimPower = shownNumber(FormatSignificantDecimals(
                    shownNumber(PowerC(AccumulatorPower(directPower, 0, type))), 3));
            } else {
                detail.DimPowerCalc = model.DimEffekt;
                // Mode 1 turns the heater's power into the direct power that the flow corresponds
                // to, where the automatic case goes the other way with mode 0.
                detail.maxFlow = flowOfPower(AccumulatorPower(model.DimEffekt, 1, type));
            }
        } else if (type == 4) {
            tankOrNot(false);
            detail.ackGroup = true;
            detail.showDimPower = !model.DimEffektAuto;
        } else if (type == 5) {
            detail.showDimPowerAuto = false;
            detail.dimPowerAutoForced = true;
            // The standing loss is taken off first, as that part of the power does not heat the
            // water drawn.
            const float power = model.DimEffekt - (model.HotWatertemp - 20) * model.UA / 1000;
            detail.DimPowerCalc = power;
            const double PeriodVolume = MaxFlowSeconds * double{MaxFlowLs};
            const double PeriodHeat = (model.HotWatertemp - detail.MeanColdTemp) * PeriodVolume * waterHeat;
            const double PeriodTime = power <= 0.0001f ? 1e20 : PeriodHeat / power;
            // The tank block's relation solved for the volume. 25 086 kJ at 10 kW take 2508.6 s,
            // which at 0.2 l/s is 502 l; the 120 l of the peak come off and leave 382 l. A volume
            // below 0 becomes 0.
            const double NeededVolume = PeriodTime * MaxFlowLs;
            detail.volume = shownNumber(formatNumber(std::max(NeededVolume - PeriodVolume, 0.0), u"0"));
            detail.showVolume = false;
            detail.durationGroup = detail.ackGroup = true;
        }
    } else {
        tankOrNot(true);
        if (model.MaxFlowAuto) {
            detail.showDurationConsequence = true;
            detail.MaxFlowConsequence =
                Strings(31170).arg(detail.taps.TappingText);  // Based on the building having %1
        }
        detail.showDimPower = !model.DimEffektAuto;
    }

    // 8. How long the heater runs
    if (std::abs(detail.DimPowerCalc) > 0.00001f)
        detail.HeaterMinutes = detail.HotWaterEnergy / 8760 / detail.DimPowerCalc * 60;
    // The water heater runs %1 minutes an hour on average
    detail.ShowResult = Strings(31171).arg(formatNumber(detail.HeaterMinutes, u"0.0"));
    return detail;
}

// Feeds the proposed flow, power and volume back into the model, since each of them can alter the
// others in the next calculation. It stops when a round changes nothing, and after four rounds at
// the latest.
HotWaterDetail CalcAndUpdate(HotWater_Class& model, const HotWaterSite& site, float floorArea,
                             const BuildingUse& use) {
    HotWaterDetail detail;
    for (int round = 0; round < 4; ++round) {
        detail = Calc(model, site, floorArea, use);
        // Copied after Calc, which changes the model too, so the comparison below sees only what
        // is written back here.
        const HotWater_Class before = model;
        if (detail.maxFlow) model.MaxFlow = *detail.maxFlow;
        if (detail.dimPower) model.DimEffekt = *detail.dimPower;
        if (detail.volume) model.Volume = *detail.volume;
        if (detail.dimPowerAutoForced) model.DimEffektAuto = true;
        if (model == before) break;
    }
    return detail;
}
