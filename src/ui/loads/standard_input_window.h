#pragma once

#include "project/project.h"
#include "ui/kit/dialog.h"

class Workspace;

/// What the window for standard user input works on: a copy of the project, which its buttons change, and the
/// choices of the window itself.
struct StandardInputDraft {
    Project project;
    bool asNumber = false;           ///< persons are given as a number per zone
    std::array<bool, 4> normRows{};  ///< the norm's rows that are ticked
    float areaPerPerson = 10;        ///< m² per person, for an activity's heat
    int windowRow = -1;              ///< in the table of window types
    int peopleRow = -1;              ///< in the table of activities
    int roomType = 1;                ///< whose persons' heat the activity gives
    bool edited = false;             ///< a button has changed the project
};

/// Works out standard user input for blocks of flats, and reference values of windows and persons, and puts
/// them into the project. Closing it calculates the year again when anything was put in.
class StandardInputWindow : public DraftDialog<StandardInputDraft> {
public:
    StandardInputWindow(Workspace& workspace, QWidget* parent);
    void done(int result) override;

private:
    Project& project() { return draft().project; }
    void addPersons(Form page);
    void addNormRow(Form page, int row);
    void addHotWater(Form page);
    void addIndoorTemperature(Form page);
    void addWindows(Form page);
    void addActivities(Form page);

    Workspace& workspace_;
};
