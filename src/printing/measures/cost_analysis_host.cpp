/*
 * Notes which control became active last and lets the handlers for delete marks and unit choices
 * act on it, so a change is stored only when it came from the matching control.
 */
#include "printing/measures/cost_analysis_host.h"

void MarkCommand3Active(CostAnalysisHost& host) { host.ActiveControlName = "Command3"; }
void MarkDelActActive(CostAnalysisHost& host, int) { host.ActiveControlName = "DelAct"; }
void MarkEbespActive(CostAnalysisHost& host, int) { host.ActiveControlName = "EBESP"; }

void ApplyDeleteMark(CostAnalysisHost& host, int row) {
    const int measure = host.ListOffset + row;
    if (host.ActiveControlName == "DelAct" && row >= 0 && row < static_cast<int>(host.DelAct.size()) &&
        measure < static_cast<int>(host.MyDelAct.size()))
        host.MyDelAct[measure] = host.DelAct[row];
    // Recomputed on each call from the marks of all measures, so one scrolled out of the list
    // still enables the button.
    host.Command3Enabled = false;
    for (int i = 0; i < host.Nro && i < static_cast<int>(host.MyDelAct.size()); ++i)
        if (host.MyDelAct[i] == 1) host.Command3Enabled = true;
}

void ApplySavingSortChoice(CostAnalysisHost& host, int row) {
    // The second column takes over the first one's choice before anything is stored, so row 1
    // stores that choice too. The callbacks run after the storing and may be empty.
    host.ebespSortIn[1] = host.ebespSortIn[0];
    host.ebespSortTexts[1] = host.ebespSortTexts[0];
    if (host.ActiveControlName == "EBESP" && row >= 0 && row < 2) {
        if (row >= static_cast<int>(host.SOEBespData.size())) host.SOEBespData.resize(row + 1);
        host.SOEBespData[row] = host.ebespSortIn[row];
        if (host.KrPerKwh_V_Change) host.KrPerKwh_V_Change();
        if (host.Autos_Click) host.Autos_Click();
    }
    host.SortLabel[3] = "[" + host.ebespSortTexts[0] + "]";
    host.SortLabel[4] = "[" + host.ebespSortTexts[1] + "]";
}

void ClearErrorFlag(CostAnalysisHost& host) {
    host.calculateEnabled = false;
    host.CalcError = false;
}
