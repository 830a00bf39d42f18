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

/// The table of one day type of the project; OK commits it. The day type is the one that the caller shows.
void editAiringTable(QWidget* parent, Workspace& workspace, DayType dayType);
