#include "engine/ventilation/return_air_mixing.h"
#include "project/project.h"
#include "support/gui/gallery.h"
#include "support/gui/steps.h"
#include "support/gui/user.h"
#include "ui/hvac/climate_control/return_air_dialog.h"
#include "ui/hvac/commands.h"
#include "ui/kit/children_of_kind.h"

namespace {

/// The calculator as the tools menu opens it, beside `main`.
ReturnAirDialog* open(QWidget& main, TestWorkspace& workspace, ReturnAirUnit& unit) {
    calculateReturnAir(&main, workspace, unit);
    for (ReturnAirDialog* each : childrenOfKind<ReturnAirDialog>(&main))
        if (each->isVisible()) return each;
    return nullptr;
}

float recovery(const Project& project, DayType dayType) {
    return project.control(dayType).recovery.Bv_Verkningsgrad;
}

}  // namespace

TEST(ReturnAirCalculator, FlowsFollowEachOtherAndTheFigureFollowsThem) {
    TestWorkspace workspace;
    ReturnAirUnit unit;
    QWidget main;
    ReturnAirDialog* dialog = open(main, workspace, unit);
    ASSERT_TRUE(dialog);
    // Supply 2, of which 1 is return air at 23 °C and the rest outdoor air at 0 °C.
    EXPECT_EQ(numberIn(shownText(*dialog, "SupTemp_Text")), 11.5);
    EXPECT_THAT(shownText(*dialog, "ResLabel").toStdString(), testing::HasSubstr("50%"));
    EXPECT_EQ(shownText(*dialog, "InletFlow_Text"), "1");

    type(*dialog, "ReFlow_Text", "3");  // more return air than exhaust takes the exhaust up
    EXPECT_EQ(shownText(*dialog, "ExtFlow_Text"), "3");
    type(*dialog, "ExtFlow_Text", "1.5");  // and less exhaust takes the return air down
    EXPECT_EQ(numberIn(shownText(*dialog, "ReFlow_Text")), 1.5);
    EXPECT_EQ(numberIn(shownText(*dialog, "InletFlow_Text")), 0.5);
    type(*dialog, "SupFlow_Text", "1");  // all supply air is return air
    EXPECT_THAT(shownText(*dialog, "ResLabel").toStdString(), testing::HasSubstr("100%"));
    pressCancel(*dialog);
    // The calculator keeps what was typed, though the project does not change.
    EXPECT_EQ(unit.ExtFlow, 1.5F);
    EXPECT_EQ(unit.SupFlow, 1);
    EXPECT_TRUE(workspace.actions.isEmpty());
}

TEST(ReturnAirCalculator, OkMakesTheFigureTheHeatRecoveryOfBothDayTypes) {
    TestWorkspace workspace;
    ReturnAirUnit unit;
    unit.InletFlow = 1;
    QWidget main;
    ReturnAirDialog* dialog = open(main, workspace, unit);
    ASSERT_TRUE(dialog);
    // The calculator stays open beside the main window, the one of its kind.
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(open(main, workspace, unit), dialog);
    EXPECT_TRUE(captionsIn(*dialog).contains("Ok") && captionsIn(*dialog).contains("Avbryt"));
    // Outdoor air warmed to 0.8 × 23 °C and mixed half and half with room air: 90 %.
    click(*dialog, "AfterVXX_use");
    EXPECT_THAT(shownText(*dialog, "ResLabel").toStdString(), testing::HasSubstr("90%"));
    EXPECT_TRUE(pressOk(*dialog));
    EXPECT_EQ(recovery(workspace.project(), DayType::Workday), 90);
    EXPECT_EQ(recovery(workspace.project(), DayType::Weekend), 90);
    EXPECT_EQ(workspace.actions.size(), 1);
    EXPECT_NE(workspace.run(), nullptr);

    // The exchangers are chosen afresh each time: without them the figure falls back to the plain mix.
    dialog = open(main, workspace, unit);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(pressOk(*dialog));
    EXPECT_FLOAT_EQ(recovery(workspace.project(), DayType::Workday), 50);
}

TEST(ReturnAirCalculator, FlowsAreDrawnInProportionToTheSmallest) {
    ReturnAirUnit unit{.ExtFlow = 3, .ReFlow = 0.5F, .InletFlow = 1, .SupFlow = 1.5F};
    unit.ExtFlowLeft = 2.5F;
    EXPECT_EQ(flowWidths(unit).exhaust, 40);  // 60, at most 40
    EXPECT_EQ(flowWidths(unit).returned, 10);
    EXPECT_EQ(flowWidths(unit).supply, 30);
    unit.ReFlow = 0.1F;
    EXPECT_EQ(flowWidths(unit).returned, 5);  // the return flow does not set the smallest
    unit.ReFlow = 0.005F;
    EXPECT_EQ(flowWidths(unit).returned, 0);
}

GALLERY_WINDOW(AirReturnAir, [] {
    static ReturnAirUnit unit{.ExtFlow = 2.2F, .SupFlow = 2};
    auto* dialog = new ReturnAirDialog(unit, nullptr);
    click(*dialog, "BeforeVXX_use");
    click(*dialog, "AfterVXX_use");
    return dialog;
}())

// The efficiency boxes stay open while their exchangers are not ticked, and count only once ticked; a change
// of unit tells the result without "total" until the next edit.
TEST(ReturnAirCalculator, TheEfficienciesStayOpenAndAUnitChangeTellsTheResultItsOwnWay) {
    TestWorkspace workspace;
    ReturnAirUnit unit;
    QWidget main;
    ReturnAirDialog* dialog = open(main, workspace, unit);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(control(*dialog, "Effency2").isEnabled());
    EXPECT_TRUE(control(*dialog, "Effency3").isEnabled());
    EXPECT_TRUE(captionsIn(*dialog).contains("Temperaturverkningsgrad  [%]"));
    type(*dialog, "Effency2", "60");
    EXPECT_EQ(shownText(*dialog, "ResLabel"),
              "Detta motsvarar en total effektivitet på 50% på en värmeväxlare.");
    choose(*dialog, "FlowSort_Combo", 3);
    EXPECT_EQ(shownText(*dialog, "ResLabel"), "Detta motsvarar en effektivitet på 50% på en värmeväxlare.");
    type(*dialog, "Effency2", "70");
    EXPECT_EQ(shownText(*dialog, "ResLabel"),
              "Detta motsvarar en total effektivitet på 50% på en värmeväxlare.");
    pressCancel(*dialog);
}
