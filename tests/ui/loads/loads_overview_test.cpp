#include "ui/loads/user2017/loads_overview.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "support/gui/gallery.h"
#include "ui/loads/user2017/load_entry_editor.h"

GALLERY_WINDOW(InternalLoadsOverview, new InternalLoadsOverview(nullptr))
GALLERY_WINDOW(InternalLoadsOverviewDivided, [] {
    auto* overview = new InternalLoadsOverview(nullptr);
    overview->setSimplified(false);
    overview->setWeekDivided(true);
    overview->setYearDivided(true);
    return overview;
}())

TEST(InternalLoadsOverview, ColumnsFollowTheDivisions) {
    struct Case {
        int yearPart, weekPart, year, week;
        std::array<bool, 4> shown;
        QString firstHead;
        int selected;
        QString selectedText;
    };
    const Case cases[] = {
        {0, 0, 1, 1, {false, false, false, true}, "Medel värde", -1, ""},
        {0, 1, 1, 2, {false, false, true, true}, "\nVARD.", 3, ""},
        {1, 0, 2, 1, {false, false, true, true}, "\nSommar", 3, ""},
        {1, 1, 1, 1, {true, true, true, true}, "SOMMAR\nVARDAG", 0, "SOMMAR - VARDAG"},
        {1, 1, 2, 2, {true, true, true, true}, "SOMMAR\nVARDAG", 3, "VINTER - HELG"},
    };
    for (const Case& c : cases) {
        const OverviewLayout layout = overviewLayout(c.yearPart, c.weekPart, false, c.year, c.week);
        EXPECT_EQ(layout.shown, c.shown) << c.yearPart << c.weekPart;
        const int first = c.shown[0] ? 0 : c.shown[2] ? 2 : 3;
        EXPECT_EQ(layout.valueHeads[first], c.firstHead);
        EXPECT_EQ(layout.selected, c.selected);
        EXPECT_EQ(layout.selectedText, c.selectedText);
        EXPECT_EQ(layout.yearly, c.yearPart == 1);
        EXPECT_EQ(layout.marker, c.yearPart == 1 || c.weekPart == 1);
    }
    EXPECT_EQ(overviewLayout(1, 1, false, 2, 2).valueHeads[3], "VINTER\nHELG");
    EXPECT_FALSE(overviewLayout(0, 0, true, 1, 1).editing);
}

TEST(InternalLoadsOverview, OkAloneHandsTheEditsToTheProgram) {
    const InternalLoad_All_Class before = programInternalLoads();
    {
        InternalLoadsOverview overview(nullptr);
        overview.working().Data(3, 1, 1, 1, 0).MatrisValue[1] = 7;
        overview.findChild<QPushButton*>("Cancel")->click();
    }
    EXPECT_EQ(programInternalLoads(), before);
    InternalLoadsOverview overview(nullptr);
    EXPECT_FLOAT_EQ(overview.working().Data(3, 1, 1, 1, 0).MatrisValue[1], 1);  // the edit was dropped
    overview.working().Data(3, 1, 1, 1, 0).MatrisValue[1] = 7;
    overview.findChild<QPushButton*>("ok")->click();
    EXPECT_FLOAT_EQ(programInternalLoads().Data(3, 1, 1, 1, 0).MatrisValue[1], 7);
}

TEST(InternalLoadsOverview, ColumnClicksSelectOnlyWithADivision) {
    InternalLoadsOverview overview(nullptr);
    overview.selectColumn(3);
    EXPECT_EQ(overview.layoutShown().selected, -1);
    overview.setWeekDivided(true);
    overview.selectColumn(0);  // hidden with one division
    EXPECT_EQ(overview.layoutShown().selected, 2);
    overview.selectColumn(3);
    EXPECT_EQ(overview.layoutShown().selected, 3);
    EXPECT_TRUE(overview.findChild<QCheckBox*>("WeekDevided")->isChecked());
}

TEST(InternalLoadsOverview, ChangeOpensTheEditorOnTheKindsEntries) {
    InternalLoadsOverview overview(nullptr);
    overview.setSimplified(false);
    overview.setWeekDivided(true);
    overview.setYearDivided(true);
    overview.findChild<QPushButton*>("Edit_2")->click();
    auto* editor = overview.findChild<LoadEntryEditor*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->findChild<QLabel*>("ThisMeny")->text(), "PERSONER\nSOMMAR - VARDAG");
    EXPECT_EQ(overview.working().TempHeat().EnergyType, 3);
}
