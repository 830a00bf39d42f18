#pragma once

// The text companions of a climate file. Reading throws a FileError for a damaged one.

#include <QByteArray>

#include "climate/climate.h"

/// A ".sta" file has three blocks with a line for each class. The first counts all hours; the other two,
/// which the program has no use for, are written with the day and the night hours.
MonthClassHours parseMonthStatistics(const QByteArray& contents);
QByteArray formatMonthStatistics(const Array<MonthClassHours, DayPartsAndWhole>& blocks);

/// A ".hum" file has a heading, then a line for each whole degree with the hours at 0..100 % humidity.
HumidityHours parseHumidityStatistics(const QByteArray& contents);
QByteArray formatHumidityStatistics(const HumidityHours& hours);
