#pragma once

#include "project/hvac/climate_control.h"
#include "ui/kit/dialog.h"

class Workspace;

using AiringTable = Array<float, DayParts, Range<0, 6>>;

/// What people do on warm days, by day and at night, as a table: more infiltration through open windows in
/// three bands of outdoor temperature, and machines, persons and lighting switched off above 25 °C indoors.
class AiringTableDialog : public DraftDialog<AiringTable> {
public:
    AiringTableDialog(AiringTable table, QWidget* parent);

protected:
    bool confirm() override;
};

/// The working day's table of the project; OK commits it.
void editAiringTable(QWidget* parent, Workspace& workspace);
