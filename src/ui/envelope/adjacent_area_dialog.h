#pragma once

#include <optional>

#include "engine/prepare/adjacent_area_curves.h"
#include "project/envelope/ground/adjacent_area.h"
#include "ui/kit/dialog.h"

class Workspace;

/// The controlled adjacent area: its sides, how it is run in each season and day part, and its temperature
/// and powers over the outdoor temperature. OK recalculates the year.
class AdjacentAreaDialog : public DraftDialog<ExternalBuildingPart> {
public:
    AdjacentAreaDialog(Workspace& workspace, QWidget* parent);

    /// The four columns of the operation: day and night in winter, then in summer.
    static AdjacentOperation& column(ExternalBuildingPart& area, int k);

private:
    void addSides(Form form);
    void addOperation(Form form);
    void addDiagram(Form form);
    /// Typing into a column also fills the columns that take no values of their own.
    Bound<double> operationCell(int k, float AdjacentOperation::*value);
    void followFirstColumn();

    Workspace& workspace_;
    std::array<bool, 4> enabled_{true, false, false, false};  ///< the column takes values of its own
    int copyColumn_ = -1;                  ///< the side whose values Set copies; -1 for none
    std::optional<AdjacentCurves> drawn_;  ///< as Draw last worked it out
};

/// Shows the dialog, and after OK makes the draft the project's adjacent area and recalculates.
void editAdjacentArea(QWidget* parent, Workspace& workspace);
