#pragma once

#include <vector>

#include "project/measures/measure_package.h"
#include "project/project.h"
#include "ui/kit/beside_windows.h"
#include "ui/kit/dialog.h"

class Workspace;

/// What an analysis leaves for putting its measures into the building.
struct AnalysedStates {
    Project before;           ///< the building when the analysis started
    std::vector<int> chosen;  ///< the measure of each step kept, in step order
};

/// Asks which building the program shall keep after an analysis: the one before it, the one with the
/// measures it chose, or one with the measures the user ticks. Each button makes one change of the project:
/// what the chosen building differs in from the project as the question found it is brought into the project
/// as it stands then (`takeEdits`), so that a change made meanwhile elsewhere stays.
class MeasureStateDialog : public Dialog {
public:
    MeasureStateDialog(Workspace& workspace, TotalAnalysClass package, AnalysedStates states,
                       bool offerAnalysed, QWidget* parent);

    static constexpr int maxRows = 40;

    void keepOriginal();
    void keepAnalysed();
    void showPicking();
    void keepPicked();

private:
    void finish(const Project& building, const QString& action);

    Workspace& workspace_;
    Opening opening_;  ///< the project as the question found it
    TotalAnalysClass package_;
    AnalysedStates states_;
    std::vector<bool> ticked_;
    bool picking_ = false;
};
