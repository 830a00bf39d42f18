#pragma once

#include "engine/totals/design_power.h"
#include "ui/kit/dialog.h"

class QGridLayout;
class Workspace;

/// How the design heating power of the building and of the heating battery is found, for day and night, with
/// the indoor temperature, the UA value, the design outdoor temperatures and the gains to count as the user
/// chooses. OK locks the shown figures into the project; the release button gives the powers back to the
/// runs.
class DesignPowerDialog : public DraftDialog<DesignPowerRecord> {
public:
    DesignPowerDialog(Workspace& workspace, DayType dayType, QWidget* parent);

    /// The record to store after OK or the release: locked or released.
    DesignPowerRecord outcome() const;
    bool releasing() const { return releasing_; }
    const DesignPowerFigures& figures() const { return figures_; }
    DesignPowerInputs inputs() const;

protected:
    bool confirm() override;

private:
    void figure();
    void addTop(Form& form);
    QWidget* buildingGroup();
    QWidget* ventilationGroup();
    QWidget* totalGroup();

    Workspace& workspace_;
    DayType dayType_;
    DesignPowerFigures figures_;
    bool releasing_ = false;
};

/// The design power of the open project, in the dialog beside the main window; its lock or release writes the
/// record and runs the project anew. Null where there is no run to figure it from.
DesignPowerDialog* editDesignPower(QWidget* parent, Workspace& workspace);
/// Whether the dialog stands open beside `parent`: the main window's input menus wait for it meanwhile.
bool designPowerOpen(QWidget* parent);
