/*
 * Checks the humidity study from its hourly moisture counts up to the window that shows them. The
 * tests that need a year of hours first put a site with one into a fresh workspace, and the dialog
 * is then built from that workspace's climate. Clicks and typed values go in through the dialog,
 * and results are read back from its labels and from its study state.
 */
#include "climate/climate.h"
#include "climate/hourly_year.h"
#include "climate/sites.h"
#include "project/project.h"
#include "support/common/scoped_language.h"
#include "support/gui/beside.h"
#include "support/gui/gallery.h"
#include "support/gui/steps.h"
#include "support/gui/user.h"
#include "ui/hvac/humidity_dialog.h"
#include "ui/kit/children_of_kind.h"

namespace {

/// A site with an hourly year.
void inGothenburg(TestWorkspace& workspace) {
    workspace.change(
        [](Project& project) { project.site.climate = svebyIdentity(findSvebySite("Göteborg")); });
}

}  // namespace

TEST(HumidityStudy, EveryHourOfTheYearFindsItsMoistureContent) {
    TestWorkspace workspace;
    inGothenburg(workspace);
    const SVEBY16_ClimateClass* year = workspace.climate().SVEBYFIL.get();
    // Stops the test here, since the loops below dereference the pointer.
    ASSERT_NE(year, nullptr);
    int relative = 0, absolute = 0;
    for (int count : year->Humidity_Freq) relative += count;
    for (int count : moistureHours(year)) absolute += count;
    EXPECT_EQ(absolute, relative);
    // Two empty tables would also have equal sums; a full year has 8760 hours, so this bound shows
    // that the year really was counted.
    EXPECT_GT(absolute, 8000);
    // 20 °C at 50 % holds 0.622 × 11.7 / (1013 - 0.5 × 23.4) = 7.27 g/kg.
    EXPECT_NEAR(622 * 0.5 * saturationPressure(20) / (1013 - 0.5 * saturationPressure(20)), 7.27, 0.01);
}

TEST(HumidityStudy, AClickInTheDiagramPicksTheStateLookedAt) {
    TestWorkspace workspace;
    inGothenburg(workspace);
    HumidityDialog dialog(workspace.climate(), nullptr);
    dialog.show();
    // The point is given as moisture content first, then temperature.
    dialog.lookAt({12.34, 25.6});
    EXPECT_EQ(numberIn(shownText(dialog, "LookPointTemp_Text")), 25.6);
    EXPECT_EQ(numberIn(shownText(dialog, "LookPointFukt_Text")), 12.3);
    // The fields show one decimal, but the study keeps whole steps, cut off and not rounded: 25.6
    // gives 25, where rounding would give 26.
    EXPECT_EQ(dialog.study().lookTemp, 25);
    EXPECT_EQ(dialog.study().lookContent, 12);
    type(dialog, "ReturnAirPortion_Text", "100");
    EXPECT_EQ(numberIn(shownText(dialog, "Label4")), -1);
    // At the supply temperature the coil has nothing to do.
    type(dialog, "LookPointTemp_Text", "16");
    // The hour counts depend on the climate data, so the pattern accepts any digits and fixes only
    // the wording and the 0,0% load.
    EXPECT_THAT(
        shownText(dialog, "Label7").toStdString(),
        testing::MatchesRegex("Detta klimat förekommer [0-9]+ timmar [0-9]+ timmar med detta eller värre, "
                              "effekt utnyttjas till 0,0%"));
}

// The study's texts are Swedish in every language, with the units as it writes them.
TEST(HumidityStudy, ItsTextsStaySwedish) {
    const InEnglish english;
    TestWorkspace workspace;
    HumidityDialog dialog(workspace.climate(), nullptr);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Fukthantering");
    const QStringList captions = captionsIn(dialog);
    for (const char* caption :
         {"Köldbärare in", "mängd återluft i procent", "Entalpi i punkten är", "kJ/kg,C"})
        EXPECT_TRUE(captions.contains(caption)) << caption;
}

TEST(HumidityStudy, TheMenuLeavesTheStudyOpenBesideTheMainWindowOneAtATime) {
    TestWorkspace workspace;
    QWidget main;
    HumidityDialog* study =
        openedOnceBeside<HumidityDialog>(main, [&] { showHumidityStudy(&main, workspace); });
    ASSERT_TRUE(study);
    // Opening the study must leave no entry among the workspace's actions.
    EXPECT_TRUE(workspace.actions.isEmpty());
    study->close();
}

// The lambda is called on the spot, so the site is set before the dialog takes the climate.
GALLERY_WINDOW(AirHumidity, [&] {
    inGothenburg(workspace);
    return new HumidityDialog(workspace.climate(), nullptr);
}())
