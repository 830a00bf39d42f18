/*
 * Turns the detailed model into yearly and monthly powers and energies per m², for day and night
 * in each temperature class. Losses come first, since they may add to the year's water volume; the
 * volume gives seasonal powers, these the tap use of each class, and the sums of use and losses
 * the results. In Lv_HotWaterClassPower layer 0 is the use, 1 the loss to the heated zone, 2 the
 * loss to the unheated surroundings and 3 their sum. Results go into the model's q and Qm as well
 * as into the returned preset, whose complete flag is set only at the very end.
 */
#include "project/loads/hot_water/hot_water_preset.h"

#include <algorithm>
#include <cmath>

#include "core/interpolation.h"
#include "core/rounding.h"

// Needs a floorArea above zero, by which powers and losses are divided. On an early return q and
// Qm keep the values they had, so a caller should look at complete before using them.
HotWaterPreset PreSet(HotWater_Class& model, const HotWaterRunTables& tables, float floorArea) {
    HotWaterPreset result;
    if (model.Menu == 0) return result;
    // The automatic shares are written back into the model, so they also replace whatever stood
    // there.
    if (model.PartSummerTimeAuto) model.PartSummerTime = 50;
    if (model.PartNightTimeAuto) model.PartNightTime = 14.0f / 24 * 100;

    // About 1.16 kWh per m³ and K: warming 100 m³ by 50 K takes some 5800 kWh.
    constexpr float WaterHeatFactor = static_cast<float>(4177.43 / 3.6 / 1000);
    // Cold water that is warmer than the tap temperature counts as no rise, not as a gain.
    const float riseWinter = std::max(model.HotWatertemp - model.ColdWaterTempWinter, 0.0f);
    const float riseSummer = std::max(model.HotWatertemp - model.ColdWaterTempSummer, 0.0f);
    const float MeanTempRise =
        ((100 - model.PartSummerTime) * riseSummer + model.PartSummerTime * riseWinter) / 100;
    // The accumulator's coefficient goes to one side only, chosen by UA_Int; counting it in both
    // would double its loss.
    const float inside = model.HeatBalance_i + (model.UA_Int ? model.UA : 0);
    const float outside = model.HeatBalance_o + (model.UA_Int ? 0 : model.UA);

    auto& T = result.Lv_HotWaterClassPower;
    const auto hours = [&](DayPart part, int c) { return tables.Kv_ClassRunHours(part, c); };
    using enum DayPart;
    for (int c : tempClasses) {
        for (DayPart part : dayParts) {
            // W/m², and no heat is taken back from warmer surroundings: (55 - 20) K × 10 W/K over
            // 200 m² is 1.75 W/m².
            T(1, part, c) = std::max(
                (model.HotWatertemp - tables.Lv_ClassIndoorTemp(part, c)) * inside / floorArea, 0.0f);
            T(2, part, c) =
                std::max((model.HotWatertemp - tables.Kv_ClassTemp(part, c)) * outside / floorArea, 0.0f);
            // The loss energies count their places from 0, one below the layer they come from:
            // layer 1 goes to place 0, layer 2 to place 1.
            result.Lv_HotWaterLossEnergy(0, part) += T(1, part, c) * hours(part, c);
            result.Lv_HotWaterLossEnergy(1, part) += T(2, part, c) * hours(part, c);
        }
        // As powers, day and night do not add up: the whole day takes the higher of the two. The
        // energies below are summed instead.
        T(1, WholeDay, c) = std::max(T(1, Day, c), T(1, Night, c));
        T(2, WholeDay, c) = std::max(T(2, Day, c), T(2, Night, c));
    }
    for (int place = 0; place <= 1; ++place)
        result.Lv_HotWaterLossEnergy(place, WholeDay) =
            result.Lv_HotWaterLossEnergy(place, Day) + result.Lv_HotWaterLossEnergy(place, Night);
    result.Lv_HotWaterLossTotal =
        result.Lv_HotWaterLossEnergy(0, WholeDay) + result.Lv_HotWaterLossEnergy(1, WholeDay);
    // The losses are Wh/m²; as a volume they are the water that the whole building's heat would warm.
    const float lossKwh = result.Lv_HotWaterLossTotal * floorArea / 1000;
    const float LossVolume = static_cast<float>(divideOr(lossKwh, MeanTempRise * WaterHeatFactor));

    float YearVolume = 0;
    // Brings every unit to m³ a year. Volumes always get the losses on top; energies only when
    // HeatBalance_inc says that they are not included yet.
    switch (model.ConsumeSort) {
        case ConsumptionUnit::CubicMetres: YearVolume = LossVolume + model.Consume; break;
        case ConsumptionUnit::KwhPerSquareMetre:
        case ConsumptionUnit::Kwh:
        case ConsumptionUnit::Mwh: {
            // In kWh for the whole building: 20 kWh/m² on 150 m² is 3000 kWh.
            float energy = model.ConsumeSort == ConsumptionUnit::KwhPerSquareMetre ? model.Consume * floorArea
                           : model.ConsumeSort == ConsumptionUnit::Kwh             ? model.Consume
                                                                                   : model.Consume * 1000;
            // Without a temperature rise no volume corresponds to an energy, and the divisions
            // below would fail.
            if (MeanTempRise == 0) {
                YearVolume = 0;
            } else if (!model.HeatBalance_inc) {
                energy += lossKwh;
                YearVolume = energy / MeanTempRise / WaterHeatFactor;
            } else {
                YearVolume = energy < 0 ? 0 : energy / MeanTempRise / WaterHeatFactor;
            }
            break;
        }
        // Counts 0.3 of all water as hot: 200 m³ gives 60 m³ before the losses.
        case ConsumptionUnit::CubicMetresOfAllWater: YearVolume = model.Consume * 0.3f + LossVolume; break;
        default: result.problem = "Cant reqognite Hotwatertype"; return result;
    }

    const float WinterTempEnergy =
        (model.HotWatertemp - model.ColdWaterTempWinter) * WaterHeatFactor * YearVolume;
    const float SummerTempEnergy =
        (model.HotWatertemp - model.ColdWaterTempSummer) * WaterHeatFactor * YearVolume;
    // Dividing kWh a year by 8.76 gives the mean power in W over 8760 hours: 8760 kWh is 1000 W.
    float WinterPower = WinterTempEnergy * model.PartSummerTime / 100 / 8.76f / floorArea;
    float SummerPower = (100 - model.PartSummerTime) * SummerTempEnergy / 100 / 8.76f / floorArea;
    // Keeps the comparison below from dividing by a sum near zero.
    if (std::abs(SummerPower + WinterPower) < 0.01f) WinterPower = SummerPower = 1;

    // The day and the night part take their shares of the day's use.
    const float DayFactor = 24 * (1 - model.PartNightTime / 100),
                NightFactor = 24 * model.PartNightTime / 100;
    // To be called once layer 0 of the class is final, since layer 3 is added up from it. The
    // whole-day figure here is the sum of the two parts, not the higher one.
    const auto sums = [&](int c) {
        T(3, Day, c) = T(1, Day, c) + T(0, Day, c) + T(2, Day, c);
        T(3, Night, c) = T(1, Night, c) + T(0, Night, c) + T(2, Night, c);
        T(3, WholeDay, c) = T(3, Night, c) + T(3, Day, c);
    };
    float DayEnergy = 0, NightEnergy = 0;
    // Powers that differ by less than 1 % of their sum, such as 10 and 10.1, are treated as an
    // even use, the same in each class.
    if (std::abs(SummerPower - WinterPower) / std::abs(SummerPower + WinterPower) < 0.01f) {
        for (int c : tempClasses) {
            T(0, Day, c) = T(0, Night, c) = T(0, WholeDay, c) = WinterPower;
            sums(c);
        }
        // A part of the day with no share of the use gets no power: with all of it at night the
        // day's is 0. Otherwise it is the design power, from kW to W/m².
        model.q(HotWaterFigure::DayPower) =
            model.PartNightTime < 100 ? model.DimEffekt / floorArea * 1000 : 0;
        model.q(HotWaterFigure::NightPower) =
            model.PartNightTime > 0 ? model.DimEffekt / floorArea * 1000 : 0;
        DayEnergy = WinterTempEnergy * model.PartSummerTime / 100 / 8.76f / floorArea * DayFactor;
        NightEnergy = WinterTempEnergy * model.PartSummerTime / 100 / 8.76f / floorArea * NightFactor;
    } else {
        double ShapeSum = 0;
        for (int c : tempClasses) {
            // Dividing by the part's length, 10 or 14 hours, turns its share of the use into a
            // level of power. At the automatic night share of 58.3 % the factors are 10 and 14, so
            // both parts keep the interpolated power.
            T(0, Day, c) = static_cast<float>(InterpolClamped(tables.Kv_FikPartOfYear(Day, c), 20, 70,
                                                              WinterPower, SummerPower)) *
                           DayFactor / 10;
            T(0, Night, c) = static_cast<float>(InterpolClamped(tables.Kv_FikPartOfYear(Night, c), 20, 70,
                                                                WinterPower, SummerPower)) *
                             NightFactor / 14;
            ShapeSum += double{T(0, Day, c)} * hours(Day, c) + double{T(0, Night, c)} * hours(Night, c);
        }
        // With no use in hours that count there is nothing to scale, and ShapeSum is the divisor
        // of the next step.
        if (ShapeSum <= 0) return result;
        const float ShapeScale =
            static_cast<float>((WinterTempEnergy + SummerTempEnergy) / 2 / ShapeSum * 1000 * 100);
        float DayMaxPower = 0, NightMaxPower = 0, DayHours = 0, NightHours = 0;
        for (int c : tempClasses) {
            // One factor for all classes keeps the proportions between them. It has to come before
            // sums, because the losses in layers 1 and 2 are final already and must not be scaled.
            T(0, Day, c) *= ShapeScale;
            T(0, Night, c) *= ShapeScale;
            T(0, WholeDay, c) = T(0, Night, c) + T(0, Day, c);
            sums(c);
            // A class without running hours still gets its layers, but must not set the peak.
            if (hours(Day, c) + hours(Night, c) > 0) {
                DayMaxPower = std::max(DayMaxPower, T(3, Day, c));
                NightMaxPower = std::max(NightMaxPower, T(3, Night, c));
                DayEnergy += T(3, Day, c) * hours(Day, c);
                NightEnergy += T(3, Night, c) * hours(Night, c);
                DayHours += hours(Day, c);
                NightHours += hours(Night, c);
            }
        }
        // The peak only tells whether there is a need at all; the size of the power comes from the
        // heater.
        model.q(HotWaterFigure::DayPower) = DayMaxPower > 0 ? model.DimEffekt / floorArea * 1000 : 0;
        model.q(HotWaterFigure::NightPower) = NightMaxPower > 0 ? model.DimEffekt / floorArea * 1000 : 0;
        DayEnergy = static_cast<float>(divideOr(DayEnergy * 3600, DayHours));
        NightEnergy = static_cast<float>(divideOr(NightEnergy * 5260, NightHours));
    }
    // Stands in for a need near zero, so that the energy below can be divided and is then split
    // evenly.
    if (std::abs(DayEnergy + NightEnergy) < 0.01f) DayEnergy = NightEnergy = 1;

    switch (model.ConsumeSort) {
        case ConsumptionUnit::KwhPerSquareMetre:
        case ConsumptionUnit::Kwh:
        case ConsumptionUnit::Mwh: {
            // This time in Wh/m², to match the losses: 20 kWh/m², or 3000 kWh on 150 m², both give
            // 20000.
            float energy = model.ConsumeSort == ConsumptionUnit::KwhPerSquareMetre ? model.Consume * 1000
                           : model.ConsumeSort == ConsumptionUnit::Kwh ? model.Consume * 1000 / floorArea
                                                                       : model.Consume * 1000000 / floorArea;
            if (!model.HeatBalance_inc) energy += result.Lv_HotWaterLossTotal;
            // The two energies serve as proportions here: 1 and 3 split 20000 into 5000 and 15000,
            // so day and night add up to the typed need.
            const float perShare = energy / (DayEnergy + NightEnergy);
            model.q(HotWaterFigure::DayEnergy) = perShare * DayEnergy;
            model.q(HotWaterFigure::NightEnergy) = perShare * NightEnergy;
            break;
        }
        default:
            model.q(HotWaterFigure::DayEnergy) = DayEnergy;
            model.q(HotWaterFigure::NightEnergy) = NightEnergy;
    }

    // The monthly powers are peaks of layer 3, unlike the yearly ones, which come from the design
    // power. A month without hours or operation leaves its powers at -1000 and its energies at 0.
    for (int m : months) {
        float DayMaxPower = -1000, NightMaxPower = -1000, dayUse = 0, nightUse = 0;
        const float share = tables.Lv_MonthOperatingShare(m);
        for (int c : tempClasses) {
            const float monthHours = tables.classMonthHours(m, c);
            if (monthHours <= 0 || share <= 0) continue;
            DayMaxPower = std::max(DayMaxPower, T(3, Day, c));
            NightMaxPower = std::max(NightMaxPower, T(3, Night, c));
            // The operating share shortens the hours but leaves the peak as it is: 5 W/m² over 100
            // h at a share of 0.5 adds 250 Wh/m².
            dayUse += T(3, Day, c) * monthHours * share;
            nightUse += T(3, Night, c) * monthHours * share;
        }
        model.Qm(m, HotWaterFigure::DayPower) = DayMaxPower;
        model.Qm(m, HotWaterFigure::NightPower) = NightMaxPower;
        model.Qm(m, HotWaterFigure::DayEnergy) = dayUse;
        model.Qm(m, HotWaterFigure::NightEnergy) = nightUse;
    }
    result.complete = true;
    return result;
}
