// The series of runs and the outputs of a new user's road, in each language: a school in Luleå, with a gym
// hall beside it as a second file.

#include "support/gui/desktop.h"
#include "support/gui/steps.h"
#include "ui/road/series.h"
#include "ui/shell/running_program.h"

namespace {

class SeriesRoad : public RunningProgram, public testing::WithParamInterface<const char*> {
protected:
    void use(int text, const Step& step) {
        user.inDialog(step);
        entry(text).trigger();
    }
    QString saveIn(const QString& path) {
        QFile::remove(path);
        user.picksFile(path);
        entry(37).trigger();  // Save as
        return path;
    }
};

}  // namespace

TEST_P(SeriesRoad, FromTheTotalAnalysisToTheFilledReport) {
    Desktop::instance();
    if (QString(GetParam()) != "Svenska") picks(GetParam());
    startWith("new3");                         // the typical school
    use(18046, confirmed([](QDialog& sites) {  // Sveby sites
            auto& list = control<QTreeWidget>(sites, "sites");
            const QList<QTreeWidgetItem*> found = list.findItems("Luleå", Qt::MatchStartsWith);
            ASSERT_FALSE(found.isEmpty());
            list.setCurrentItem(found.first());
        }));
    SeriesFiles files{.folder = freshFolder()};
    // The gym hall: one storey of high rooms.
    use(75, confirmed([](QDialog& building) {
            type(building, "storeys", "1");
            type(building, "areaPerStorey", "400");
            type(building, "hpp", "7");
        }));
    files.gymHall = saveIn(files.folder + "/Gymnastiksal.qh5");
    workspace().undo();
    files.school = files.folder + "/Skolan.qh5";
    ASSERT_TRUE(workspace().saveTo(files.school));
    ASSERT_NE(project().building.Bv_Totalyta, 400);

    walkTheSeries(*program, user, files);
}

INSTANTIATE_TEST_SUITE_P(In, SeriesRoad, testing::Values("Svenska", "English", "Eesti", "Deutsch"),
                         [](const auto& info) { return info.param; });
