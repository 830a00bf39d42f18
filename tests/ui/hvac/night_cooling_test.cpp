#include <QCheckBox>

#include "core/texts.h"
#include "project/hvac/set_point_rules.h"
#include "project/hvac/ventilation_rules.h"
#include "project/project.h"
#include "support/gui/steps.h"
#include "support/gui/user.h"
#include "ui/hvac/ventilation/night_cooling_dialog.h"

namespace {

/// The dialog as a new project opens it: the temperatures that come from the system stored as -999.
struct NewProject : testing::Test {
    NewProject() {
        ActiveNightCooling stored;
        completeNightCooling(stored);
        dialog = std::make_unique<NightCoolingDialog>(stored, project.control(DayType::Workday), nullptr);
        dialog->show();
    }
    float systemsLowest() const {
        return project.control(DayType::Workday).setPoints.Lv_MinTillatenTemp(DayPart::Day);
    }

    Project project;
    std::unique_ptr<NightCoolingDialog> dialog;
};

}  // namespace

TEST_F(NewProject, NightCoolingStartsAboveTheSystemsLowestWithinTenToThirtyDegrees) {
    EXPECT_EQ(numberIn(shownText(*dialog, "IndoorTempStart")), systemsLowest());
    for (const char* taken : {"IndoorTempStart", "IndoorTempMin", "MinInAirTemp"})
        EXPECT_FALSE(control(*dialog, taken).isEnabled()) << taken;
    EXPECT_EQ(numberIn(shownText(*dialog, "MinTempUte")), 10);
    EXPECT_EQ(numberIn(shownText(*dialog, "MaxTempUte")), 30);
    EXPECT_FALSE(control(*dialog, "MaxInAirTemp").isVisible()) << "without the chiller at night";
    EXPECT_TRUE(captionsIn(*dialog).contains("Ok") && captionsIn(*dialog).contains("Avbryt"));
}

// The conditions on the need for cooling show no temperature; the own one is read with either decimal sign.
TEST_F(NewProject, OnlyTheOwnStartConditionKeepsATemperature) {
    click(*dialog, "IndoorTempStartSet2");
    EXPECT_EQ(numberIn(shownText(*dialog, "IndoorTempStart")), notSet);
    EXPECT_FALSE(control(*dialog, "IndoorTempStart").isEnabled());
    click(*dialog, "IndoorTempStartSet5");
    type(*dialog, "IndoorTempStart", "22,5");
    EXPECT_TRUE(pressOk(*dialog));
    EXPECT_EQ(dialog->draft().IndoorTempStart, 22.5F);
}

// Leaving a box puts the outdoor window and the supply-air limits back in order, and says so.
TEST_F(NewProject, ALimitLeftOutOfOrderIsPulledToTheOther) {
    struct Case {
        const char* box;
        const char* typed;
        const char* other;
        double kept;
        int message;
    };
    click(*dialog, "UseCoolingset");
    click(*dialog, "MinInAirTempSet");
    click(*dialog, "MaxInAirTempSet");
    type(*dialog, "MaxInAirTemp", "18");  // both cleared show the −999 the project holds
    type(*dialog, "MinInAirTemp", "14");
    for (const Case& c :
         {Case{"MinTempUte", "35", "MaxTempUte", 30, 27}, Case{"MaxTempUte", "5", "MinTempUte", 10, 24},
          Case{"MinInAirTemp", "20", "MaxInAirTemp", 18, 25},
          Case{"MaxInAirTemp", "12", "MinInAirTemp", 14, 22}}) {
        User user;
        user.acknowledges();
        type(*dialog, c.box, c.typed);
        EXPECT_EQ(numberIn(shownText(*dialog, c.box)), c.kept) << c.box;
        EXPECT_EQ(numberIn(shownText(*dialog, c.other)), c.kept) << c.box;
        EXPECT_EQ(user.messages, QStringList{Strings(c.message)}) << c.box;
        type(*dialog, c.box,
             c.box == QString("MaxTempUte")     ? "30"
             : c.box == QString("MaxInAirTemp") ? "18"
                                                : "10");
        if (c.box == QString("MinInAirTemp")) type(*dialog, c.box, "14");
    }
}

// A limit taken from the system only where that keeps the two in order; else the box stays the user's own.
TEST_F(NewProject, TheSystemsSupplyLimitIsTakenOnlyInOrder) {
    const SupplyAirSettings& system = project.control(DayType::Workday).supplyAir;
    ASSERT_LT(system.Bv_SupplyAirTemp_low, 17);
    click(*dialog, "UseCoolingset");
    click(*dialog, "MaxInAirTempSet");
    type(*dialog, "MaxInAirTemp", "30");
    click(*dialog, "MinInAirTempSet");
    type(*dialog, "MinInAirTemp", "29");
    {
        User user;
        user.acknowledges();
        click(*dialog, "MaxInAirTempSet");  // the system's highest lies below 29
        EXPECT_EQ(user.messages, QStringList{Strings(23)});
        EXPECT_FALSE(control<QCheckBox>(*dialog, "MaxInAirTempSet").isChecked());
        EXPECT_EQ(numberIn(shownText(*dialog, "MaxInAirTemp")), 29);
    }
    type(*dialog, "MinInAirTemp", "10");
    User user;
    user.acknowledges();
    click(*dialog, "MinInAirTempSet");  // below the system's lowest, with the chiller at night
    EXPECT_EQ(user.messages, QStringList{Strings(26)});
    EXPECT_EQ(user.icons, QList{QMessageBox::NoIcon}) << "a plain box with its OK button";
    EXPECT_FALSE(control<QCheckBox>(*dialog, "MinInAirTempSet").isChecked());
    EXPECT_EQ(numberIn(shownText(*dialog, "MinInAirTemp")), 29);
}

// A limit that the project stored as the system's comes back as −999 when the box is cleared, as it stands;
// the own start temperature likewise. OK checks no more than leaving the boxes did.
TEST_F(NewProject, ClearingABoxShowsWhatTheProjectStoredThere) {
    click(*dialog, "IndoorTempMinSet");
    EXPECT_EQ(numberIn(shownText(*dialog, "IndoorTempMin")), notSet);
    click(*dialog, "MinInAirTempSet");
    EXPECT_EQ(numberIn(shownText(*dialog, "MinInAirTemp")), notSet);
    click(*dialog, "IndoorTempStartSet5");
    EXPECT_EQ(numberIn(shownText(*dialog, "IndoorTempStart")), notSet);
    EXPECT_TRUE(control(*dialog, "IndoorTempStart").isEnabled());
    User user;
    EXPECT_TRUE(pressOk(*dialog));
    EXPECT_TRUE(user.messages.isEmpty());
    EXPECT_EQ(dialog->draft().IndoorTempMin, notSet);
}

// A system without a highest supply-air temperature has none to give: the ticked box shows its −99 °C, and
// ticking it anew is refused.
TEST(NightCooling, ASystemWithoutAHighestSupplyTemperatureShowsNone) {
    Project project;
    ClimateControl& system = project.control(DayType::Workday);
    system.supplyAir.Bv_SupplyAirTemp_high = -99;
    ActiveNightCooling stored;
    completeNightCooling(stored);
    stored.UseCoolingset = true;
    stored.MaxInAirTempSet = true;
    NightCoolingDialog dialog(stored, system, nullptr);
    dialog.show();
    EXPECT_EQ(numberIn(shownText(dialog, "MaxInAirTemp")), -99);
    click(dialog, "MaxInAirTempSet");
    User user;
    user.acknowledges();
    click(dialog, "MaxInAirTempSet");
    EXPECT_EQ(user.messages, QStringList{Strings(23)});
    EXPECT_FALSE(control<QCheckBox>(dialog, "MaxInAirTempSet").isChecked());
}
