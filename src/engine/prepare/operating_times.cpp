#include "engine/prepare/operating_times.h"

#include "results/class_statistics.h"
#include "results/prepared_tables.h"

namespace {

using enum OperatingRow;

float classShare(const OperatingPeriods& periods, const ClassStatistics& statistics, int c) {
    float operated = 0, all = 0;
    for (int month : months) {
        operated += statistics.Kv_ClassMonthHours(month, c) * periods.MonthDistrub_Factors(Total, month);
        all += statistics.Kv_ClassMonthHours(month, c);
    }
    // The smoothed temperature can fall in a class that no real hour does, and so in no known month.
    return all > 0.01f ? operated / all : periods.MonthDistrub_Factors(Total, 0);
}

/// For the file: each month's shares of the classes' hours, summed over every class, times the extra
/// electricity's share of the month. Nothing reads them back.
PerMonth<float> monthShares(const OperatingPeriods& periods, const ClassStatistics& statistics) {
    PerMonth<float> shares;
    for (int month : months) {
        float sum = 0;
        for (int c : tempClasses) sum += statistics.Kv_ClassMonthHours(month, c);
        shares(month) = sum * periods.MonthDistrub_Factors(ExtraElectricity, month);
    }
    return shares;
}

void storeOperatedHours(OperatingPeriods& periods, const PerMonth<float>& shares, OperatingRow row) {
    periods.MonthPart_Factors(row, 0) = 0;
    for (int month : months) {
        periods.MonthPart_Factors(row, month) = shares(month);
        periods.MonthPart_Factors(row, 0) += shares(month);
    }
}

}  // namespace

float yearlyShare(const OperatingPeriods& periods, OperatingRow row) {
    float sum = 0;
    for (int month : months) sum += periods.MonthDistrub_Factors(row, month);
    return sum / 12;
}

bool closesPartOfYear(const OperatingPeriods& periods) {
    return periods.MonthDistrub_Control.inUse && yearlyShare(periods, Total) < 0.9999f;
}

float Lv_MonthCutOffFactor(const OperatingPeriods& periods, OperatingRow row) {
    float sum = 0;
    for (int month : months)
        sum += std::min(
            1.0f, 1 - periods.MonthDistrub_Factors(Total, month) + periods.MonthDistrub_Factors(row, month));
    return sum / 12;
}

OperatingTimes operatedClassHours(OperatingPeriods& periods, const ClassStatistics& statistics) {
    const PerMonth<float> shares = monthShares(periods, statistics);
    // The whole operation's row is settled here too. The window and the defaults keep the year's sum of the
    // monthly shares in month 0 (12 for a building in use all year); the run puts their mean in its place
    // (1), and a class without hours takes that as its share.
    for (OperatingRow row : Range<Total, ExtraElectricity>{}) {
        periods.MonthDistrub_Factors(row, 0) = yearlyShare(periods, row);
        storeOperatedHours(periods, shares, row);
    }
    OperatingTimes times;
    for (int c : tempClasses) {
        // Without monthly operating times the building runs all year, as the gains count it, whatever
        // shares a file left behind.
        times.OpClassShare(c) = periods.MonthDistrub_Control.inUse ? classShare(periods, statistics, c) : 1;
        for (DayPart part : dayPartsAndWhole)
            times.Kv_ClassRunHours(part, c) = statistics.Kv_ClassHours(part, c) * times.OpClassShare(c);
    }
    return times;
}
