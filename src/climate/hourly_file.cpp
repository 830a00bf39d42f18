#include "climate/hourly_file.h"

#include <charconv>
#include <cmath>
#include <string>

#include "climate/text_table.h"
#include "core/number_format.h"
#include "core/rounding.h"
#include "core/texts.h"
#include "platform/code_page.h"

namespace {

constexpr std::size_t headingLines = 3;

/// Measured years lack an hour here and there; a file that lacks more than five days has been cut short.
constexpr std::size_t fewestHours = 360 * 24;
/// The statistics count hours in 16 bits.
constexpr std::size_t mostHours = INT16_MAX;

enum Field { Month = 1, Day, Hour, Temperature = 6, Humidity, Wind, Direct = 10, Diffuse, FieldCount };

ClimateHour parseHour(const TextFields& fields, char NSP, std::size_t lineIndex) {
    if (fields.size() < FieldCount) failAtLine(lineIndex, Strings(12213));  // too few fields
    // A field that holds no number, such as "NaN" or nothing, is refused, not taken for 0; so is one that
    // holds more than a number, whose beginning alone would be some other value.
    const auto number = [&](Field field, double min, double max) {
        const std::optional<double> value = wholeNumber(fields[field], NSP);
        if (!value || *value < min || *value > max)  // field %1 has the impossible value %2
            failAtLine(lineIndex, Strings(12214).arg(field + 1).arg(fieldText(fields[field])));
        return static_cast<float>(*value);
    };
    // The temperature classes of the statistics reach from -50 to +50 °C. Relative humidity is a share of
    // what the air can hold, kept in whole percent; wind and radiation cannot be negative. No radiation
    // reaching the ground is stronger than the sun's outside the air when the earth is nearest it, and no
    // wind has been measured stronger than the gust of 113 m/s.
    constexpr double strongestSun = 1412;  // W/m²
    constexpr double strongestWind = 113;  // m/s
    return {.month = roundToInt(number(Month, 1, 12)),
            .day = roundToInt(number(Day, 1, 31)),
            .hour = roundToInt(number(Hour, 0, 23)),
            .temperature = number(Temperature, -50, 50),
            .humidity = number(Humidity, -0.5, 100.5),
            .Windspeed = number(Wind, 0, strongestWind),
            .direct = number(Direct, 0, strongestSun),
            .diffuse = number(Diffuse, 0, strongestSun)};
}

void appendWhole(std::string& text, long value) {
    char digits[24];
    text.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

void appendTenths(std::string& text, float value) {
    const long tenths = std::lround(value * 10);
    if (tenths < 0) text += '-';
    appendWhole(text, std::abs(tenths) / 10);
    if (tenths % 10 == 0) return;
    text += ',';
    text += static_cast<char>('0' + std::abs(tenths) % 10);
}

}  // namespace

ClimateHours parseHourlyFile(const QByteArray& contents, char NSP) {
    const TextFields lines = splitLines(contents);
    ClimateHours hours;
    hours.reserve(lines.size());
    TextFields fields;
    for (std::size_t i = headingLines; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        splitFields(lines[i], ';', fields);
        hours.push_back(parseHour(fields, NSP, i));
    }
    if (hours.size() < fewestHours || hours.size() > mostHours)
        throw FileError(Strings(12215).arg(hours.size()));  // it holds %1 hours, and a year has 8760
    return hours;
}

QByteArray formatHourlyFile(const ClimateHours& hours, const QString& description) {
    std::string text = toAnsi(description +
                              "\r\n"
                              "År;Månad;Dag;Timme;;;Temperatur;Relativ fuktighet;Vindhastighet;;"
                              "Direkt normalstrålning;Diffus horisontell strålning\r\n"
                              ";;;;;;°C;%;m/s;;W/m²;W/m²\r\n")
                           .toStdString();
    text.reserve(40 * hours.size());
    for (const ClimateHour& hour : hours) {
        for (int whole : {0, hour.month, hour.day, hour.hour}) {
            appendWhole(text, whole);
            text += ';';
        }
        text += ';';
        for (float value : {hour.temperature, hour.humidity, hour.Windspeed}) {
            text += ';';
            appendTenths(text, value);
        }
        text += ';';
        for (float value : {hour.direct, hour.diffuse}) {
            text += ';';
            appendTenths(text, value);
        }
        text += "\r\n";
    }
    return QByteArray::fromStdString(text);
}
