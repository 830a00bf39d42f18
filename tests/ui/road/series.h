#pragma once

// The second half of a new user's road, through the real main window: the series of runs on the project
// that is open, and what goes out of the program. Each step leaves the main window as it found it, with no
// window of its own left open. The steps of its dialogs go to `user`, the test's one: a second user who
// waits while a dialog works would cancel it.

#include <QString>

class Program;
class User;

/// Where the outputs of the road go, and the two zone files of the co-run.
struct SeriesFiles {
    QString school;   ///< the project that is open
    QString gymHall;  ///< a second project beside it
    QString folder;   ///< for the printout, the workbook and the report
};

/// The total analysis of the package of ten measures for older schools, step by step from the most
/// profitable. The project is left as it was.
void analyseTenMeasures(Program& program, User& user);
/// The project's life-cycle cost, then the project and the same one with a better heat exchanger side by
/// side.
void compareTwoAlternatives(Program& program, User& user);
/// The year as the U-values go from half to one and a half of the entered ones.
void studyTheInsulation(Program& program, User& user);
/// The school and the gym hall as two zones of one building, each by its floor area.
void coRunTheZones(Program& program, User& user, const SeriesFiles& files);
/// Every sheet of the input, the result tables and the bar charts, into one PDF file.
void printTheWholeProject(Program& program, User& user, const SeriesFiles& files);
/// The results of the run into a workbook.
void exportTheResults(Program& program, User& user, const SeriesFiles& files);
/// The shipped energy report in the user's language, filled from the run.
void fillTheReportTemplate(Program& program, User& user, const SeriesFiles& files);

/// All the steps above in turn.
void walkTheSeries(Program& program, User& user, const SeriesFiles& files);
