/*
 * Exercises the simple comparison window, which gathers alternatives from the last run and a
 * numbered list of points. A test drives it as a user would, through named fields and buttons, or
 * calls its methods directly, and then reads the data behind it. Alternativ holds the
 * alternatives, TS the comparison that is written to and fetched from file, and Temp the working
 * copy that the point list edits. StoredSimpleComparison and the comparison folder lie outside the
 * window, so the file tests clear the stored comparison before and after themselves.
 */
#include "ui/measures/comparison/comparison_window.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>

#include "platform/files.h"
#include "platform/paths.h"
#include "project/project.h"
#include "results/run.h"
#include "support/common/scoped_language.h"
#include "support/common/stored_comparison.h"
#include "support/gui/gallery.h"
#include "support/gui/user.h"

namespace {

/// The window after one alternative has been taken from the office's run.
SimpleComparisonWindow* withAlternative(TestWorkspace& workspace) {
    // The caller owns the window. The ground is stored before the alternative is begun, and the
    // typed values enter Alternativ when ok1 is clicked.
    auto* window = new SimpleComparisonWindow(workspace, nullptr);
    window->storeGround();
    window->beginAlternative();
    type(*window, "Name_Text1", "Tilläggsisolering");
    type(*window, "Investeringskostnads_Text", "250");
    type(*window, "LifeTime_Text", "40");
    click(*window, "ok1");
    return window;
}

GALLERY_WINDOW(SimpleComparison, new SimpleComparisonWindow(workspace, nullptr))
GALLERY_WINDOW(SimpleComparisonAlternatives, withAlternative(workspace))
GALLERY_WINDOW(SimpleComparisonPoints, [&] {
    auto* window = new SimpleComparisonWindow(workspace, nullptr);
    // With two measures already counted, storePoint adds the third. Row 0 of the list is the
    // building itself, so row 2 is point 2.
    window->TS.setMeasures_NrOf(2);
    window->storePoint();
    window->numberList()->setCurrentRow(2);
    window->chooseLine(2);
    return window;
}())

TEST(SimpleComparison, TakesTheLastRunIntoAnAlternative) {
    TestWorkspace workspace;
    std::unique_ptr<SimpleComparisonWindow> window(withAlternative(workspace));
    // The window is never shown here, so isVisible would be false whatever the panel's state;
    // isVisibleTo asks whether it would show along with the window.
    EXPECT_TRUE(window->alternativesPanel()->isVisibleTo(window.get()));
    for (const char* ok : {"ok0", "ok1"}) EXPECT_EQ(shownText(*window, ok), "Ok");
    ASSERT_EQ(window->Alternativ.Measures_NrOf(), 1);
    // Measures are numbered from 1.
    const TotalAnalyse_Simple_Measure_Class& entry = *window->Alternativ.Measures(1);
    EXPECT_EQ(entry.Name, "Tilläggsisolering");
    EXPECT_EQ(entry.Cost, 250);
    EXPECT_EQ(entry.LifeTime, 40);

    // The office is heated by district heating: all of its bought heat is other energy than electricity, in
    // Wh/m² as the run's own figures are.
    const ::Run& run = *workspace.run();
    const float area = workspace.project().building.Bv_Totalyta;
    const auto bought = [&](DayPart part, HeatConsumer consumer) {
        // Heat bought in every form less the part bought as electricity.
        return run.supply.Combined.all(part, consumer, EnergyStep::Bought) -
               run.supply.Combined.electricity(part, consumer, EnergyStep::Bought);
    };
    const float heatingDay =
        bought(DayPart::Day, HeatConsumer::Radiators) + bought(DayPart::Day, HeatConsumer::Ventilation);
    EXPECT_GT(heatingDay, 0);
    // The run's figure is for the whole building in kWh and the entry's is per square metre in Wh,
    // hence the factor 1000 and the division by area. For example, 50 000 kWh over 2 000 m² would
    // be 25 000 Wh/m².
    EXPECT_NEAR(entry.CalcData.HeatingEnergy.ActValue.Day.Energy_m2, heatingDay * 1000 / area, 0.01);
    // The energy total must be the sum of these four parts, with none left out or counted twice.
    const float total = entry.CalcData.Heating.ActValue.Total.Energy_m2 +
                        entry.CalcData.HotWater.ActValue.Total.Energy_m2 +
                        entry.CalcData.UserElectic.ActValue.Total.Energy_m2 +
                        entry.CalcData.BuildingElectic.ActValue.Total.Energy_m2;
    EXPECT_FLOAT_EQ(entry.CalcData.Energy.ActValue.Total.Energy_m2, total);
    // The comparison's own figures hold the property electricity: fans and cooling machines by day.
    EXPECT_FLOAT_EQ(window->Alternativ.CalcData.BuildingElectic.ActValue.Day.Energy_m2,
                    run.RunResult[Term::FanPart].Ene(DayPart::Day) +
                        run.RunResult[Term::CoolMachEl].Ene(DayPart::Day) +
                        run.RunResult[Term::CoolMachWaterEl].Ene(DayPart::Day));
    // Listed with the investment, and with the comparison's own energy as the saving: 0 with three decimals,
    // written with the user's decimal comma.
    EXPECT_EQ(window->alternativesPanel()->findChildren<QLineEdit*>().at(1)->text(), "0,000");
    // These fields are found by their position among the panel's children, so an edit field added
    // ahead of them would shift the indexes.
    EXPECT_EQ(window->alternativesPanel()->findChildren<QLineEdit*>().at(2)->text(), "250");
}

// What overflows a float, or reads as another number than the one typed, is refused as a number field
// refuses it: the box tells why, and the alternative keeps the value typed before.
TEST(SimpleComparison, TypedNumbersAreTakenAsNumberFieldsTakeThem) {
    TestWorkspace workspace;
    std::unique_ptr<SimpleComparisonWindow> window(withAlternative(workspace));
    window->beginAlternative();
    type(*window, "Name_Text1", "Fönsterbyte");
    // Valid numbers go in first, so that there is something to fall back on when the next entries
    // are refused.
    type(*window, "Investeringskostnads_Text", "120");
    type(*window, "LifeTime_Text", "30");
    // 1e39 is above the largest float, about 3.4e38. The entry after it mixes a comma and a point,
    // which does not read as one plain number where the comma is the decimal sign.
    type(*window, "Investeringskostnads_Text", "1e39");
    type(*window, "LifeTime_Text", "1,234.5");
    for (const char* name : {"Investeringskostnads_Text", "LifeTime_Text"})
        EXPECT_FALSE(window->findChild<QLineEdit*>(name)->toolTip().isEmpty()) << name;
    // Ok still goes through after the refusals and stores the last accepted values, 120 and 30.
    click(*window, "ok1");
    ASSERT_EQ(window->Alternativ.Measures_NrOf(), 2);
    EXPECT_EQ(window->Alternativ.Measures(2)->Cost, 120);
    EXPECT_EQ(window->Alternativ.Measures(2)->LifeTime, 30);
}

// Each Cancel closes the edit panel alone, and the Ok of the alternatives has no command: the panels stay as
// they stand.
TEST(SimpleComparison, ACancelClosesTheEditPanelAlone) {
    TestWorkspace workspace;
    std::unique_ptr<SimpleComparisonWindow> window(withAlternative(workspace));
    // Shown for real, since isVisible is true for a panel only when its window is visible too.
    window->show();
    QWidget& alternatives = *window->alternativesPanel();
    click(*window, "ok2");
    EXPECT_TRUE(alternatives.isVisible());
    window->storePoint();
    ASSERT_TRUE(window->findChild<QGroupBox*>("Edit_Picture")->isVisible());
    click(*window, "Cancel2");
    EXPECT_FALSE(window->findChild<QGroupBox*>("Edit_Picture")->isVisible());
    EXPECT_TRUE(alternatives.isVisible());
    // Opens the Property panel, which Cancel1 must then leave open, unlike Cancel2 with the panel
    // for points.
    window->beginAlternative();
    click(*window, "Cancel1");
    EXPECT_TRUE(window->findChild<QGroupBox*>("Property")->isVisible()) << "only its Ok closes it";
}

TEST(SimpleComparison, PointsAreListedMovedAndRemoved) {
    TestWorkspace workspace;
    SimpleComparisonWindow window(workspace, nullptr);
    window.TS.setMeasures_NrOf(2);
    window.storePoint();
    QListWidget& list = *window.numberList();
    // Four rows: the original building and three points, two from the count set above and one from
    // storePoint.
    ASSERT_EQ(list.count(), 4);
    EXPECT_EQ(list.item(0)->text(), "Utgångsbyggnad");
    EXPECT_EQ(list.item(3)->text(), "Åtgärd nr 3");

    // The name is given to the working copy, since the question about removal and the count
    // afterwards are taken from Temp and not from TS.
    window.Temp.Measures(2)->Name = "Värmepump";
    list.setCurrentRow(2);
    window.chooseLine(2);
    User user;
    // The answer is prepared before removeLine, which asks its question while it runs.
    user.answers("Ja");
    window.removeLine();
    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_THAT(user.messages[0].toStdString(), testing::HasSubstr("nr2 Värmepump?"));
    EXPECT_EQ(window.Temp.Measures_NrOf(), 2);
    // The selection stays on row 2, now the last row, as two points remain below the original
    // building.
    EXPECT_EQ(list.currentRow(), 2);
    EXPECT_TRUE(window.Temp.Change);
}

TEST(SimpleComparison, FileWrittenAndFetchedEqualsItself) {
    TestWorkspace workspace;
    StoredSimpleComparison() = {};
    SimpleComparisonWindow window(workspace, nullptr);
    window.TS.Name = "Kv. Eken";
    window.TS.setMeasures_NrOf(2);
    window.TS.Measures(1)->Name = "Värmepump";
    window.TS.Measures(1)->Cost = 300;
    makeFolder(comparisonFolder().path);
    // Stands in the comparison folder before the comparison is stored, so that its contents go
    // into the .tos file as well.
    writeFile(comparisonFolder().path + "/File_001.qh5", "a building");
    const QString path = freshFolder() + "/eken.tos";
    window.storeToFile(path);
    // A copy taken after storing, so it also holds whatever storing may have changed in TS.
    const TotalAnalyse_Simple_Class written = window.TS;

    SimpleComparisonWindow other(workspace, nullptr);
    // With the building file gone from the folder, it can be read back below only if fetching
    // restores it from the .tos file.
    QFile::remove(comparisonFolder().path + "/File_001.qh5");
    other.fetchFromFile(path);
    expectStoredAlike(other.TS, written);
    EXPECT_EQ(shownText(other, "Name_Text0"), "Kv. Eken");
    EXPECT_EQ(other.Temp.Name, "Kv. Eken") << "the name shown is the working copy's, as if typed";
    EXPECT_EQ(readFile(comparisonFolder().path + "/File_001.qh5"), "a building");
    StoredSimpleComparison() = {};
}

TEST(SimpleComparison, AFileThatCannotBeWrittenOrReadSaysSo) {
    TestWorkspace workspace;
    StoredSimpleComparison() = {};
    SimpleComparisonWindow window(workspace, nullptr);
    window.TS.Name = "Kv. Eken";
    const QString folder = freshFolder();
    const QString damaged = folder + "/trasig.tos";
    writeFile(damaged, "ab");
    // Each failure is one warning titled with what failed.
    for (const auto& [title, act] :
         {std::pair<QString, std::function<void()>>{Strings(1759),
                                                    [&] {
                                                        window.storeToFile(folder);  // a folder, no file
                                                    }},
          {Strings(1758), [&] { window.fetchFromFile(damaged); }}}) {
        // A new User for each pass. Its step must be in place before act runs, because the warning
        // box appears during the call; the title is read before the box is dismissed.
        User user;
        QString shownTitle;
        user.inDialog([&](QDialog& box) {
            shownTitle = box.windowTitle();
            box.reject();
        });
        act();
        EXPECT_EQ(shownTitle, title);
    }
    EXPECT_EQ(window.TS.Name, "Kv. Eken") << "the damaged file changes nothing";
    EXPECT_EQ(readFile(damaged), "ab");
    StoredSimpleComparison() = {};
}

TEST(SimpleComparison, TheBuildingIsSavedAsThePointAndKeepsThatFile) {
    TestWorkspace workspace;
    // The project starts in a file of its own, outside the comparison folder, so the change of
    // path checked at the end is a real one.
    workspace.path = freshFolder() + "/office.qh5";
    SimpleComparisonWindow window(workspace, nullptr);
    window.storePoint();
    window.numberList()->setCurrentRow(1);
    window.chooseLine(1);

    // This name would lead out of the comparison folder. The user acknowledges a message and no
    // such folder may appear.
    type(window, "Name_Text0", "../Elsewhere");
    User user;
    user.acknowledges();
    window.saveBuildingForPoint();
    EXPECT_FALSE(folderExists(comparisonFolder().path + "/../Elsewhere"));

    type(window, "Name_Text0", "Eken");
    window.saveBuildingForPoint();
    // The accepted name becomes a folder under the comparison folder, and the building's file is
    // placed in it.
    const QString point = comparisonFolder().path + "/Eken/Fil_001.qh5";
    EXPECT_TRUE(fileExists(point));
    EXPECT_EQ(workspace.projectPath(), point) << "the open project goes on in the point's file";
}

}  // namespace

// The comparison's captions are its own Swedish in every language, as the window words them.
TEST(SimpleComparison, ItsCaptionsAreSwedishInEveryLanguage) {
    const InEnglish english;
    TestWorkspace workspace;
    SimpleComparisonWindow window(workspace, nullptr);
    window.show();
    const QStringList captions = captionsIn(window);
    for (const char* caption : {"Visa totalanalys- diagram", "Beskrivning", "&Avbryt"})
        EXPECT_TRUE(captions.contains(caption)) << captions.join('|').toStdString();
    // Catches a Cancel button that follows the program's language instead of the window's own
    // wording.
    EXPECT_FALSE(captions.contains("&Cancel"));
}
