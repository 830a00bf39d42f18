#include "printing/measures/analysis_tables.h"

#include <cmath>

#include "core/number_format.h"
#include "core/texts.h"
#include "measures/measures_analysis.h"
#include "measures/result_rows.h"
#include "platform/error.h"
#include "project/measures/measure_package.h"

QString GetRough(float value) {
    const float a = std::abs(value);
    const auto whole = [](float v) { return formatNumber(v, u"0"); };
    if (a == 0) return "0";
    if (a > 100000) return whole(std::floor(value / 1000) * 1000);
    if (a > 10000) return whole(std::floor(value / 100) * 100);
    if (a > 1000) return whole(std::floor(value / 10) * 10);
    if (a > 100) return whole(std::floor(value));
    if (a > 10) return formatNumber(std::floor(value * 10) / 10, u"0.0");
    if (a < 0.01f) return "0";
    return formatNumber(std::floor(value * 100) / 100, u"0.00");
}

namespace {

QString twoDecimals(double value) { return formatNumber(value, u"0.00"); }
QString oneDecimal(double value) { return formatNumber(value, u"0.0"); }

/// The carriers of the value columns, in their order: electricity, heat, direct cooling, all energy.
constexpr std::array<int, 4> carriers{1, 2, 3, 0};

struct Builder {
    AnalysisTables& tables;
    const TotalAnalysClass& package;
    const AnalysisState& state;
    const Project& building;
    TableForm form;
    int footnotes = 0;

    int count() const { return package.AntalÅtgärder(); }
    /// Step 0 and a step that chose nothing have no measure.
    const TotalAnalysÅtgärdClass* measure(int m) const {
        return m >= 1 && m <= count() ? &package.Åtgärd(m) : nullptr;
    }
    int skallGrupp(int m) const { return measure(m) ? measure(m)->SkallGrupp : 0; }
    int kombinationsIndex(int m) const { return measure(m) ? measure(m)->KombinationsIndex : 0; }
    QString name(int m) const { return measure(m) ? NamnCmx(package, m) : QString(); }

    void checkMeasure(int m) const {
        if (m < 0 || m > lastSlot)
            throw Error(Strings(32112).arg(m).arg(lastSlot));  // Measure no. %1 lies outside the tables
    }

    /// Marks `m` and the members of its must and combination groups as in the package result.
    void ÅTApre(int m) {
        checkMeasure(m);
        tables.included[m] = true;
        const int must = skallGrupp(m), combination = kombinationsIndex(m);
        for (int v = 1; v <= count(); ++v) {
            checkMeasure(v);
            if ((must != 0 && skallGrupp(v) == must) ||
                (combination != 0 && kombinationsIndex(v) == combination))
                tables.included[v] = true;
        }
    }

    /// " 2 5 7 )": the members of group `group` of a kind.
    QString members(int group, int (Builder::*groupOf)(int) const) const {
        QString text;
        for (int v = 1; v <= count(); ++v)
            if ((this->*groupOf)(v) == group) text += QString(" %1").arg(v);
        return text + " )";
    }

    /// The row text of the measure that step `m` chose, with its group's members or a footnote mark.
    QString stepText(int m) {
        QString text = Strings(31633).arg(m).arg(name(m));  // Measure no. %1 %2
        const auto group = [&](int kind, MeasureGroupKind groupKind, int number,
                               int (Builder::*groupOf)(int) const) {
            const QString head = Strings(kind).arg(number).arg(package.groups(groupKind, number).Gruppnamn);
            const QString list =
                " " + Strings(31639) + " (" + members(number, groupOf);  // including measures
            if (form == TableForm::Window) return head + list;
            const QString mark(++footnotes + 1, '*');
            tables.comments << mark + list;
            return head + " " + mark;
        };
        if (const int g = skallGrupp(m); g != 0)
            text = group(32110, MeasureGroupKind::Must, g, &Builder::skallGrupp);  // Required measure no.
        if (const int c = kombinationsIndex(m); c != 0)
            text = group(32111, MeasureGroupKind::Combination, c, &Builder::kombinationsIndex);  // Combined
        return text;
    }

    void addStep(const std::array<QString, 14>& row) {
        if (static_cast<int>(tables.steps.size()) >= AnalysisTables::maxRows)
            throw Error(
                Strings(32113).arg(AnalysisTables::maxRows));  // The results table holds at most %1 rows
        tables.steps.push_back(row);
    }

    void baseRow() {
        const SlotResults& base = state.slot(0);
        std::array<QString, 14> row;
        row.fill("-");
        row[0] = Strings(31632);  // Without measures
        for (int i = 0; i < 4; ++i) row[2 + 2 * i] = GetRough(base.EnergiResult(carriers[i]));
        row[10] = GetRough(base.DriftKostnad(0) / 1000);
        addStep(row);
    }

    void stepRow(int s) {
        const SlotResults& slot = state.slot(s);
        const int m = slot.ValdÅtgärd;
        ÅTApre(m);
        std::array<QString, 14> row;
        row[0] = stepText(m);
        row[1] = GetRough(slot.kostnad / 1000);
        for (int i = 0; i < 4; ++i) {
            row[2 + 2 * i] = GetRough(slot.EnergiResult(carriers[i]));
            row[3 + 2 * i] = GetRough(slot.EnergiBesparing(carriers[i]));
        }
        row[10] = twoDecimals(slot.DriftKostnad(0) / 1000);
        row[11] = twoDecimals(slot.Besparing(0) / 1000);
        if (form == TableForm::Window)
            row[11] += QString(" (%1:%2)").arg(twoDecimals(slot.BesparingTot(0) / 1000)).arg(s);
        row[12] = twoDecimals(slot.IntRänta);
        row[13] = oneDecimal(slot.IntRäntaTot);
        addStep(row);
    }

    /// "Med alla åtgärder (2,5 och 7)", or "Med åtgärd7" for a single one.
    QString packageText() const {
        std::vector<int> marked;
        for (int v = 1; v <= count(); ++v)
            if (tables.included[v]) marked.push_back(v);
        const int c = static_cast<int>(marked.size());
        QString list;
        for (int k = 1; k <= c; ++k) {
            list += QString::number(marked[k - 1]);
            if (k < c - 1) list += ",";
            if (k == c - 1) list += " " + Strings(32030) + " ";  // and
        }
        return c < 2 ? Strings(31636) + list
                     : Strings(31637).arg(list);  // With measure; with all measures (%1)
    }

    void packageRows(int n) {
        std::array<QString, 14> separator;
        separator.fill("*******");
        separator[0] = QString(35, '*');
        addStep(separator);
        const SlotResults& base = state.slot(0);
        const SlotResults& last = state.slot(n);
        std::array<QString, 14> row;
        row[0] = packageText();
        row[1] = GetRough(state.TotalInvestering / 1000);
        for (int i = 0; i < 4; ++i) {
            const int k = carriers[i];
            row[2 + 2 * i] = GetRough(last.EnergiResult(k));
            row[3 + 2 * i] = GetRough(base.EnergiResult(k) - last.EnergiResult(k));
        }
        row[10] = twoDecimals(last.DriftKostnad(0) / 1000);
        // What the whole package saves against the building without measures, on the screen as on paper: the
        // last step's own saving would pass for the package's.
        row[11] = twoDecimals((base.DriftKostnad(0) - last.DriftKostnad(0)) / 1000);
        row[12] = "-";
        row[13] = form == TableForm::Window ? twoDecimals(last.IntRäntaTot) : QString();
        addStep(row);
    }

    /// The measure chosen at the last step whose measure is in exclusion group `x`, or 0.
    int excludedBy(int x) const {
        int found = 0;
        for (int s = 1; s <= state.AntalImplementeringar; ++s) {
            const int chosen = state.slot(s).ValdÅtgärd;
            if (measure(chosen) && measure(chosen)->EjKombinationsIndex == x) found = chosen;
        }
        return found;
    }

    void leftOutRow(int i) {
        if (static_cast<int>(tables.leftOut.size()) >= AnalysisTables::maxRows)
            throw Error(Strings(32114).arg(AnalysisTables::maxRows));  // The table of measures left out holds
        QString text = Strings(31633).arg(i).arg(name(i));             // Measure no. %1 %2
        if (state.TotalAnalysOrdning[i] == 0) {
            text = Strings(31634).arg(text);  // %1 saves too little!
        } else if (const int x = package.Åtgärd(i).EjKombinationsIndex; x != 0) {
            const int by = excludedBy(x);
            // %1 cannot be combined with measure %2
            text = Strings(31635).arg(text, by != 0 ? QString::number(by) : QString());
        }
        // The slots of a combination analysis begin with each measure alone; step-wise, they hold the steps.
        const SlotResults& slot = state.ProcessSimulation == 1 ? state.slot(i) : state.lastTrial[i];
        std::array<QString, 8> row;
        row[0] = text;
        row[1] = GetRough(enteredInvestment(package.Åtgärd(i), building) / 1000);
        for (int k = 1; k <= 3; ++k) row[1 + k] = GetRough(slot.EnergiBesparing(k));
        row[5] = GetRough(slot.EnergiBesparing(1) + slot.EnergiBesparing(2) + slot.EnergiBesparing(3));
        row[6] = twoDecimals(slot.Besparing(0) / 1000);
        row[7] = twoDecimals(slot.IntRänta);
        tables.leftOut.push_back(row);
    }
};

}  // namespace

int lastChosenStep(const AnalysisState& state) {
    int last = 0;
    for (int s = 1; s <= state.AntalImplementeringar; ++s)
        if (state.slot(s).ValdÅtgärd > 0) last = s;
    return last;
}

void fillAnalysisTables(AnalysisTables& tables, const TotalAnalysClass& package, const AnalysisState& state,
                        const Project& building, TableForm form) {
    tables = {};
    Builder builder{tables, package, state, building, form};
    for (int m = 1; m <= package.AntalÅtgärder(); ++m) builder.checkMeasure(m);
    builder.baseRow();
    const int n = state.AntalImplementeringar;
    tables.simulationPoints = lastChosenStep(state);
    // The page lists every step, the window those up to the last that chose a measure.
    const int lastRow = form == TableForm::Window ? tables.simulationPoints : n;
    if (form == TableForm::Printout)
        for (int s = 1; s <= n; ++s) builder.ÅTApre(state.slot(s).ValdÅtgärd);
    for (int s = 1; s <= lastRow; ++s) builder.stepRow(s);
    for (int i = 1; i <= package.AntalÅtgärder(); ++i)
        if (!tables.included[i]) builder.leftOutRow(i);
    if (n > 1) builder.packageRows(n);
}
