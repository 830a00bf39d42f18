/*
 * Lays out the stored runs' peak powers, energies and net needs as one worksheet, with the row
 * labels in column 1 and a group of columns for each run. Each figure starts as a stored term
 * picked by run slot and quantity, is read for a day part and is converted to the chosen unit with
 * that run's floor area. The row positions come from figureBlockTops, and the clipboard text is
 * cut from the finished sheet by the same positions, so the two must agree. The template's
 * switches decide which blocks are written.
 */
#include "exchange/full_results_sheet.h"

#include "core/messages.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "exchange/figure_exports.h"
#include "project/stored_runs.h"
#include "results/figures/figure_rows.h"
#include "results/figures/figure_table.h"

namespace {

const QString twoDecimals = QStringLiteral("0.00");

/// The three columns of a run: 4c − 2 to 4c.
int firstColumn(int staple) { return 4 * staple - 2; }

// A number other than 1 and 2 gives the whole day, so both 3 and 0 end there.
DayPart dayPart(int part) {
    if (part == 1) return DayPart::Day;
    if (part == 2) return DayPart::Night;
    return DayPart::WholeDay;
}

// Runs are counted from 1, as the loops below pass them. The quantity is cast back without a
// check, so it must stem from a StoredQuantity, as it does where callers take it from a FigureRow.
const StoredTerm& term(const FullResultsSource& source, int staple, int quantity) {
    return source.runs.slot(staple).StoredDataMem(static_cast<StoredQuantity>(quantity));
}

float power(const FullResultsSource& source, int staple, int quantity, int part) {
    return PowerInPresentationUnit(term(source, staple, quantity).MaxEff(dayPart(part)),
                                   source.settings.bars.StaplesPropPSort, source.runs.slot(staple).floorArea);
}

// Works as power() does, but reads the term's energy and goes by the unit setting for energies,
// which is separate from the one for powers.
float energy(const FullResultsSource& source, int staple, int quantity, int part) {
    return EnergyInPresentationUnit(term(source, staple, quantity).Ene(dayPart(part)),
                                    source.settings.bars.StaplesPropESort,
                                    source.runs.slot(staple).floorArea);
}

QString heading(int text, FigureKind kind, const ProgramSettings& settings) {
    const FigureScale scale = plainScale(kind, settings);
    return Strings(text) + " [" + scale.unit() + ']';
}

struct SheetWriter {
    Sheet& sheet;
    const FullResultsSource& source;
    // A negative count of runs is taken as none, so the loops then write no run columns.
    int staples() const { return std::max<int>(source.runs.StaplesPropNrOfCol, 0); }

    /// The run's name in the middle column where more than one run is shown, and the columns beside it empty.
    void names(int row) {
        for (int c = 1; c <= staples(); ++c) {
            if (staples() > 1) sheet.setText(row, firstColumn(c) + 1, source.runs.slot(c).name);
            sheet.setText(row, firstColumn(c) + 2, {});
            sheet.setText(row, firstColumn(c) + 3, {});
        }
    }
    void dayPartHeadings(int row, bool bold) {
        for (int c = 1; c <= staples(); ++c) {
            sheet.setText(row, firstColumn(c), Strings(481), bold);       // Day
            sheet.setText(row, firstColumn(c) + 1, Strings(480), bold);   // Night
            sheet.setText(row, firstColumn(c) + 2, Strings(2876), bold);  // Whole day
        }
    }
    // Writes one row of a run. Three parts ask `value` for 1, 2 and 3 from left to right, and a
    // single part asks for 3, the whole day. Run 2 starts at column 4 * 2 - 2 = 6 and ends at 8.
    template <class Value>
    void values(int row, int staple, const Value& value, int parts) {
        for (int k = 0; k < parts; ++k)
            sheet.setNumber(row, firstColumn(staple) + k, value(parts == 1 ? 3 : k + 1), twoDecimals);
    }
};

}  // namespace

float GetEnergy(ExcelResults_Class& layout, const FullResultsSource& source, int index, int staple, int part,
                Messages* messages) {
    // Checked before the list is indexed below. Without `messages` a wrong index just gives 0;
    // with it, an answer other than 0 also sets the break flag.
    if (index != 0 && index != 1) {
        const QString text = "Cant fetch energy for index = " + QString::number(index) +
                             " in GetEnergy in class ExcelResults_Class!";
        if (messages && messages->choosePlainly(text, {"OK", "Cancel"}) != 0) layout.Break_Local = -1;
        return 0;
    }
    // The place in the net need block picks the quantity, so reordering that block would change
    // what each index means here.
    const StoredQuantity need = blockRows(FigureExports::Block::NetNeed)[index].quantity;
    return power(source, staple, static_cast<int>(need), part == 0 ? 3 : part);
}

Sheet fullResultsSheet(ExcelResults_Class& layout, const FullResultsSource& source, Messages* messages) {
    Sheet sheet;
    sheet.name = "Sheet1";  // a new workbook's first sheet
    SheetWriter w{sheet, source};
    const ProgramSettings& settings = source.settings;

    if (layout.AddProjectId == 1) {
        const QString file =
            source.projectFile.isEmpty() ? Strings(2893) : source.projectFile;            // (not saved)
        sheet.setText(1, 1, Strings(2913) + file);                                        // Project file:
        // Fixed notation without decimals keeps the digits of the stamp; the default format, with
        // six significant digits, would turn it into exponent form.
        sheet.setText(1, 2, Strings(2914) + QString::number(source.changeTime, 'f', 0));  // Changed:
        sheet.setText(2, 1, heading(2875, FigureKind::Power, settings), true);            // Peak power [unit]
        sheet.setText(2, 2, {});
    }
    w.names(2);
    w.dayPartHeadings(3, true);

    // The rows of heating, electricity and cooling, and their quantities.
    const QList<FigureRow> rows = blockRows(FigureExports::Block::Figures);
    // With sixteen rows of figures, the powers start at row 2, the energies at 2 + 18 + 1 = 21 and
    // the net powers at 21 + 18 = 39. With two net needs, the net energies start at 39 + 4 + 1 =
    // 44.
    const FigureBlockTops tops = figureBlockTops();
    // Here only the value 1 writes the powers, not any order above 0. When they are left out their
    // rows stay reserved, so the energies do not move up.
    if (layout.Powerneed == 1)
        for (int r = 0; r < rows.size(); ++r) {
            const int q = static_cast<int>(rows[r].quantity);
            if (layout.AddDescription == 1) sheet.setText(tops.power + 2 + r, 1, rows[r].label());
            for (int c = 1; c <= w.staples(); ++c)
                w.values(
                    tops.power + 2 + r, c, [&](int part) { return power(source, c, q, part); },
                    layout.DayAndNightValue == 1 ? 3 : 1);
        }

    // Without the energies the sheet ends here: the net needs and the width of column 1 are
    // reached only when the energies are written.
    if (layout.Energyneed != 1) return sheet;
    sheet.setText(tops.energy, 1, heading(2871, FigureKind::Energy, settings), true);  // Energy [unit]
    sheet.setText(tops.energy, 2, {});
    w.names(tops.energy);
    w.dayPartHeadings(tops.energy + 1, true);
    for (int r = 0; r < rows.size(); ++r) {
        const int q = static_cast<int>(rows[r].quantity);
        sheet.setText(tops.energy + 2 + r, 1, rows[r].label());
        for (int c = 1; c <= w.staples(); ++c)
            w.values(
                tops.energy + 2 + r, c, [&](int part) { return energy(source, c, q, part); }, 3);
    }

    if (settings.results.ShowBuildingNetNeed) {
        // Net need, peak power; and energy
        sheet.setText(tops.netPower, 1, heading(2917, FigureKind::Power, settings), true);
        sheet.setText(tops.netPower + 1, 1, {});
        sheet.setText(tops.netEnergy - 1, 1, {});
        sheet.setText(tops.netEnergy, 1, heading(2918, FigureKind::Energy, settings), true);
        const auto netNames = [&](int row) {
            for (int c = 1; c <= w.staples(); ++c) {
                sheet.setText(row, firstColumn(c), {});
                sheet.setText(row, firstColumn(c) + 1,
                              w.staples() > 1 ? source.runs.slot(c).name : QString());
                sheet.setText(row, firstColumn(c) + 2, {});
            }
        };
        netNames(tops.netPower);
        w.dayPartHeadings(tops.netPower + 1, false);
        netNames(tops.netEnergy);
        w.dayPartHeadings(tops.netEnergy + 1, false);
        // The net needs, cooling first: GetEnergy counts them from there.
        const QList<FigureRow> needs = blockRows(FigureExports::Block::NetNeed);
        for (int c = 1; c <= w.staples(); ++c)
            for (int index = 0; index < needs.size(); ++index) {
                // The energy row uses the quantity directly, while the power row passes the index
                // and lets GetEnergy look it up. Both go by the same index, which keeps the needs
                // in one order in the two blocks.
                const int q = static_cast<int>(needs[index].quantity);
                w.values(
                    tops.netPower + 2 + index, c,
                    [&](int part) { return GetEnergy(layout, source, index, c, part, messages); }, 3);
                w.values(
                    tops.netEnergy + 2 + index, c, [&](int part) { return energy(source, c, q, part); }, 3);
            }
    }
    sheet.columnWidths[1] = 15;
    return sheet;
}

// The switch is read again and the sheet is not inspected, so `sheet` must have been built with
// this same layout.
QString fullResultsClipboard(const ExcelResults_Class& layout, const Sheet& sheet) {
    return layout.Energyneed == 1 ? firstRunBlock(sheet) : QString();
}
