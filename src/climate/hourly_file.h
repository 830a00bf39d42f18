#pragma once

// An hourly climate file: three lines of headings, then a line for each hour, with fields between semicolons.

#include <QByteArray>
#include <QString>
#include <vector>

struct ClimateHour {
    int month = 1;          ///< 1..12
    int day = 1;            ///< 1..31
    int hour = 0;           ///< 0..23, the hour that begins then
    float temperature = 0;  ///< dry bulb, °C
    float humidity = 0;     ///< relative, %
    float Windspeed = 0;    ///< m/s
    float direct = 0;       ///< direct radiation on a surface that faces the sun, W/m²
    float diffuse = 0;      ///< diffuse radiation on the horizontal, W/m²
};

/// A year's hours in time order.
using ClimateHours = std::vector<ClimateHour>;

/// Throws a FileError for a line that makes no sense, and for a file that does not cover a year.
/// `NSP` is the file's decimal sign.
ClimateHours parseHourlyFile(const QByteArray& contents, char NSP = ',');

/// The file's contents, with `description` as its first line and every value in tenths.
QByteArray formatHourlyFile(const ClimateHours& hours, const QString& description);
