#pragma once

// The two tables of an analysed package that the result window shows and prints: the steps taken, and the
// measures that did not end up in the package with the reason why.

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "measures/analysis_state.h"

struct Project;
struct TotalAnalysClass;

/// A number rounded down to a step that grows with its size: 1234.5 gives 1230, 12.345 gives 12.3.
QString GetRough(float value);

/// Which of the two forms of the tables: the window's, or the printed page's with footnote marks for the
/// group measures.
enum class TableForm { Window, Printout };

struct AnalysisTables {
    static constexpr int maxRows = 256;

    /// Columns: row text, investment kkr, then consumption and saving of electricity, heat, direct cooling
    /// and all energy in kWh, of the running cost in kkr, and the internal rates in %.
    std::vector<std::array<QString, 14>> steps;
    /// Columns: row text, investment kkr, savings of electricity, heat and direct cooling in kWh, of all
    /// energy, of the running cost in kkr, and the measure's own internal rate in %.
    std::vector<std::array<QString, 8>> leftOut;
    /// The printed form's footnotes: the members of each group measure.
    QStringList comments;
    /// The last step that chose a measure: the charts draw steps 1 to this.
    int simulationPoints = 0;
    /// By measure number 0..355: in the package result.
    std::vector<bool> included = std::vector<bool>(lastSlot + 1);
};

/// Fills `tables` from the package and its last analysis over `building`, the base case, on which the
/// investments of the measures left out are reckoned. A package that needs more rows than the tables
/// hold, or has measures numbered beyond the marks, throws an Error, and `tables` keeps what was filled.
/// The last step of the analysis that chose a measure, or 0: the charts draw the steps up to it.
int lastChosenStep(const AnalysisState& state);

void fillAnalysisTables(AnalysisTables& tables, const TotalAnalysClass& package, const AnalysisState& state,
                        const Project& building, TableForm form);
