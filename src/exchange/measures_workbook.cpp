/*
 * Turns the result slots of a profitability analysis into rows and lays them out on four sheets:
 * energies and costs, each in the order of the steps and by measure number. `analysisExport`
 * builds every row once and then copies the rows into the second order; `analysisWorkbook` only
 * writes them out. The index in the headings and in both value arrays is the sheet's column
 * number, so a moved column must be moved in all of them.
 */
#include "exchange/measures_workbook.h"

#include <cmath>
#include <limits>

#include "project/measures/measure_package.h"

namespace {

std::array<std::array<QString, 22>, 2> columnHeadings() {
    // Index 0 is there only to let the index equal the column. `writeSheet` passes over the empty
    // headings, while the numbers of column 15 are still written.
    const std::array<const char*, 22> energy{
        "",
        "Åtgärd nr",
        "Namn",
        "Livslängd [År]",
        "Investering [kr]",
        "Köpt fjärrvärme [kWh]",
        "Besparing fjärrvärme [kWh]",
        "Köpt el till uppvärming [kWh]",  // as other programs look the column up, its slip included
        "Besparing el till uppvärmning [kWh]",
        "Köpt el till kylkompressor [kWh]",
        "Besparing el till kylkompressor [kWh]",
        "Köpt el till övrigt [kWh]",
        "Besparing el till övrigt [kWh]",
        "Köpt annat bränsle [kWh]",
        "Besparing annat bränsle [kWh]",
        "",
        "Köpt fjärrkyla [kWh]",
        "Internränta för åtgärd [%]",
        "Internränta för paket [%]",
        "Um [W/m²°C]",
        "Solfångare [W/m²°C]",
        "Solceller[W/m²°C]",
    };
    std::array<std::array<QString, 22>, 2> headings;
    for (int c = 0; c < 22; ++c) {
        headings[0][c] = QString::fromUtf8(energy[c]);
        // The cost sheets count the bought and saved energies in kronor.
        headings[1][c] =
            c >= 5 && c <= 16 ? QString(headings[0][c]).replace("[kWh]", "[kr]") : headings[0][c];
    }
    return headings;
}

// Builds the row of slot `s`, filling the energy and the cost array side by side.
ExportRow rowOf(const TotalAnalysClass& package, const AnalysisState& state, int s) {
    const SlotResults& slot = state.slot(s);
    const int m = slot.ValdÅtgärd;
    // Also guards the lookups in the package below: a measure number outside 1 to
    // `AntalÅtgärder()` gives "-" and ORGINAL.
    const bool hasMeasure = m >= 1 && m <= package.AntalÅtgärder();
    ExportRow row;
    row.number = hasMeasure ? QString::number(m) : "-";
    row.name = hasMeasure ? package.Åtgärd(m).Namn : "ORGINAL";
    // The years of the measure's lifetime class. A class outside the package's table (a damaged file) leaves
    // the cell empty and the rest of the workbook is still written.
    const float years = hasMeasure && package.Åtgärd(m).Brukstid >= 0 && package.Åtgärd(m).Brukstid <= 25
                            ? package.lifetimes(package.Åtgärd(m).Brukstid).BrukstidsTid
                            : std::numeric_limits<float>::quiet_NaN();
    for (std::array<float, 22>* values : {&row.energy, &row.costs}) {
        (*values)[3] = years;
        (*values)[4] = slot.kostnad;
        (*values)[17] = slot.IntRänta;
        (*values)[18] = slot.IntRäntaTot;
    }
    // Results 11 to 15 fill columns 5 to 14 in pairs, bought before saved. For `i` = 2, result 13
    // goes to column 9 and its saving to column 10.
    for (int i = 0; i < 5; ++i) {
        const int k = 11 + i;
        row.energy[5 + 2 * i] = slot.EnergiResult(k);
        row.energy[6 + 2 * i] = slot.EnergiBesparing(k);
        row.costs[5 + 2 * i] = slot.DriftKostnad(k);
        row.costs[6 + 2 * i] = slot.Besparing(k);
    }
    // Results 16 and 3 have no savings column, so they fall outside the pairs and take columns 15
    // and 16.
    row.energy[15] = slot.EnergiResult(16);
    row.costs[15] = slot.DriftKostnad(16);
    row.energy[16] = slot.EnergiResult(3);
    row.costs[16] = slot.DriftKostnad(3);
    // Results 17 to 19 land two columns further on, in 19 to 21, since 17 and 18 hold the rates.
    for (int k = 17; k <= 19; ++k) {
        row.energy[k + 2] = slot.EnergiResult(k);
        row.costs[k + 2] = slot.DriftKostnad(k);
    }
    // Must come after the filling above, which would otherwise write the slot's own values over
    // these zeros.
    if (s == 0) {
        // The building before any measure saves nothing and has no rate.
        for (std::array<float, 22>* values : {&row.energy, &row.costs})
            for (const int c : {6, 8, 10, 12, 14, 17, 18}) (*values)[c] = 0;
    }
    return row;
}

// Headings go in row 3 and the first data row is row 4. `costs` picks the value array and must
// agree with the headings passed in.
void writeSheet(Sheet& sheet, const std::array<QString, 22>& headings, const std::vector<ExportRow>& rows,
                bool costs) {
    for (int c = 1; c <= 21; ++c)
        if (!headings[c].isEmpty()) sheet.setText(3, c, headings[c]);
    for (std::size_t p = 0; p < rows.size(); ++p) {
        const int r = static_cast<int>(p) + 4;
        const ExportRow& row = rows[p];
        bool isNumber = false;
        const int number = row.number.toInt(&isNumber);
        // Measure numbers are stored as numbers, so that the sheet can sort and compare them; "-"
        // does not convert and goes in as text.
        if (isNumber)
            sheet.setNumber(r, 1, static_cast<double>(number));
        else
            sheet.setText(r, 1, row.number);
        sheet.setText(r, 2, row.name);
        const std::array<float, 22>& values = costs ? row.costs : row.energy;
        for (int c = 3; c <= 21; ++c) sheet.setNumber(r, c, values[c], c >= 5 ? "0.0" : QString());
    }
    for (int c = 1; c <= 26; ++c) sheet.columnWidths[c] = 12.5;
    // Set after the loop, which would otherwise put the name column back to the common width.
    sheet.columnWidths[2] = 25;
}

}  // namespace

AnalysisExport analysisExport(const TotalAnalysClass& package, const AnalysisState& state) {
    AnalysisExport result;
    result.headings = columnHeadings();
    // The steps taken; a slot beyond them may name the best candidate of a step that was not taken.
    const int last = std::min<int>(state.AntalImplementeringar, lastSlot);
    // Ends at the last slot that has a measure. Slots without one before it keep their rows; those
    // after it are dropped.
    for (int s = 0; s <= last; ++s)
        if (state.slot(s).ValdÅtgärd > 0) result.LastStep = s;
    for (int s = 0; s <= result.LastStep; ++s) result.analysisOrder.push_back(rowOf(package, state, s));

    // By rising measure number. A step without a measure stays where it is, and no step passes it.
    std::vector<int> order(result.LastStep + 1);
    for (int p = 0; p <= result.LastStep; ++p) order[p] = p;
    // Slot 0 and slots without a measure count as 0, which the sort treats as a barrier.
    const auto value = [&](int s) { return s == 0 ? 0 : std::max<int>(state.slot(s).ValdÅtgärd, 0); };
    // Swaps neighbours and starts over after each swap. Position 0 is not touched, and since a 0
    // neither moves nor lets others by, each stretch between zeros is sorted alone: 0, 5, 2, 0, 1
    // becomes 0, 2, 5, 0, 1. Equal numbers are not swapped, which keeps their order and lets the
    // loop end.
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (int p = 1; p < result.LastStep; ++p) {
            const int next = value(order[p + 1]);
            if (next < value(order[p]) && next > 0) {
                std::swap(order[p], order[p + 1]);
                swapped = true;
                break;
            }
        }
    }
    for (const int s : order) result.measureOrder.push_back(result.analysisOrder[s]);
    return result;
}

QList<Sheet> analysisWorkbook(const AnalysisExport& rows) {
    QList<Sheet> sheets{{.name = "Lönsamhetsordning"},
                        {.name = "Orginalordning"},
                        {.name = "Kostnad lönsam.ord"},
                        {.name = "Kostnad org.ord"}};
    // Headings and flag go together: index 0 with false for energies, index 1 with true for costs.
    writeSheet(sheets[0], rows.headings[0], rows.analysisOrder, false);
    writeSheet(sheets[1], rows.headings[0], rows.measureOrder, false);
    writeSheet(sheets[2], rows.headings[1], rows.analysisOrder, true);
    writeSheet(sheets[3], rows.headings[1], rows.measureOrder, true);
    return sheets;
}
