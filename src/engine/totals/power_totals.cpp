#include "engine/totals/power_totals.h"

#include <array>
#include <cmath>
#include <tuple>

#include "engine/totals/composite_terms.h"
#include "project/project.h"
#include "results/run.h"

namespace {

using enum Term;

/// For each of `values`, the value of the largest size in any class of any day type, with its sign. The
/// values are looked at side by side, each in the order of the classes and day types.
template <class Record, std::size_t count>
std::array<float, count> peaksOf(const Run& run, PerPartAndClass<Record> BalanceTables::*table,
                                 const std::array<float Record::*, count>& values, DayPart part) {
    std::array<float, count> peaks{};
    for (int c : run.statistics.classes())
        for (DayType dayType : run.calculatedDayTypes()) {
            if (!(run.dayTypeShare(dayType) > 0)) continue;
            const Record& record = (run.day(dayType).balance.*table)(part, c);
            for (std::size_t k = 0; k < count; ++k) {
                const float power = record.*values[k];
                if (std::abs(power) > std::abs(peaks[k])) peaks[k] = power;
            }
        }
    return peaks;
}

void setHeatingPowers(const DesignPowerRecord& design, Run& run, DayPart part) {
    ResultatClass& year = run.RunResult;
    if (design.Fixed) {
        year[BuildingHeat].Eff(part) = design.DUTEff(part).perArea;
        year[SecHeat].Eff(part) = 0;
        year[HeatBatt].Eff(part) = design.EUTEff(part).perArea;
        year[HeatHX].Eff(part) = design.EUTEffA(part).perArea;
    } else {
        const auto [building, secondary, battery, recovery] =
            peaksOf(run, &BalanceTables::Lv_ClassPowerRecord,
                    std::array{&ClassHeating::building, &ClassHeating::secondary, &ClassHeating::battery,
                               &ClassHeating::recovery},
                    part);
        year[BuildingHeat].Eff(part) = building;
        year[SecHeat].Eff(part) = secondary;
        year[HeatBatt].Eff(part) = battery;
        year[HeatHX].Eff(part) = recovery;
    }
    year[HeatRad].Eff(part) = year[BuildingHeat].Eff(part) + year[SecHeat].Eff(part);
}

/// The machines' cooling and their electricity: the battery's and the water side's.
void setCoolingPowers(Run& run, float factor) {
    ResultatClass& year = run.RunResult;
    for (DayPart part : dayParts) {
        const auto [battery, water] = peaksOf(run, &BalanceTables::Lv_ClassCoolTable,
                                              std::array{&ClassCooling::battery, &ClassCooling::water}, part);
        for (auto [cooling, electricity, power] :
             {std::tuple{CoolBatt, CoolMachEl, battery}, std::tuple{CoolMachWater, CoolMachWaterEl, water}}) {
            year[cooling].Eff(part) = power;
            year[electricity].Eff(part) = factor < 0.01f ? 0 : power / factor;
        }
    }
    for (Term term : {CoolBatt, CoolMachEl, CoolMachWater, CoolMachWaterEl}) year[term].resetFromOwnParts();
}

/// CoolCh is a negative heat need, so the week's peak is the lowest of the day types', not the highest.
void setCoolingNeed(Run& run) {
    for (DayPart part : dayParts) {
        float& peak = run.RunResult[CoolCh].Eff(part);
        for (DayType dayType : run.calculatedDayTypes())
            if (run.dayTypeShare(dayType) > 0)
                peak = std::min(peak, run.day(dayType).RunResult[CoolCh].Eff(part));
    }
}

}  // namespace

void SumPowerResults(const Project& project, Run& run) {
    ResultatClass& year = run.RunResult;
    for (DayPart part : dayParts) setHeatingPowers(project.EffDim, run, part);
    setCoolingNeed(run);

    // The machines are sized with the working day's cooling factor, unless that day's cooling is bought.
    const float onWorkdays = project.control(DayType::Workday).cooling.Bv_CoolFactor;
    const float factor = onWorkdays == 1 ? run.CoolFactorUsed : onWorkdays;
    setCoolingPowers(run, factor);

    year[ExtraEl] = yearlyExtraElectricity(project);
    year[HotWater] = yearlyHotWater(project);
    formCompositeTerms(year, project, run.CoolFactorUsed);
    for (DayPart part : dayPartsAndWhole) year[ElTotal].Ene_Sub(part, year[SolCellPart].Ene(part));
}
