/*
 * Builds a tab-separated table with a line per half-degree class of outdoor temperature, from the
 * same name and value lookups that it offers singly.
 */
#include "exchange/variable_table.h"

#include "core/number_format.h"
#include "core/texts.h"
#include "results/class_variables.h"
#include "results/run.h"

QString variableName(int column, const Run* run) {
    const int text = run ? headingText(static_cast<ClassVariable>(column)) : 0;
    return text == 0 ? QString() : Strings(text);
}

float variableValue(int column, int c, const Run* run) {
    return run ? run->day(DayType::Workday).system.Pv_ExportVar(static_cast<ClassVariable>(column), c) : 0.0F;
}

QStringList variableTableLines(const Run* run) {
    QString head = Strings(810) + '\t';  // Outdoor temperature
    for (int j = 1; j <= 40; ++j) head += variableName(j, run) + '\t';
    QStringList lines{head};
    const ClassRange range = run ? run->statistics.classes() : ClassRange{0, 0};
    // The range is widened by one class at each end but held within -100 to 100: -36 to 52 gives
    // -37 to 53, shown as -18.5 to 26.5.
    for (int c = std::max(range.low - 1, -100); c <= std::min(range.high + 1, 100); ++c) {
        QString line = numberText(c / 2.0F) + '\t';
        for (int j = 1; j <= 40; ++j) line += numberText(variableValue(j, c, run)) + '\t';
        lines << line;
    }
    return lines;
}
