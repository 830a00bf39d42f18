#include "ui/results/energy_distribution_export.h"

#include "core/number_format.h"
#include "core/texts.h"
#include "engine/balance/energy_distribution.h"
#include "results/run.h"

Sheet classLossSheet(const Run& run, const QString& projectPath, double changeTime) {
    Sheet sheet{.name = Strings(7300)};  // Energy distribution
    // Project file: …, or (not saved)
    sheet.setText(1, 1, Strings(2913) + (projectPath.isEmpty() ? Strings(2893) : projectPath));
    sheet.setText(1, 2, Strings(2914) + numberText(changeTime));  // Changed:
    // In the order of the values of energyDistributionOfClass, each over its day and night columns.
    // Transmission through each part of the envelope, leakage, ventilation, drain losses and the duration.
    const QStringList heads = numberedTexts(30319, 30342);
    sheet.setText(2, 1, "FTemp [°C]");  // the same in every language
    for (int n = 1; n <= 24; ++n) {
        sheet.setText(2, 2 * n, heads[n - 1]);
        sheet.setText(3, 2 * n, Strings(481));      // Day
        sheet.setText(3, 2 * n + 1, Strings(480));  // Night
    }
    sheet.setText(2, 49, heads[23]);

    // The weekends are calculated last, and their rows stand.
    const DayType dayType = run.calculatedDayTypes().back();
    const ClassRange classes = run.statistics.classes();
    for (int c : classes) {
        const int row = c - classes.low + 4;
        sheet.setNumber(row, 1, classTemperature(c));
        const std::vector<float> values = energyDistributionOfClass(run, dayType, c);
        for (int i = 0; i < static_cast<int>(values.size()); ++i) sheet.setNumber(row, i + 2, values[i]);
    }
    return sheet;
}
