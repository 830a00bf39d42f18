#include "exchange/variable_table.h"

#include "core/number_format.h"
#include "core/texts.h"
#include "results/class_variables.h"
#include "results/run.h"

QString variableName(int column) {
    const int text = headingText(static_cast<ClassVariable>(column));
    return text == 0 ? QString() : Strings(text);
}

QStringList variableTableLines(const Run& run) {
    const auto& values = run.day(DayType::Workday).system.Pv_ExportVar;
    QString head = Strings(810) + '\t';  // Outdoor temperature
    for (int j = 1; j <= 40; ++j) head += variableName(j) + '\t';
    QStringList lines{head};
    const ClassRange range = run.statistics.classes();
    for (int c = std::max(range.low - 1, -100); c <= std::min(range.high + 1, 100); ++c) {
        QString line = numberText(c / 2.0F) + '\t';
        for (int j = 1; j <= 40; ++j) line += numberText(values(static_cast<ClassVariable>(j), c)) + '\t';
        lines << line;
    }
    return lines;
}
