#pragma once

#include <QByteArray>
#include <cstdint>
#include <vector>

#include "climate/class_hours.h"

/// The fine heaviness series and ten still heavier ones.
using SmoothedSeries = Range<0, 50>;
inline constexpr SmoothedSeries smoothedSeries;

/// A temperature in °C for each smoothed series.
using SeriesTemperatures = Array<float, SmoothedSeries>;

/// A year's smoothed outdoor temperatures in time order, for the views that follow the calendar.
struct DetailedTemperatures {
    struct Hour {
        std::int16_t HourOfDay = 0;  ///< 0..23
        SeriesTemperatures temperatures;
    };
    using Day = Array<SeriesTemperatures, DayPartsAndWhole>;

    std::vector<Hour> DetailedHourTemp;  ///< the first hour of the year first
    std::vector<Day> DetailedDayTemp;    ///< means of the day parts, the first day first

    /// Temperature of the year's hour `hour` (0..8800), counted from 1, °C; 0 where the year has no such
    /// hour. Series -1 gives the hour of the day. An hour or series outside its bounds throws.
    float OutDoorTempHour(int hour, int series) const;
    /// Mean temperature of a part of the day `day` (0..370), counted from 1, °C; 0 where the year has no
    /// such day. Series -1 gives the day's number. A day or series outside its bounds throws.
    float OutdoorTempDay(DayPart part, int day, int series) const;
};

/// The contents of a ".stf" file. Reading throws a FileError for a damaged one.
DetailedTemperatures parseDetailedTemperatures(const QByteArray& contents);
QByteArray formatDetailedTemperatures(const std::vector<DetailedTemperatures::Hour>& hours);
