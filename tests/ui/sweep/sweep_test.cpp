#include <QApplication>

#include "results/figures/result_view.h"
#include "sweeper.h"
#include "ui/shell/running_program.h"

namespace {

/// The controls that rightly leave things as they are, as "window: control".
const QStringList mayDoNothing{
    "Internvärme: TWOZONE3",                  // Copies to the day type that is out of view.
    "Hjälp > Programhantering > Beräkna om",  // The same project gives the same figures.
    "Fjärrvärmetaxa: Arkiv > Spara taxa",     // Writes the file that was chosen before.
    "Anteckningar: Arkiv > Avbryt",           // An entry of the menu without a command of its own.
    "Byt namn: Återställ original",           // The names are the original ones.
    // Keeps the courses as they stand, to be drawn beside those of a later run.
    "Dygnsförlopp vid en viss utetemperatur: Store1",
    // The boxes only show which earlier versions have left settings.
    "Visa reg: version2003",
    "Visa reg: version2007",
    "Visa reg: version2010",
    "Visa reg: version2012",
    "Visa reg: version2013",
    // They put the norm's values into the project, which the window holds until it closes, or ask for a row.
    "Hjälp till indata: Set_HotWater",
    "Hjälp till indata: Set_IndoorTemp",
    "Hjälp till indata: Set_PersonHeat_20",
    "Hjälp till indata: Set_PersonHeat_21",
    "Hjälp till indata: Set_PersonHeat_22",
    "Hjälp till indata: Set_PersonHeat_23",
    "Hjälp till indata: Set_Window_S0",
    "Hjälp till indata: Set_Window_S1",
    "Hjälp till indata: Set_Window_S2",
    "Hjälp till indata: Set_Window_S3",
    "Hjälp till indata: Set_Window_S4",
    "Hjälp till indata: Set_Window_U0",
    "Hjälp till indata: Set_Window_U1",
    "Hjälp till indata: Set_Window_U2",
    "Hjälp till indata: Set_Window_U3",
    "Hjälp till indata: Set_Window_U4",
    // The built-in packages for new and older offices and new schools are one package, as are those for new
    // and older dwellings: the second of them finds its measures in place already.
    "Totalanalys: Favoriter > Standardanalys nybyggda bostäder",
    "Totalanalys: Favoriter > Standardanalys nybyggda kontor",
    "Totalanalys: Favoriter > Standardanalys äldre kontor",
    "Totalanalys: CancelCalc",                     // Stop, while no analysis runs.
    "Totalanalys: CommandMove1",                   // Moves the first measure up, where it stays.
    "Kopiera resultat till excel: Arkiv > Spara",  // Writes the template's working file.
    "Export av beräkningsvariabler: File",         // Writes the table to the working folder.
    "Ventilationsaggregat: WorkDay_Command0",      // The unit list shows the working days already.
    "Ventilationsaggregat: Summer_Command0",       // And the summer.
    // The weekend that splitting the day types begins with is the working day's own.
    "Klimathållningssystem: CopyHolodayToWorkday",
    "Klimathållningssystem: CopyWorkdayToHoloday",
};

constexpr int buildings = 3;

class Sweep : public RunningProgram, public testing::WithParamInterface<int> {
protected:
    Sweep() { qputenv("PATH", ""); }  // So that no calculator is found and started.

    /// Sweeps the building, and then confirms every `stride`th change on its own, under each view in turn.
    void sweep(int stride) {
        startWith("new" + QString::number(GetParam() + 1));
        program->window().showNormal();  // At its own size, which suits the smallest screen.
        qApp->removeEventFilter(&user);  // The sweeper takes over.
        Sweeper sweeper(*program);
        sweeper.sweep();
        EXPECT_GE(sweeper.windowCount(), 60);
        for (const QString& control : sweeper.idle)
            EXPECT_TRUE(mayDoNothing.contains(control)) << "does nothing: " << control.toStdString();

        constexpr std::array views{ResultView::EnergyBars, ResultView::PowerBars, ResultView::Duration,
                                   ResultView::Supply};
        for (int turn = 0, change = GetParam() * stride / buildings; change < sweeper.changes.size();
             change += stride) {
            setView(workspace().settings().results, views[turn++ % views.size()]);
            sweeper.confirm(sweeper.changes[change]);
        }
    }
};

}  // namespace

TEST_P(Sweep, EveryControlDoesSomethingAndBreaksNothing) { sweep(60); }

// Takes some minutes. Run it before a release, with --gtest_also_run_disabled_tests.
TEST_P(Sweep, DISABLED_EveryChangeCanBeConfirmedOnItsOwn) { sweep(1); }

INSTANTIATE_TEST_SUITE_P(DefaultBuildings, Sweep, testing::Range(0, buildings));
