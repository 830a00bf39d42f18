#pragma once

#include "printing/rules/legacy_report.h"
#include "ui/kit/beside_windows.h"
#include "ui/kit/dialog.h"

class QTimer;

class Workspace;
struct Run;

/// The older report of the specific energy use, for BBR 15 to BBR 24 and the Estonian rules. Its choices are
/// the project's older rule record, which its OK buttons store.
class LegacyRuleWindow : public DraftDialog<LegacyChoices> {
public:
    LegacyRuleWindow(Workspace& workspace, QWidget* parent);

    const LegacyReport& report() const { return report_; }
    /// Shows the settings in place of the report.
    void showSettings();

private:
    int mapVersion_ = -1;  ///< of the zone map last drawn; none before the first Swedish rules
    void settle();
    void addReport(Form form);
    void addSettings(Form form);
    void addZones(Form form);
    void addBuildingType(Form form);
    void addPowerAndFlow(Form form);
    void addShares(Form form);
    /// Keeps what was changed in the choices in the project and shows the report again; false where another
    /// window changed the same values meanwhile, which has been told.
    /// `closing` at the window's OK, which keeps the building type where the settings keep premises or a
    /// dwelling.
    bool store(bool closing);
    void printReport();
    void printSheet();
    LiveText helpOf(int text);
    void showBBR19Requirements();
    /// The mean or design flow as the box shows it.
    QString flowText(double flow) const;
    /// Closes the help box and the requirement panel.
    void closeHelps();

    Workspace& workspace_;
    int site_ = 0;         ///< the Sveby site of the climate
    Opening opening_;      ///< the project as the choices were last taken from it or into it
    LegacyChoices taken_;  ///< the choices as they were then
    LegacyReport report_;
    bool settingsShown_ = false;
    bool printWait_ = false;      ///< the print command pauses for the developer
    bool settingsTaken_ = false;  ///< the settings' OK was pressed: BBR 22 has its information too
    bool infoPremises_ =
        true;  ///< the BBR 19 information is that of premises: set at opening and at the settings' OK
    QString lastHelp_;             ///< what the help box showed last
    QTimer* helpTimer_ = nullptr;  ///< closes a help ten seconds after it opened
};

/// What the rules ask of premises or of dwellings under the chosen version, zone by zone.
Dialog* newLegacyRequirementPanel(const LegacyChoices& choices, const Run& run, bool premises,
                                  QWidget* parent);

/// Opens the window over the main window.
void showLegacyRuleReport(QWidget* parent, Workspace& workspace);
