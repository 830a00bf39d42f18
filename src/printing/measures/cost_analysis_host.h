#pragma once

// The list of measures in the window that shows the profitability diagrams: which control became active, the
// delete marks and the unit choices of the saving columns.

#include <QString>
#include <array>
#include <functional>
#include <vector>

/// The controls of the window that shows the measures beside the diagrams.
struct CostAnalysisHost {
    QString ActiveControlName;     ///< "Command3", "DelAct" or "EBESP": the control that became active last
    int ListOffset = 0;            ///< measure in the first row of the lists
    std::vector<int> DelAct;       ///< check box of each visible row, 1 = delete
    std::vector<int> MyDelAct;     ///< delete mark of each measure
    bool Command3Enabled = false;  ///< the delete button
    int Nro = 0;                   ///< number of measures
    std::array<int, 2> ebespSortIn{};       ///< unit choice of the two saving columns
    std::array<QString, 2> ebespSortTexts;  ///< their shown texts
    std::vector<int> SOEBespData;           ///< unit choice stored for each row
    std::array<QString, 5> SortLabel;       ///< captions; 3 and 4 show the unit choices
    std::function<void()> KrPerKwh_V_Change, Autos_Click;
    bool CalcError = false;
    bool calculateEnabled = true;  ///< the control that clearing the error flag disables
};

void MarkCommand3Active(CostAnalysisHost& host);
void MarkDelActActive(CostAnalysisHost& host, int row);
void MarkEbespActive(CostAnalysisHost& host, int row);
void ApplyDeleteMark(CostAnalysisHost& host, int row);
void ApplySavingSortChoice(CostAnalysisHost& host, int row);
void ClearErrorFlag(CostAnalysisHost& host);
