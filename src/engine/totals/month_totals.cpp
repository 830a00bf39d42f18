#include "engine/totals/month_totals.h"

#include "core/calendar.h"
#include "core/rounding.h"
#include "engine/prepare/operating_times.h"
#include "engine/totals/composite_terms.h"
#include "project/project.h"
#include "results/run.h"

namespace {

using enum Term;

/// The share of a year's use that falls in `month`, for a use that follows the days in operation, its own row
/// of the operating times and a `profile` over the months. Where its own row leaves no month in use, a use
/// that `followsOpenDays` is spread by the days in operation and the profile alone, any other by the
/// calendar.
template <class Profile>
float monthShare(const OperatingPeriods& periods, OperatingRow row, int month, Profile profile,
                 bool followsOpenDays = false) {
    const auto weight = [&](int m, bool ownRow) {
        const bool inUse = periods.MonthDistrub_Control.inUse;
        const float open = inUse ? periods.MonthDistrub_Factors(OperatingRow::Total, m) : 1;
        const float own = inUse && ownRow ? periods.MonthDistrub_Factors(row, m) : 1;
        const float operated = open * own;
        return static_cast<float>(DaysInMonth(m)) * operated * profile(m);
    };
    const auto share = [&](bool ownRow, float otherwise) {
        float year = 0;
        for (int m : months) year += weight(m, ownRow);
        return divideOr(weight(month, ownRow), year, otherwise);
    };
    const float byCalendar = static_cast<float>(DaysInMonth(month)) / daysPerYear;
    return share(true, followsOpenDays ? share(false, byCalendar) : byCalendar);
}

void setExtraElAndHotWater(const Project& project, ResultatClass& set, int month) {
    const OperatingPeriods& periods = project.operatingPeriods;
    set[ExtraEl] = yearlyExtraElectricity(project);
    set[ExtraEl].MultiplyEnergy(
        monthShare(periods, OperatingRow::ExtraElectricity, month, [](int) { return 1.0f; }));

    const HotWaterOptions& options = project.hotWaterOptions;
    const auto profile = [&](int m) { return options.DedoVEVU_Aktiv ? options.DedoVEVU_Factors(m) : 1; };
    set[HotWater] = yearlyHotWater(project);
    set[HotWater].MultiplyEnergy(monthShare(periods, OperatingRow::HotWater, month, profile, true));
}

void setHeatingPowers(const DesignPowerRecord& design, ResultatClass& set, DayPart part) {
    set[HeatRad].Eff(part) = set[BuildingHeat].Eff(part) + set[SecHeat].Eff(part);
    if (!design.Fixed) return;
    set[BuildingHeat].Eff(part) = design.DUTEffA(part).perArea;
    set[HeatRad].Eff(part) = design.DUTEff(part).perArea;
    set[HeatBatt].Eff(part) = design.EUTEff(part).perArea;
    set[HeatHX].Eff(part) = design.EUTEffA(part).perArea;
}

void setOperatedLoads(const OperatingPeriods& periods, const ClassGains& gains, ResultatClass& set,
                      int month) {
    for (LoadKind kind : loadKinds)
        for (DayPart part : dayParts)
            set[termOf(kind)].setEne(part, gains.Lv_MonthLoadEnergy(part, kind, month) *
                                               periods.MonthDistrub_Factors(operatingRowOf(kind), month));
}

}  // namespace

void SumMonthResults(DayTypeTables& tables, const PerMonth<float>& days) {
    tables.RunResult.SetNew();
    for (int month : months) {
        ResultatClass& set = tables.MonthResults(month);
        if (days(month) > 0)
            set.MultiplyEnergy(days(month) / static_cast<float>(DaysInMonth(month)));
        else
            set = {};
        tables.RunResult.AddOne(set);
    }
    // The months' own whole-day powers are not the sum's: its whole day peaks where its day or night does.
    tables.RunResult.peaksOverWholeDay();
}

void FillMonthResult(const Project& project, DayType dayType, DayTypeTables& tables, int month) {
    ResultatClass& set = tables.MonthResults(month);
    // A month's peak is the highest power of its classes.
    for (Term term : BalanceTerms{})
        for (DayPart part : dayParts)
            set[term].MaxEff(part) = std::max(set[term].MaxEff(part), set[term].Eff(part));

    for (DayPart part : dayParts) setHeatingPowers(project.EffDim, set, part);
    setExtraElAndHotWater(project, set, month);
    if (project.operatingPeriods.MonthDistrub_Control.inUse && !project.operatingPeriods.Pl_PartOfYear)
        setOperatedLoads(project.operatingPeriods, tables.Lv_ClassGains, set, month);
    formCompositeTerms(set, project, project.control(dayType).cooling.Bv_CoolFactor);
}

void sumMonths(MonthSets& sets) {
    sets(0) = {};
    sets(0).addPeriods(std::span(&sets(months.first), months.size));
}
