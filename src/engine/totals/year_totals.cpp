#include "engine/totals/year_totals.h"
#include <algorithm>
#include <numeric>

#include "core/rounding.h"

#include "engine/prepare/operating_times.h"
#include "engine/totals/bought_energy.h"
#include "engine/totals/breakdown.h"
#include "engine/totals/closing.h"
#include "engine/totals/composite_terms.h"
#include "engine/totals/finite_results.h"
#include "engine/totals/means.h"
#include "engine/totals/month_totals.h"
#include "engine/totals/power_totals.h"
#include "project/project.h"
#include "results/energy_balance.h"
#include "results/run.h"

namespace {

void completeDayType(const Project& project, DayType dayType, DayTypeTables& tables) {
    const OperatingPeriods& periods = project.operatingPeriods;
    if (periods.Pl_PartOfYear) {
        SumMonthResults(tables, periods.Lv_PartOfYearDays);
        const float days =
            std::accumulate(periods.Lv_PartOfYearDays.begin(), periods.Lv_PartOfYearDays.end(), 0.f);
        tables.balance.uncooledNeed *= days / 365;
    } else if (periods.MonthDistrub_Control.inUse) {
        // The months have their loads cut off already; the year has only lost the hours of total standstill.
        for (LoadKind kind : {LoadKind::Lighting, LoadKind::Machines})
            tables.RunResult[termOf(kind)].MultiplyEnergy(
                Lv_MonthCutOffFactor(periods, operatingRowOf(kind)));
    }
    tables.RunResult.SumEne();
    for (int month : months) FillMonthResult(project, dayType, tables, month);
    // Nothing reads a day type's year slot as its own: the monthly table and the diagrams add up its months.
    sumMonths(tables.MonthResults);
}

void AddResult(ResultatClass& week, const ResultatClass& dayType, float share) {
    week.AddTime(dayType, share);
    week.addBreakdown(dayType, share);
}

void addToWeek(Run& run, DayType dayType) {
    const DayTypeTables& tables = run.day(dayType);
    const float share = run.dayTypeShare(dayType);
    AddResult(run.RunResult, tables.RunResult, share);
    for (int month : months) AddResult(run.MonthResults(month), tables.MonthResults(month), share);
    // One loop over the whole table, which the compiler runs several classes at a time.
    float* week = run.Lv_ClassBalanceTerms.begin();
    const float* added = tables.balance.Lv_ClassBalanceTerms.begin();
    for (std::size_t i = 0; i < ClassBalanceTable::size(); ++i) week[i] += share * added[i];
}

/// Without a climate-control system, or with water-borne cooling but no machine, nothing cools, yet the rooms
/// are held at the cooling set-point. The heat that this takes away is the cooling need, which must not end
/// up among the losses.
UncooledNeed uncooledNeedOf(const Project& project, const Run& run) {
    UncooledNeed uncooled;
    for (DayType dayType : run.calculatedDayTypes()) {
        const DayTypeTables& tables = run.day(dayType);
        const float need = project.control(dayType).Bv_Systemval == SystemType::None
                               ? -tables.RunResult[Term::CoolCh].Ene(DayPart::WholeDay)
                               : tables.balance.uncooledNeed;
        uncooled.year += run.dayTypeShare(dayType) * need;
    }
    const float surplus =
        balanceGains(run.RunResult, DayPart::WholeDay) + YearBalanceLosses(run.RunResult, DayPart::WholeDay);
    uncooled.shareOfSurplus = std::clamp(divideOr(uncooled.year, surplus), 0.0f, 1.0f);
    return uncooled;
}

void closeBalances(const Project& project, Run& run) {
    const UncooledNeed uncooled = uncooledNeedOf(project, run);
    run.closingCorrection = CloseYearBalance(run.RunResult, uncooled);
    CloseMonthBalances(run.MonthResults, run.RunResult, uncooled);
    CloseClassBalances(run.Lv_ClassBalanceTerms, run.operation.Kv_ClassRunHours, run.RunResult);

    SplitTransmissionParts(run.RunResult);
    const bool hasFacades = facadesLoseThroughTheirWalls(project);
    TransmissionPerWall(run.RunResult, hasFacades);
    for (int month : months) TransmissionPerWall(run.MonthResults(month), hasFacades);
}

}  // namespace

void sumYear(const Project& project, RunMode mode, Run& run) {
    formMeans(run);
    for (DayType dayType : run.calculatedDayTypes()) {
        completeDayType(project, dayType, run.day(dayType));
        addToWeek(run, dayType);
    }
    run.CoolFactorUsed = CoolFactorUsed(project, run);
    SumPowerResults(project, run);
    if (mode != RunMode::Automatic) closeBalances(project, run);
    sumMonths(run.MonthResults);
    sumHeatSupply(project, run);
    requireFiniteRun(run);
}
