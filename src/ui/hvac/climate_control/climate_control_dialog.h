#pragma once

#include <optional>

#include "project/hvac/climate_control_draft.h"
#include "ui/kit/dialog.h"

class QTimer;
class Workspace;
enum class ClimateControlLayout;

/// The caption and the help text of a system type.
QString captionOf(SystemType type);
QString helpOf(SystemType type);

/// Whether a day type's system has parameters to open. Without a system the user is told so, with the code.
bool hasParameters(QWidget* parent, SystemType type);

/// The system type and the indoor temperatures of each day type, and the way to the system's parameters.
class ClimateControlDialog : public DraftDialog<ClimateControlDraft> {
public:
    ClimateControlDialog(Workspace& workspace, QWidget* parent);
    /// Goes on with a draft that another layout began.
    ClimateControlDialog(Workspace& workspace, ClimateControlDraft draft, QWidget* parent);

    /// The layout that the user went to; none when the dialog closed by OK or Cancel.
    std::optional<ClimateControlLayout> switchedTo() const { return switchedTo_; }

protected:
    bool confirm() override;

private:
    void addHiddenControls();
    void addDayTypes();
    void addSystemTypes(Form form);
    void addTemperatures(Form form);

    ClimateControl& control() { return draft().control(dayType_); }
    SystemType type() { return control().Bv_Systemval; }
    void chooseType(SystemType type);
    /// Brings a system read from a file into the window, as a fetched system comes.
    void takeSystemOf(const Project& project);
    void setCoolingRequired(bool required);
    bool checkTemperatures(DayType dayType);
    void editParameters();
    QString cameWithType() const;

    Workspace& workspace_;
    static QString dayTypeText(DayType dayType);

    DayType dayType_ = DayType::Workday;
    QString dayTypeText_;
    /// The note that the parameters have changed stands for two seconds after each choice of a type.
    bool typeChanged_ = false;
    bool coolingTypesOffered_ = true;
    bool coolingHelpOffered_ = true;
    QTimer* typeChangedShown_;
    /// The day type whose system the user chose last, as the choice left it.
    std::optional<std::pair<DayType, ClimateControl>> chosen_;
    std::optional<ClimateControlLayout> switchedTo_;
};
