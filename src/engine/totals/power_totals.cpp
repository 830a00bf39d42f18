#include "engine/totals/power_totals.h"

#include <cmath>

#include "engine/totals/composite_terms.h"
#include "project/project.h"
#include "results/run.h"

namespace {

using enum Term;

/// The value of the largest size in any class of any day type, with its sign.
template <class Record>
float peakOf(const Run& run, PerPartAndClass<Record> BalanceTables::*table, float Record::*value,
             DayPart part) {
    float peak = 0;
    for (int c : run.statistics.classes())
        for (DayType dayType : run.calculatedDayTypes()) {
            const float power = (run.day(dayType).balance.*table)(part, c).*value;
            if (run.dayTypeShare(dayType) > 0 && std::abs(power) > std::abs(peak)) peak = power;
        }
    return peak;
}

void setHeatingPowers(const DesignPowerRecord& design, Run& run, DayPart part) {
    const auto power = [&](float ClassHeating::*value, float locked) {
        return design.Fixed ? locked : peakOf(run, &BalanceTables::Lv_ClassPowerRecord, value, part);
    };
    ResultatClass& year = run.RunResult;
    year[BuildingHeat].Eff(part) = power(&ClassHeating::building, design.DUTEff(part).perArea);
    year[SecHeat].Eff(part) = power(&ClassHeating::secondary, 0);
    year[HeatBatt].Eff(part) = power(&ClassHeating::battery, design.EUTEff(part).perArea);
    year[HeatHX].Eff(part) = power(&ClassHeating::recovery, design.EUTEffA(part).perArea);
    year[HeatRad].Eff(part) = year[BuildingHeat].Eff(part) + year[SecHeat].Eff(part);
}

void setCoolingPowers(Run& run, Term cooling, Term electricity, float ClassCooling::*value, float factor) {
    ResultatClass& year = run.RunResult;
    for (DayPart part : dayParts) {
        const float power = peakOf(run, &BalanceTables::Lv_ClassCoolTable, value, part);
        year[cooling].Eff(part) = power;
        year[electricity].Eff(part) = factor < 0.01f ? 0 : power / factor;
    }
    year[cooling].resetFromOwnParts();
    year[electricity].resetFromOwnParts();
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
    setCoolingPowers(run, CoolBatt, CoolMachEl, &ClassCooling::battery, factor);
    setCoolingPowers(run, CoolMachWater, CoolMachWaterEl, &ClassCooling::water, factor);

    year[ExtraEl] = yearlyExtraElectricity(project);
    year[HotWater] = yearlyHotWater(project);
    formCompositeTerms(year, project, run.CoolFactorUsed);
    for (DayPart part : dayPartsAndWhole) year[ElTotal].Ene(part) -= year[SolCellPart].Ene(part);
}
