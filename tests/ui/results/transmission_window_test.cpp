/*
 * Checks the window that estimates yearly transmission losses from typed coefficients, as a user
 * sees it. Each test builds the window over a test workspace and reads it by object names or
 * captions. Computed figures pass through formatNumber first, so that text is compared with text.
 * The cases cover a workspace with a run, one without, and the Swedish captions.
 */
#include <gmock/gmock.h>

#include <QCheckBox>
#include <QLineEdit>

#include "core/number_format.h"
#include "engine/totals/transmission_estimate.h"
#include "project/project.h"
#include "support/gui/test_workspace.h"
#include "support/gui/user.h"
#include "ui/results/distribution/transmission_window.h"

TEST(TransmissionWindow, OpensWithTheProjectsValuesAndFollowsEveryEdit) {
    TestWorkspace workspace;
    const Building& building = workspace.project().building;
    // Roof windows, facade windows and doors add up to W/K; dividing by the floor area below gives
    // the W/m²K that UA0 shows with two decimals.
    float openings = building.Bv_Roof.windows.uValue * building.Bv_Roof.windows.area;
    for (Facade facade : facades) {
        openings += building.windows.Bv_Window(facade).uValue * building.windows.Bv_Window(facade).area;
        openings += building.doors.Bv_PortUVal(facade) * building.doors.Bv_PortArea(facade);
    }
    TransmissionWindow window(workspace, nullptr);
    window.show();
    EXPECT_EQ(shownText(window, "UA0"), formatNumber(openings / building.Bv_Totalyta, u"0.00"));
    EXPECT_EQ(shownText(window, "Temp"), "20");

    // Only the windows and doors lose, 1 W/m²K over the year's degree hours below 20 °C.
    for (const QString name : {"UA1", "UA2", "UA4"}) type(window, name, "0");
    type(window, "UA0", "1");
    const QString openingsOnly = shownText(window, "Trans1_0");
    EXPECT_THAT(openingsOnly.toStdString(), testing::EndsWith(" kWh/m².år"));
    EXPECT_EQ(shownText(window, "Trans0_0"), formatNumber(0, u"0.0") + " kWh/m².år");
    // With the other loss coefficients at 0 the total equals the openings' line, so only the
    // unit's text is exchanged before the comparison.
    QString sum = openingsOnly;
    sum.replace(" kWh/m².år", " kWh/m2");
    EXPECT_EQ(shownText(window, "Trans4_0"), sum) << "the sum has the plain per-m² unit";
    EXPECT_EQ(window.windowTitle(), "Beräkna transmission") << "Swedish in every language";
    type(window, "UA0", "2");
    EXPECT_NE(shownText(window, "Trans1_0"), openingsOnly);

    // From the run, the boxes are hidden and count for nothing; they come back as they were.
    auto& fromRun = control<QCheckBox>(window, "ADV");
    click(window, "ADV");
    EXPECT_FALSE(control<QLineEdit>(window, "UA0").isVisible());
    const QString detailed = shownText(window, "Trans4_0");
    // The text is set straight into the hidden box; 99 °C would alter the total if the hidden
    // boxes still counted.
    control<QLineEdit>(window, "Temp").setText("99");
    click(window, "Calc");
    EXPECT_EQ(shownText(window, "Trans4_0"), detailed);
    fromRun.click();
    EXPECT_TRUE(control<QLineEdit>(window, "UA0").isVisible());
    EXPECT_EQ(shownText(window, "UA0"), "2");
}

TEST(TransmissionWindow, ShowsTheEnvelopesValuesWithoutARun) {
    struct WithoutRun : TestWorkspace {
        // A null run leaves the project's own envelope as the source of the coefficients.
        const ::Run* run() const override { return nullptr; }
    } workspace;
    const TransmissionInputs own = projectCoefficients(workspace.project());
    // Guards the comparisons below: without openings, a window that showed only zeros could pass
    // for UA0.
    ASSERT_GT(own.openings, 0);
    TransmissionWindow window(workspace, nullptr);
    EXPECT_EQ(shownText(window, "UA0"), formatNumber(own.openings, u"0.00"));
    EXPECT_EQ(shownText(window, "UA1"), formatNumber(own.opaque, u"0.00"));
    EXPECT_EQ(shownText(window, "UA2"), formatNumber(own.base, u"0.00"));
    EXPECT_EQ(shownText(window, "UA3"), "8") << "the base temperature comes from a run";
}

TEST(TransmissionWindow, ItsWordsAreSpeltRight) {
    TestWorkspace workspace;
    TransmissionWindow window(workspace, nullptr);
    const QStringList captions = captionsIn(window);
    for (const QString word : {"Inomhustemperatur", "° C", "W/° C", "UA mot odämpad temp (fönster, portar)",
                               "UA mot dämpad temp (fasader, tak)"})
        EXPECT_TRUE(captions.contains(word)) << word.toStdString();
}
