#pragma once

// A school in Luleå with a gym hall beside it, described by a new user through the real main window in the
// language of the test. Each step is what the user does in one part of the program; a test takes them one
// after the other, and the steps of the later part of the road (measures, costs, studies, the co-run of the
// two files, reports) go between the describing steps and the last save.

#include <QString>

#include "support/gui/steps.h"
#include "ui/road/menu_texts.h"
#include "ui/shell/running_program.h"

struct Project;
struct RuleCheck;

/// The project as the file at `path` holds it: written again, it gives the same file.
void expectTheFileHolds(const Project& project, const QString& path);

/// One body of the graphic editor, m.
struct DrawnBody {
    QString name;
    float length, width, height;  ///< along x (east), along y (north) and up
    int storeys;
};

inline const DrawnBody schoolBody{"Skolhus", 60, 15, 10.5F, 3};
inline const DrawnBody gymBody{"Idrottshall", 36, 20, 8, 1};

class SchoolRoad : public RunningProgram, public testing::WithParamInterface<const char*> {
public:
    /// The language of the test, as the start menu names it.
    QString language() const { return GetParam(); }

    /// The first start from an empty home folder: the language is chosen in the start menu, which then
    /// speaks it, and a new typical school is started.
    void startInTheChosenLanguage();
    void chooseSite(const QString& name);
    /// Graphic input is chosen, and the envelope is drawn as one body and taken into the project.
    void drawEnvelope(const DrawnBody& body);
    /// The typical building's supply and exhaust air, with heat recovery of this efficiency, %.
    void describeVentilation(int efficiency);
    /// A ground-source heat pump with an electric boiler behind it, and solar cells on the roof, m².
    void describeHeatPumpAndSolarCells(float cellArea);
    /// The verdict of the building rules, which the panel and the report show.
    const RuleCheck& verdict();
    /// The window of the passive-house criteria, open beside the main window.
    QDialog& openPassiveHouseCriteria();
    /// Saves under a new name in a fresh folder, and gives the path.
    QString saveAs(const QString& name);
    /// A new project for the gym hall, the school's second zone, in a file of its own.
    void describeGymHall();
    void openProject(const QString& path);
    /// Ends the program, which must not ask anything, and starts it again with `path`.
    void quitAndStartWith(const QString& path);

    using RunningProgram::program;
    using RunningProgram::project;
    using RunningProgram::user;
    using RunningProgram::workspace;

    QAction& entry(MenuText text);
    /// Gives the command of a menu entry, and does `step` in the dialog that it opens.
    void use(MenuText text, const Step& step);
};
