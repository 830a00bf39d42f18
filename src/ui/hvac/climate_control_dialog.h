#pragma once

#include <optional>

#include "project/hvac/climate_control_draft.h"
#include "ui/kit/dialog.h"

class Workspace;

/// The system type and the indoor temperatures of each day type, and the way to the system's parameters.
class ClimateControlDialog : public DraftDialog<ClimateControlDraft> {
public:
    ClimateControlDialog(Workspace& workspace, QWidget* parent);

protected:
    bool confirm() override;

private:
    void addDayTypes();
    void addSystemTypes(Form form);
    void addTemperatures(Form form);
    void addPowers(Form form);

    ClimateControl& control() { return draft().control(dayType_); }
    SystemType type() { return control().Bv_Systemval; }
    void chooseType(SystemType type);
    void setCoolingRequired(bool required);
    bool checkTemperatures(DayType dayType);
    void editParameters();
    QString cameWithType() const;

    Workspace& workspace_;
    DayType dayType_ = DayType::Workday;
    bool typeChanged_ = false;
    /// The day type whose system the user chose last, as the choice left it.
    std::optional<std::pair<DayType, ClimateControl>> chosen_;
    bool inKilowatts_ = false;
};
