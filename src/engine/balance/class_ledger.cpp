#include "engine/balance/class_ledger.h"

#include "engine/day_type_pass.h"
#include "engine/prepare/operating_times.h"
#include "project/project.h"

namespace {

/// The share of a month in which a load with operating times of its own is on.
float ownOperatingShare(const OperatingPeriods& periods, Term term, int month) {
    if (!periods.MonthDistrub_Control.inUse) return 1;
    switch (term) {
        case Term::LightPart: return periods.MonthDistrub_Factors(OperatingRow::Lighting, month);
        case Term::PersonPart: return periods.MonthDistrub_Factors(OperatingRow::Persons, month);
        case Term::AuxPart: return periods.MonthDistrub_Factors(OperatingRow::Machines, month);
        case Term::SolarPart: return periods.MonthDistrub_Factors(OperatingRow::Sun, month);
        case Term::HotWater: return periods.MonthDistrub_Factors(OperatingRow::HotWater, month);
        case Term::ExtraEl: return periods.MonthDistrub_Factors(OperatingRow::ExtraElectricity, month);
        default: return 1;
    }
}

}  // namespace

ClassLedger::ClassLedger(DayTypePass& pass, DayPart part, int c)
    : periods_(pass.project.operatingPeriods),
      year_(pass.tables.RunResult),
      part_(part),
      hours_(pass.run.operation.Kv_ClassRunHours(part, c)),
      books_(pass.booksResults),
      ownShares_(periods_.MonthDistrub_Control.inUse) {
    if (!books_) return;
    for (int month : months) {
        const float share = pass.statistics.Kv_ClassMonthHours(month, c);
        if (share <= 0) continue;
        // Only a year that closes for part of it spreads the class's hours by its months' operation; one that
        // runs all year takes the hours that it runs.
        const float hours = closesPartOfYear(periods_)
                                ? pass.statistics.Kv_ClassHours(part, c) *
                                      periods_.MonthDistrub_Factors(OperatingRow::Total, month)
                                : hours_;
        months_[monthCount_++] = {month, &pass.tables.MonthResults(month), hours * share};
    }
}

void ClassLedger::addWithOwnShares(Term term, float power) {
    for (const Month& month : *this)
        (*month.set)[term].AddSimpX(power, month.hours * ownOperatingShare(periods_, term, month.number),
                                    part_);
}
