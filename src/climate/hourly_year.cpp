/*
 * Turns a year's list of hours into tables by month, day and hour, and draws statistics from them.
 * The constructor builds the heaviness statistics and radiation tables first. Then storeHours
 * fills the tables, findMeansAndExtremes takes the extremes from heaviness, and countCalendarHours
 * counts classes from the stored values, so it must come after storeHours.
 */
#include "climate/hourly_year.h"

#include "climate/text_table.h"
#include "core/calendar.h"
#include "core/rounding.h"

namespace {

void storeHours(SVEBY16_ClimateClass& year, const ClimateHours& hours) {
    for (const ClimateHour& at : hours) {
        year.Temp(at.month, at.day, at.hour) = roundToInt16(at.temperature * 10);
        // Without the cap, 100.5 could round to 101, for which Humidity_Freq has no place.
        year.Humidity(at.month, at.day, at.hour) = roundToInt16(std::min(at.humidity, 100.0f));
        year.Windspeed(at.month, at.day, at.hour) = at.Windspeed;
    }
}

void findMeansAndExtremes(SVEBY16_ClimateClass& year, const ClimateHours& hours) {
    PerDayPart<double> sums;
    PerDayPart<int> counts;
    for (const ClimateHour& hour : hours) {
        sums(dayPartOfHour(hour.hour)) += hour.temperature;
        ++counts(dayPartOfHour(hour.hour));
    }
    for (DayPart part : dayParts) {
        year.AverageTemp(part) = static_cast<float>(sums(part) / counts(part));
        year.TempExtremes(part) = year.heaviness.limits(part, 0);
    }
    const TempLimits day = year.TempExtremes(DayPart::Day);
    const TempLimits night = year.TempExtremes(DayPart::Night);
    year.TempExtremes(DayPart::WholeDay) = {std::max(day.highest, night.highest),
                                            std::min(day.lowest, night.lowest)};
    year.AverageTemp(DayPart::WholeDay) =
        wholeDayMean(year.AverageTemp(DayPart::Day), year.AverageTemp(DayPart::Night));
}

// Walks the calendar instead of the list, so an hour that the list gives twice counts once, with
// its last values.
void countCalendarHours(SVEBY16_ClimateClass& year) {
    for (int month : months)
        for (int day = 1; day <= DaysInMonth(month); ++day)
            for (int hour : hoursOfDay) {
                // Tenths divided by 5 give half-degree classes: 12.3 °C is stored as 123, and 24.6
                // rounds to class 25. Dividing by the integer 5 would cut it to 24.
                const int c = roundToInt(year.Temp(month, day, hour) / 5.0);
                ++year.Humidity_Freq(c, year.Humidity(month, day, hour));
                ++year.DryTemp_Freq(dayPartOfHour(hour), c);
                ++year.DryTemp_Freq(DayPart::WholeDay, c);
            }
}

}  // namespace

SVEBY16_ClimateClass::SVEBY16_ClimateClass(const ClimateHours& hours)
    : heaviness(heavinessStatistics(hours)), radiation(hours) {
    storeHours(*this, hours);
    findMeansAndExtremes(*this, hours);
    countCalendarHours(*this);
}

int SVEBY16_ClimateClass::Frequency(DayPart part, int Tyngd, int c) const {
    // heaviness is asked for day or night only; the whole day is their sum.
    if (part != DayPart::WholeDay) return heaviness.Frequency(part, Tyngd, c);
    return Frequency(DayPart::Day, Tyngd, c) + Frequency(DayPart::Night, Tyngd, c);
}

float SVEBY16_ClimateClass::Part(DayPart part, int Tyngd, int c) const {
    return static_cast<float>(Frequency(part, Tyngd, c)) / static_cast<float>(hoursPerYear(part));
}

SVEBY16_ClimateClass ReadHourFile(const QString& path) {
    // The decimal sign stays at its default, a comma.
    return parseFile(
        path, [](const QByteArray& contents) { return SVEBY16_ClimateClass(parseHourlyFile(contents)); });
}
