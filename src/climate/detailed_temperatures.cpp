/*
 * Turns the bytes of a ".stf" file into hour records and the means of each day, answers lookups in
 * them, and turns hour records back into bytes. Parsing checks each record, collects the hours,
 * and only then cuts them into days, so the day table follows wholly from the hour table. The
 * lookups count hours and days from 1 and tell three cases apart: an index out of bounds throws, a
 * place that the year lacks gives 0, and a climate without the table gives -999.
 */
#include "climate/detailed_temperatures.h"

#include <QtEndian>
#include <cmath>

#include "climate/climate.h"
#include "core/texts.h"

namespace {

using Hour = DetailedTemperatures::Hour;

// A record is the hour of the day and a double for each series. The file is megabytes long, and so is not
// taken value by value through a BinaryReader.
using StoredSeries = std::array<double, SmoothedSeries::size>;
constexpr qsizetype keySize = sizeof(std::int16_t);
// 2 bytes of key and 51 doubles make 410 bytes, with no padding between them.
constexpr qsizetype recordSize = keySize + sizeof(StoredSeries);
constexpr std::int16_t closingKey = -1;
constexpr std::size_t mostHours = 8799;
constexpr std::size_t mostDays = 370;
constexpr float notLoaded = -999;

void checkIndex(int index, int first, int last) {
    if (index < first || index > last) throwRangeError(index, first, last);
}

// `index` counts from 0, so the message names record index + 1. Record 8799 is the last one taken.
Hour parseRecord(const char* record, std::size_t index) {
    Hour hour{qFromLittleEndian<std::int16_t>(record), {}};
    StoredSeries stored;
    qFromLittleEndian<double>(record + keySize, stored.size(), stored.data());
    // Written as "at most 1000" so that a NaN, which fails every comparison, is refused too.
    const bool sound = std::ranges::all_of(stored, [](double t) { return std::abs(t) <= 1000; });
    if (!sound || hour.HourOfDay < 0 || hour.HourOfDay > 24 || index >= mostHours)
        throw FileError(Strings(12217).arg(index + 1));  // record %1 makes no sense
    std::ranges::transform(stored, hour.temperatures.begin(), [](double t) { return static_cast<float>(t); });
    return hour;
}

/// A day ends where the clock goes back.
std::vector<DetailedTemperatures::Day> dayMeans(const std::vector<Hour>& hours) {
    std::vector<DetailedTemperatures::Day> days;
    Array<double, DayPartsAndWhole, SmoothedSeries> sums;
    for (std::size_t i = 0; i < hours.size(); ++i) {
        const auto& [hour, temperatures] = hours[i];
        // Each hour is summed twice, for the whole day and for its own part of it.
        for (DayPart part : {DayPart::WholeDay, dayPartOfHour(hour)})
            for (int series : smoothedSeries) sums(part, series) += temperatures(series);
        // Hour 23 followed by 0 closes a day, as does 24 followed by 1. After the last record the
        // next hour counts as 0, so the last day is closed as well.
        if (hour <= (i + 1 < hours.size() ? hours[i + 1].HourOfDay : 0)) continue;
        if (days.size() == mostDays) throw FileError(Strings(12217).arg(i + 1));  // record %1 makes no sense
        DetailedTemperatures::Day& day = days.emplace_back();
        for (DayPart part : dayPartsAndWhole)
            for (int series : smoothedSeries)
                day(part)(series) = static_cast<float>(sums(part, series) / hoursPerDay(part));
        sums.fill(0);
    }
    return days;
}

}  // namespace

float DetailedTemperatures::OutDoorTempHour(int hour, int series) const {
    checkIndex(hour, 0, 8800), checkIndex(series, -1, 50);
    // Hour 0 lies within the bounds but names no record.
    if (hour < 1 || hour > std::ssize(DetailedHourTemp)) return 0;
    const Hour& record = DetailedHourTemp[hour - 1];
    return series < 0 ? record.HourOfDay : record.temperatures(series);
}

float DetailedTemperatures::OutdoorTempDay(DayPart part, int day, int series) const {
    checkIndex(day, 0, 370), checkIndex(series, -1, 50);
    if (day < 1 || day > std::ssize(DetailedDayTemp)) return 0;
    return series < 0 ? static_cast<float>(day) : DetailedDayTemp[day - 1](part)(series);
}

float ClimateClass::OutDoorTempHour(int hour, int series) const {
    return DetaljedTemp ? DetaljedTemp->OutDoorTempHour(hour, series) : notLoaded;
}

float ClimateClass::OutdoorTempDay(DayPart part, int day, int series) const {
    return DetaljedTemp ? DetaljedTemp->OutdoorTempDay(part, day, series) : notLoaded;
}

DetailedTemperatures parseDetailedTemperatures(const QByteArray& contents) {
    std::vector<Hour> hours;
    hours.reserve(contents.size() / recordSize);
    // The test for no hours lets empty contents enter the loop once, where they are refused as too
    // short. A file may end without the closing key, if it ends between two records.
    for (qsizetype at = 0; at < contents.size() || hours.empty(); at += recordSize) {
        const qsizetype left = contents.size() - at;
        const char* record = contents.constData() + at;
        // Looked for before the length is checked, as the closing key stands alone without
        // temperatures. What follows it is not read.
        if (left >= keySize && qFromLittleEndian<std::int16_t>(record) == closingKey) break;
        if (left < recordSize) throw FileError(Strings(12218));  // it ends too early
        hours.push_back(parseRecord(record, hours.size()));
    }
    // A last hour at midnight begins a day that the file does not hold.
    if (!hours.empty() && hours.back().HourOfDay == 0) hours.pop_back();
    // Must come before the hours are moved from.
    std::vector<DetailedTemperatures::Day> days = dayMeans(hours);
    return {std::move(hours), std::move(days)};
}

// Hours beyond the 8799 that parsing accepts are left out. No closing key is written, since
// parsing also stops at the end of the contents.
QByteArray formatDetailedTemperatures(const std::vector<Hour>& hours) {
    const std::size_t count = std::min(hours.size(), mostHours);
    QByteArray contents(static_cast<qsizetype>(count) * recordSize, '\0');
    for (std::size_t i = 0; i < count; ++i) {
        char* record = contents.data() + i * recordSize;
        StoredSeries stored;
        std::ranges::copy(hours[i].temperatures, stored.begin());
        qToLittleEndian(hours[i].HourOfDay, record);
        qToLittleEndian<double>(stored.data(), stored.size(), record + keySize);
    }
    return contents;
}
