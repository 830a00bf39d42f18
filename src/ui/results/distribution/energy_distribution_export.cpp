/*
 * Lays the class losses of a run out as one sheet: the project in row 1, two rows of column heads,
 * then a row for each outdoor-temperature class. Heads and values are matched by position alone,
 * so a change in the order of energyDistributionOfClass has to be made in the heads as well.
 */
#include "ui/results/distribution/energy_distribution_export.h"

#include "core/number_format.h"
#include "core/texts.h"
#include "engine/balance/energy_distribution.h"
#include "results/run.h"

// The run must have at least one calculated day type, because the last of the list is taken
// without a check.
Sheet classLossSheet(const Run& run, const QString& projectPath, double changeTime) {
    Sheet sheet{.name = Strings(7300)};  // Energy distribution
    // Project file: …, or (not saved)
    sheet.setText(1, 1, Strings(2913) + (projectPath.isEmpty() ? Strings(2893) : projectPath));
    sheet.setText(1, 2, Strings(2914) + numberText(changeTime));  // Changed:
    // In the order of the values of energyDistributionOfClass, each over its day and night columns: the
    // transmission through each part of the envelope, leakage, ventilation, drain losses and the duration.
    // The heads are the sheet's own words, the same in every language.
    static const char* const heads[] = {"Transmision South façade [Wh/m²]",
                                        "Transmision East façade [Wh/m²]",
                                        "Transmision West façade [Wh/m²]",
                                        "Transmision North façade [Wh/m²]",
                                        "Transmision All Façade [Wh/m²]",
                                        "Transmision South windows [Wh/m²]",
                                        "Transmision East windows [Wh/m²]",
                                        "Transmision West windows [Wh/m²]",
                                        "Transmision North windows [Wh/m²]",
                                        "Transmision All windows [Wh/m²]",
                                        "Transmision South doors [Wh/m²]",
                                        "Transmision East doors [Wh/m²]",
                                        "Transmision West doors [Wh/m²]",
                                        "Transmision North doors [Wh/m²]",
                                        "Transmision All doors [Wh/m²]",
                                        "Transmision Ground slab [Wh/m²]",
                                        "Transmision Roof construction [Wh/m²]",
                                        "Transmision Roof windows [Wh/m²]",
                                        "Transmision Roof total [Wh/m²]",
                                        "Transmision Total [Wh/m²]",
                                        "Leakage [Wh/m²]",
                                        "Ventilation [Wh/m²]",
                                        "Avloppsförluster [Wh/m²]",
                                        "Duration [h]"};
    sheet.setText(2, 1, "FTemp [°C]");
    // Head n stands over columns 2n and 2n + 1: the first over 2 and 3, the ventilation, n = 22,
    // over 44 and 45.
    for (int n = 1; n <= 24; ++n) {
        sheet.setText(2, 2 * n, QString::fromUtf8(heads[n - 1]));
        sheet.setText(3, 2 * n, "Dag");
        sheet.setText(3, 2 * n + 1, "Natt");
    }
    // The loop has put the duration's head in column 48; it is repeated over the night column.
    sheet.setText(2, 49, QString::fromUtf8(heads[23]));

    // The weekends are calculated last, and their rows stand.
    const DayType dayType = run.calculatedDayTypes().back();
    const ClassRange classes = run.statistics.classes();
    for (int c : classes) {
        // The lowest class lands on row 4, just below the heads. With classes.low = 10, class 12
        // gets row 6.
        const int row = c - classes.low + 4;
        sheet.setNumber(row, 1, classTemperature(c));
        const std::vector<float> values = energyDistributionOfClass(run, dayType, c);
        // Column 1 holds the temperature, so value 0 goes to column 2 and value 1 to column 3, the
        // day and the night of the first head.
        for (int i = 0; i < static_cast<int>(values.size()); ++i) sheet.setNumber(row, i + 2, values[i]);
    }
    return sheet;
}
