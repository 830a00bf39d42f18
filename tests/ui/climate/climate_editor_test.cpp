#include <gmock/gmock.h>

#include <cmath>

#include "climate/climate.h"
#include "climate/climate_folders.h"
#include "climate/climate_loading.h"
#include "climate/own_climates.h"
#include "core/settings/program_settings.h"
#include "engine/calculate.h"
#include "project/project.h"
#include "results/run.h"
#include "support/buildings/buildings.h"
#include "support/gui/test_workspace.h"
#include "ui/climate/climate_editor.h"

namespace {

constexpr int stockholm = 37416;
constexpr int göteborg = 37405;

void moveTo(TestWorkspace& workspace, int siteNr) {
    workspace.change([siteNr](Project& project) { project.site.climate = {.Kl_SiteNr = siteNr}; });
}

float coolingKwh(const Run& run) {
    return yearlyKwh(run, Term::CoolTotal) + yearlyKwh(run, Term::BuildingCool);
}

long hoursOfYear(const ClimateClass& climate) {
    long sum = 0;
    for (int c : tempClasses)
        sum +=
            climate.Kl_ClassHoursHeavy(DayPart::Day, 1, c) + climate.Kl_ClassHoursHeavy(DayPart::Night, 1, c);
    return sum;
}

}  // namespace

TEST(ClimateEditor, OwnClimateFromStockholmsMonthsHeatsLikeStockholm) {
    TestWorkspace workspace;
    moveTo(workspace, stockholm);
    const float heatOfStockholm = yearlyHeatKwh(*workspace.run());
    const ClimateClass& climate = workspace.climate();
    ASSERT_TRUE(climate.Kl_StaFileRead);

    ClimateEditor editor(workspace, nullptr);
    // Each month's mean and spread from Stockholm's own hours of that month.
    for (int month : months) {
        double hours = 0, sum = 0, squares = 0;
        for (int c : tempClasses) {
            const double h = climate.Kl_MonthClassHours(month, c);
            hours += h;
            sum += h * classTemperature(c);
            squares += h * classTemperature(c) * classTemperature(c);
        }
        const double mean = sum / hours;
        const double deviation = std::sqrt(squares / hours - mean * mean);
        editor.monthInputs()(1, month) = static_cast<float>(mean);
        editor.monthInputs()(2, month) = static_cast<float>(mean);
        // The bump |sin|³ over mean ± w has a standard deviation of about w / 3.
        editor.monthInputs()(3, month) = static_cast<float>(3 * deviation);
    }
    editor.setMode(MonthInputMode::CommonSpread);
    editor.createFromMonths();

    const ClimateIdentity own = workspace.project().site.climate;
    EXPECT_GE(own.Kl_SiteNr, firstOwnClimateNr);
    EXPECT_EQ(workspace.climate().Name, "Eget klimat månadsvärden(2)");
    EXPECT_NEAR(yearlyHeatKwh(*workspace.run()), heatOfStockholm, 0.05 * heatOfStockholm);
    const auto record = ownClimateRecord(workspace.climate());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Kl_OwnClimateMode, 11);

    // The project keeps its climate through a save and a fresh start.
    const float heatOfOwn = yearlyHeatKwh(*workspace.run());
    workspace.saveAndOpen();
    EXPECT_EQ(workspace.project().site.climate, own);
    const ClimateClass reloaded = LoadClimate(own, climateFolders(workspace.settings().folders));
    EXPECT_EQ(reloaded.Kl_ClassHoursHeavy, workspace.climate().Kl_ClassHoursHeavy);
    EXPECT_FLOAT_EQ(yearlyHeatKwh(calculate(workspace.project(), reloaded)), heatOfOwn);
}

TEST(ClimateEditor, WarmerGöteborgHeatsLessAndCoolsMoreUntilGöteborgIsChosenAgain) {
    TestWorkspace workspace;
    moveTo(workspace, göteborg);
    const float heat = yearlyHeatKwh(*workspace.run());
    const float cooling = coolingKwh(*workspace.run());
    const float mean = workspace.climate().AverageTemperature;

    ClimateEditor editor(workspace, nullptr);
    editor.setShift(2);
    editor.createShifted();
    EXPECT_EQ(hoursOfYear(workspace.climate()), 8760);
    EXPECT_FLOAT_EQ(workspace.climate().temperatureShift(), 2);
    EXPECT_LT(yearlyHeatKwh(*workspace.run()), heat);
    EXPECT_GT(coolingKwh(*workspace.run()), cooling);
    double sum = 0;
    for (int c : tempClasses)
        sum += classTemperature(c) * (workspace.climate().Kl_ClassHoursHeavy(DayPart::Day, 1, c) +
                                      workspace.climate().Kl_ClassHoursHeavy(DayPart::Night, 1, c));
    EXPECT_NEAR(sum / 8760, mean + 2, 0.05);

    // A second change starts again from Göteborg, and a change of 0 gives Göteborg back.
    ClimateEditor again(workspace, nullptr);
    again.setShift(0);
    again.createShifted();
    EXPECT_EQ(workspace.project().site.climate.Kl_SiteNr, göteborg);
    EXPECT_FLOAT_EQ(yearlyHeatKwh(*workspace.run()), heat);

    ClimateEditor warmer(workspace, nullptr);
    warmer.setShift(2);
    warmer.createShifted();
    moveTo(workspace, göteborg);
    EXPECT_FLOAT_EQ(yearlyHeatKwh(*workspace.run()), heat);
    EXPECT_FLOAT_EQ(coolingKwh(*workspace.run()), cooling);
}

TEST(ClimateEditor, AClimateWithoutHoursIsRefusedAndTheProjectKeepsItsOwn) {
    TestWorkspace workspace;
    const ClimateIdentity before = workspace.project().site.climate;
    ClimateEditor editor(workspace, nullptr);
    for (int month : months) editor.monthInputs()(1, month) = editor.monthInputs()(2, month) = 70;
    editor.setMode(MonthInputMode::MeanOnly);
    EXPECT_THROW(editor.createFromMonths(), Error);
    EXPECT_EQ(workspace.project().site.climate, before);
    // The preview is the editor's own: the project's climate keeps its hours.
    EXPECT_EQ(hoursOfYear(workspace.climate()), 8760);
}
