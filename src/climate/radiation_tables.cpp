#include "climate/radiation_tables.h"

#include <array>
#include <cmath>
#include <optional>

#include "core/calendar.h"
#include "core/rounding.h"

namespace {

using DayCounts = Array<int, YearAndMonths, TempClasses>;
/// The radiation of one day hour by hour, as the day's lines left it.
using DayProfile = std::array<DirectAndDiffuse, HoursOfDay::size>;
/// The profiles of the days of each class, in the order of its day list.
using DayProfiles = PerClass<std::vector<DayProfile>>;

/// An hour that a day's lines lack keeps the radiation of the last line at that hour.
DayProfiles gatherHours(RadiationTables& tables, const ClimateHours& hours) {
    DayProfiles profiles;
    DayProfile profile{};
    float temperatureSum = 0;
    for (const ClimateHour& hour : hours) {
        const DirectAndDiffuse radiation{hour.direct, hour.diffuse};
        tables.Radiation_Clean(hour.month, hour.day, hour.hour) = radiation;
        tables.RadTot(dayPartOfHour(hour.hour), roundToInt(2 * hour.temperature)) += radiation;
        tables.STRL += radiation;
        profile[static_cast<std::size_t>(hour.hour)] = radiation;
        if (hour.hour == HoursOfDay::first) temperatureSum = 0;
        temperatureSum += hour.temperature;
        if (hour.hour != HoursOfDay::last) continue;
        const int c = roundToInt(temperatureSum / 12);
        tables.DayList(c).push_back({hour.month, hour.day});
        profiles(c).push_back(profile);
        temperatureSum = 0;
    }
    return profiles;
}

/// Adds every day to its month's and the year's tables.
DayCounts sumDays(RadiationTables& tables, const DayProfiles& profiles) {
    DayCounts counts;
    for (int c : tempClasses)
        for (std::size_t n = 0; n < tables.DayList(c).size(); ++n) {
            const auto [month, day] = tables.DayList(c)[n];
            for (int period : {0, month}) {
                ++counts(period, c);
                for (int hour : hoursOfDay) {
                    const DirectAndDiffuse radiation = profiles(c)[n][static_cast<std::size_t>(hour)];
                    tables.meanProfile(period, c, hour) += radiation;
                    tables.daySums(period, c) += radiation;
                }
                for (int group : hourGroups)
                    tables.Rad_Simplified(period, c, group) += tables.Rad_Simplified_Clean(month, day, group);
            }
        }
    return counts;
}

/// Fills the classes between `below` and `above` in equal steps, of which the last equals `above`.
void fillProfiles(RadiationTables& tables, int month, int below, int above) {
    const auto gap = static_cast<float>(above - below - 1);
    for (int c = below + 1; c < above; ++c)
        for (int hour : hoursOfDay) {
            const DirectAndDiffuse from = tables.meanProfile(month, below, hour);
            const DirectAndDiffuse to = tables.meanProfile(month, above, hour);
            const float share = static_cast<float>(c - below) / gap;
            tables.meanProfile(month, c, hour) = {std::lerp(from.direct, to.direct, share),
                                                  std::lerp(from.diffuse, to.diffuse, share)};
        }
}

void averageDays(RadiationTables& tables, const DayCounts& counts, int month) {
    std::optional<int> last, lastProfile;
    for (int c : tempClasses) {
        const auto days = static_cast<float>(counts(month, c));
        for (int group : hourGroups) {
            DirectAndDiffuse& mean = tables.Rad_Simplified(month, c, group);
            if (days > 0)
                mean = mean / days;
            else if (last)
                mean = tables.Rad_Simplified(month, *last, group);
        }
        if (days == 0) continue;
        last = c;
        // The end classes gather the days beyond the table, so they are no step of a mean profile.
        if (c == TempClasses::first || c == TempClasses::last) continue;
        for (int hour : hoursOfDay)
            tables.meanProfile(month, c, hour) = tables.meanProfile(month, c, hour) / days;
        if (lastProfile) fillProfiles(tables, month, *lastProfile, c);
        lastProfile = c;
    }
}

/// The radiation of the calendar's days by day part, and by the day's mean temperature rounded down.
Array<float, DayPartsAndWhole, TempClasses> radiationByDayPart(const RadiationTables& tables,
                                                               const ClimateHours& hours) {
    PerHourOfYear<int> tenths;
    for (const ClimateHour& hour : hours)
        tenths(hour.month, hour.day, hour.hour) = roundToInt(hour.temperature * 10);
    Array<float, DayPartsAndWhole, TempClasses> sums;
    for (int month : months)
        for (int day = 1; day <= DaysInMonth(month); ++day) {
            int sum = 0;
            for (int hour : hoursOfDay) sum += tenths(month, day, hour);
            const int c = static_cast<int>(std::floor(sum / 120.0));
            for (int hour : hoursOfDay)
                for (DayPart part : {DayPart::WholeDay, dayPartOfHour(hour)})
                    sums(part, c) += tables.Radiation_Clean(month, day, hour).total();
        }
    return sums;
}

void splitDays(RadiationTables& tables, const ClimateHours& hours) {
    const auto sums = radiationByDayPart(tables, hours);
    // A class without sun takes the share of the one below.
    PerClass<float> dayShare;
    float share = 1;
    for (int c : tempClasses) {
        const float total = sums(DayPart::WholeDay, c);
        if (total > 0.00001f) share = std::min(sums(DayPart::Day, c) / total, 1.0f);
        dayShare(c) = share;
    }
    // The coldest classes take the share of the first that has sun outside the day part, the coldest of all
    // too: fixed shares there would put all the sun of its days in the day part, whatever the file says.
    float* const first = std::ranges::find_if(dayShare, [](float value) { return value < 1; });
    if (first != dayShare.end()) std::fill(dayShare.begin(), first, *first);
    for (int c : tempClasses) {
        tables.Kv_SolarDaySplit(DayPart::Day, c) = dayShare(c);
        tables.Kv_SolarDaySplit(DayPart::Night, c) = 1 - dayShare(c);
    }
}

}  // namespace

int HourIndex(int hour) {
    static constexpr Array<int, Range<0, 24>> groups{7, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4,
                                                     4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7, 7};
    return groups(hour);
}

RadiationTables::RadiationTables(const ClimateHours& hours) {
    const DayCounts counts = sumDays(*this, gatherHours(*this, hours));
    for (int month : yearAndMonths) averageDays(*this, counts, month);
    splitDays(*this, hours);
}

DirectAndDiffuse RadiationTables::RadiationPart(int month, int c, int hour) const {
    DirectAndDiffuse day;
    for (int each : hoursOfDay) day += meanProfile(month, c, each);
    const DirectAndDiffuse own = meanProfile(month, c, hour);
    return {divideOr(own.direct, day.direct), divideOr(own.diffuse, day.diffuse)};
}

DirectAndDiffuse RadiationTables::Rad_Simplified_Clean(int month, int day, int group) const {
    DirectAndDiffuse sum;
    float count = 0;
    for (int hour : hoursOfDay) {
        if (HourIndex(hour) != group) continue;
        sum += Radiation_Clean(month, day, hour);
        ++count;
    }
    return count > 0 ? sum / count : sum;
}

QString RadiationTables::Radiation_FindIndex(int c) const {
    QString text = QString::number(c);
    for (const auto [month, day] : DayList(c)) text += QString(";%1-%2").arg(month).arg(day);
    return text;
}
