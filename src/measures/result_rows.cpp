/*
 * Turns the figures of slots into the text of the analysis window's 22 columns, and into items for
 * the older lists. A row is built whole by resultRow, while keptColumns can rewrite the few
 * columns that depend on what the slot held before. Candidate rows go both to the list on show and
 * to their step's own list; the row of a finished step goes to the results and clears the list on
 * show.
 */
#include "measures/result_rows.h"

#include <utility>

#include "core/number_format.h"
#include "core/texts.h"
#include "project/measures/measure_package.h"

namespace {

QString status(int code) {
    if (code == 2) return QStringLiteral("Ingen vinst");
    if (code == 3 || code == 4) return QStringLiteral("Internränta är mindre än kravet");
    return "S" + QString::number(code);
}

QString whole(double value) { return formatNumber(value, u"0"); }

}  // namespace

QString NamnCmx(const TotalAnalysClass& package, int m) {
    const TotalAnalysÅtgärdClass& measure = package.Åtgärd(m);
    // An index outside 1 to 25 names no group here, and the measure shows under its own name.
    if (package.Combine != 0 && measure.KombinationsIndex > 0 && measure.KombinationsIndex <= 25)
        return package.groups(MeasureGroupKind::Combination, measure.KombinationsIndex).Gruppnamn;
    return measure.Namn;
}

ResultRow resultRow(const TotalAnalysClass& package, const AnalysisState& state, int n, int m, int code,
                    bool thousands) {
    return resultRow(package, state.slot(n), n, m, code, thousands);
}

ResultRow resultRow(const TotalAnalysClass& package, const SlotResults& slot, int n, int m, int code,
                    bool thousands) {
    const double money = thousands ? 1000 : 1;
    ResultRow row;
    // Step 3 reads "3 - Ingen vinst" with code 2 and "3 - S5" with code 5.
    row[0] = QString::number(n) + " - " + status(code);
    row[21] = formatNumber(slot.EnergiResult(17), u"0.000");
    if (n == 0) {
        row[1] = QStringLiteral("Byggnad före åtgärd");
        // The base case has no measure, investment or saving to show. The loop below fills the
        // columns between these, 4 to 14 in steps of two.
        for (const int column : {2, 3, 5, 7, 9, 11, 13, 15, 16, 17, 18, 19, 20}) row[column] = "-";
        for (int k = 1; k <= 3; ++k) {
            row[2 + 2 * k] = whole(slot.EnergiResult(k));
            row[8 + 2 * k] = whole(slot.DriftKostnad(k) / money);
        }
        return row;
    }
    // A number outside the package's measures, such as 0, takes the slot's own description
    // instead.
    row[1] = m > 0 && m <= package.AntalÅtgärder() ? NamnCmx(package, m) : slot.Beskrivning;
    // The investment is in thousands whatever `thousands` says: 150000 shows as 150.
    row[3] = whole(slot.kostnad / 1000);
    // Carrier 2, for example, has its energy in column 6, energy saved in 7, cost in 12 and money
    // saved in 13.
    for (int k = 1; k <= 3; ++k) {
        row[2 + 2 * k] = whole(slot.EnergiResult(k));
        row[3 + 2 * k] = whole(slot.EnergiBesparing(k));
        row[8 + 2 * k] = whole(slot.DriftKostnad(k) / money);
        // The money each carrier saves goes beside what it costs.
        row[9 + 2 * k] = whole(slot.Besparing(k) / money);
    }
    // Other costs: the running cost of the measure, which the total saving has had taken off.
    const float energyMoney = slot.Besparing(1) + slot.Besparing(2) + slot.Besparing(3);
    // Carrier savings of 4000, 1000 and 0 with a total saving of 4500 show 500 here.
    row[16] = whole((energyMoney - slot.Besparing(0)) / money);
    row[18] = formatNumber(slot.IntRänta, u"0.00");
    keptColumns(row, slot, thousands);
    return row;
}

void keptColumns(ResultRow& row, const SlotResults& slot, bool thousands) {
    const double money = thousands ? 1000 : 1;
    row[2] = formatNumber(slot.Brukstid, u"0.00");
    row[17] = whole(slot.BesparingTot(0) / money);
    row[19] = formatNumber(slot.IntRäntaTot, u"0.00");
    row[20] = whole(slot.EnergiBesparingTot(0));
}

void WriteResult(const TotalAnalysClass& package, AnalysisState& state, int n, int m, int code) {
    const ResultRow row = resultRow(package, state, n, m, code, false);
    state.candidateRows.push_back(row);
    if (n >= 0 && n < static_cast<int>(state.ResultatRader.size())) state.ResultatRader[n].push_back(row);
}

void WriteResult(AnalysisState& state, int n, ResultRow row) {
    // The candidate must already be filed in slot `n`, or these columns show the one before it.
    // The row must also have been made with `thousands` false, or column 17 would be in another
    // unit than columns 10 to 16.
    keptColumns(row, state.slot(n), false);
    // A step outside the table is still shown below, but has no list to be kept in.
    if (n >= 0 && n < static_cast<int>(state.ResultatRader.size())) state.ResultatRader[n].push_back(row);
    // Moved last, since the line above copies the row.
    state.candidateRows.push_back(std::move(row));
}

void WriteResultFin(const TotalAnalysClass& package, AnalysisState& state, int n, int code) {
    // Only the list on show is emptied; the step's rows in ResultatRader stay. The new row takes
    // its name from ValdÅtgärd, so that must be set before the call.
    state.candidateRows.clear();
    state.resultRows.push_back(resultRow(package, state, n, state.slot(n).ValdÅtgärd, code, true));
}

QString summaryText(const AnalysisState& state, int V) {
    // The totals are read from slot `V` alone, so they must be settled there first; close() writes
    // the final energy saving into it before asking for this text.
    const SlotResults& last = state.slot(V);
    // Measures in all, energy saving, profitability, saving, energy after, internal rate, mean service life
    return Strings(32140).arg(QString::number(V), whole(last.EnergiBesparingTot(0)),
                              formatNumber(last.LönsamhetTot, u"0.000"), whole(last.BesparingTot(0) / 1000),
                              whole(last.EnergiResult(0)), formatNumber(last.IntRäntaTot, u"0.00"),
                              formatNumber(last.BruksTidTot, u"0.00")) +
           " ";
}

ResultRow WriteResult_Orginal(const AnalysisState& state) {
    const SlotResults& base = state.slot(0);
    ResultRow row;
    // Filled first, so that the columns not set below keep their dashes.
    row.fill("-------");
    row[0] = "-";
    row[1] = QStringLiteral("Orginal");
    for (int k = 1; k <= 3; ++k) {
        row[2 + 2 * k] = whole(base.EnergiResult(k));
        row[8 + 2 * k] = whole(base.DriftKostnad(k));
    }
    row[21] = formatNumber(base.EnergiResult(17), u"0.000");
    return row;
}

ListItems WriteResulta(const TotalAnalysClass& package, AnalysisState& state, int p, int f,
                       float Bv_Leaking2) {
    const SlotResults& slot = state.slot(f);
    ListItems items;
    items[0] = QString::number(p);
    items[1] = NamnCmx(package, p);
    if (state.ÅtgärdGenomförd[p] == 1) {
        items[2] = whole(slot.kostnad / 1000);
        items[3] = whole(slot.EnergiBesparing(0));
        items[4] = formatNumber(slot.Lönsamhet, u"0.000");
        items[5] = whole(slot.Besparing(0));
        items[6] = whole(slot.EnergiResult(0));
        items[7] = formatNumber(slot.IntRänta, u"0.00");
        items[8] = formatNumber(slot.Brukstid, u"0.00");
        // Lists 15 and 21 get no item on this path and are left as they are.
        items[9] = items[10] = items[13] = items[14] = items[17] = items[18] = QString();
        items[11] = formatNumber(slot.EnergiResult(17), u"0.000");
        items[12] = numberText(Bv_Leaking2);
        items[16] = whole(slot.BesparingTot(0));
        items[19] = whole(slot.Besparing(0));
        items[20] = QString::number(p);
        // The summary goes by the number of measures chosen, not by `f`, so it covers the whole
        // package even when `f` is an earlier slot.
        state.ResCoop = summaryText(state, state.AntalÅtgärderValda);
        return items;
    }
    // Counted before use, so the first failure is number 1. The number ties item 2 to the error
    // text in item 16: the third failure puts "Fel nr 3" in one and "3 " before its text in the
    // other.
    ++state.FelAntal;
    items[2] = "Fel nr " + QString::number(state.FelAntal);
    for (const int list : {3, 4, 5, 6, 7, 8, 9, 10, 13, 14, 17, 18}) items[list] = QString();
    items[16] = QString::number(state.FelAntal) + " " + state.ÅtgärdFelText[p];
    items[19] = items[20] = whole(slot.Besparing(0));
    items[21] = formatNumber(slot.EnergiResult(17), u"0.000");
    return items;
}

void BytÅtgärd(TotalAnalysClass& package, int FromIndex, int ToIndex) {
    // Only the package's entries change places. Tables of an AnalysisState that go by measure
    // number, such as ÅtgärdGenomförd, are not touched and would then refer to the other measure.
    std::swap(package.Åtgärd(FromIndex), package.Åtgärd(ToIndex));
}
