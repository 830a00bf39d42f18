#include "climate/statistics_files.h"

#include <cmath>
#include <string>

#include "climate/text_table.h"
#include "core/number_format.h"
#include "core/texts.h"

namespace {

using Degrees = Range<-50, 50>;
using Percents = Range<0, 100>;

/// A line is split into 255 fields that end in a tab at the most; one with more ends the read.
constexpr std::size_t mostHumidityFields = 255;

/// The run divides by each month's hours.
void checkEveryMonthHasHours(const MonthClassHours& hours) {
    for (int month : yearAndMonths) {
        int total = 0;
        for (int c : tempClasses) total += hours(month, c);
        if (total == 0) throw FileError(Strings(12219));  // a month has no hours
    }
}

/// The hours that a field counts: none in an empty field; one that holds text and no number is refused.
double countIn(std::string_view field, std::size_t lineIndex, char decimalSign = '.') {
    if (field.find_first_not_of(' ') == std::string_view::npos) return 0;
    const std::optional<double> count = wholeNumber(field, decimalSign);
    if (!count) failAtLine(lineIndex, Strings(12212));  // impossible number of hours
    return *count;
}

}  // namespace

// Only the first of the file's three blocks is kept: nothing reads the other two, which are checked for their
// lines alone. The months' shares are not worked out here from the block's column sums either, as each run
// spreads its classes over the months from these counts with the building's own class hours, and would
// replace them; a data set of more than three years, whose sums pass 32767, is read as well as a shorter one.
MonthClassHours parseMonthStatistics(const QByteArray& contents) {
    const TextFields lines = splitLines(contents);
    if (lines.size() < DayPartsAndWhole::size * TempClasses::size)
        throw FileError(Strings(12218));  // it ends too early
    MonthClassHours hours;
    for (int c : tempClasses) {
        const std::size_t index = TempClasses::offset(c);
        // A label, the year and twelve months; what follows the last tab may be anything.
        const TextFields fields = SplitAtTabs(lines[index]);
        if (fields.size() > YearAndMonths::size + 2) failAtLine(index, Strings(12220));  // too many fields
        for (int month : yearAndMonths)
            if (month + 1 < std::ssize(fields))
                hours(month, c) = hourCount(countIn(fields[month + 1], index), index);
    }
    checkEveryMonthHasHours(hours);
    return hours;
}

QByteArray formatMonthStatistics(const Array<MonthClassHours, DayPartsAndWhole>& blocks) {
    std::string text;
    for (const MonthClassHours& block : blocks)
        for (int c : tempClasses) {
            text += QByteArray::number(classTemperature(c), 'f', 1).toStdString();
            for (int month : yearAndMonths) text.append("\t").append(std::to_string(block(month, c)));
            text += "\r\n";
        }
    return QByteArray::fromStdString(text);
}

HumidityHours parseHumidityStatistics(const QByteArray& contents) {
    const TextFields lines = splitLines(contents);
    HumidityHours hours;
    bool degrees = false;
    for (std::size_t index = 1; index < lines.size(); ++index) {
        TextFields fields = SplitAtTabs(lines[index]);
        fields.pop_back();  // Only a field that ends in a tab counts.
        if (fields.empty()) continue;
        if (fields.size() > mostHumidityFields) failAtLine(index, Strings(12220));  // too many fields
        degrees = true;
        const double degree = std::floor(numberAtStart(fields[0], ',').value_or(Degrees::last + 1));
        if (degree < Degrees::first || degree > Degrees::last)
            failAtLine(index, Strings(12214).arg(1).arg(
                                  fieldText(fields[0])));  // field %1 has the impossible value %2
        for (int percent : Percents{}) {
            const double count =
                percent + 1 < std::ssize(fields) ? countIn(fields[percent + 1], index, ',') : 0;
            hours(static_cast<int>(degree), percent) = hourCount(std::floor(count), index);
        }
    }
    if (!degrees) throw FileError(Strings(12218));  // it ends too early: not one degree
    return hours;
}

QByteArray formatHumidityStatistics(const HumidityHours& hours) {
    std::string text = "T/RH\t";
    for (int percent : Percents{}) text.append(std::to_string(percent)).append("\t");
    for (int degree : Degrees{}) {
        text.append("\r\n").append(std::to_string(degree)).append("\t");
        for (int percent : Percents{}) text.append(std::to_string(hours(degree, percent))).append("\t");
    }
    return QByteArray::fromStdString(text + "\r\n");
}
