#include <gmock/gmock.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <tuple>

#include "climate/climate.h"
#include "climate/climate_folders.h"
#include "climate/climate_loading.h"
#include "climate/detailed_temperatures.h"
#include "climate/own_climates.h"
#include "core/calendar.h"
#include "core/settings/program_settings.h"
#include "engine/calculate.h"
#include "project/project.h"
#include "results/run.h"
#include "support/buildings/buildings.h"
#include "support/common/scoped_language.h"
#include "support/gui/test_workspace.h"
#include "support/gui/user.h"
#include "ui/climate/climate_curves.h"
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

TEST(ClimateEditor, OwnClimateFromStockholmsMonthsHeatsAsStockholmsOwnHours) {
    TestWorkspace workspace;
    moveTo(workspace, stockholm);
    const ClimateClass& climate = workspace.climate();
    ASSERT_TRUE(climate.DetaljedTemp);
    // A made climate gives every heaviness series the hours themselves; so does this one.
    ClimateClass unsmoothed = climate;
    for (DayPart part : dayParts)
        for (int series : heavinessSeries)
            for (int c : tempClasses)
                unsmoothed.Kl_ClassHoursHeavy(part, series, c) = climate.Kl_ClassHoursHeavy(part, 1, c);
    for (DayPart part : dayParts)
        for (int fine : fineSeries)
            unsmoothed.Kv_HeavyTempLimits(part, fine) = climate.Kv_HeavyTempLimits(part, 0);
    const float heatOfHours = yearlyHeatKwh(calculate(workspace.project(), unsmoothed));

    // Each month's mean and spread of each day part, from Stockholm's own hours. The bump |sin|³ over mean ±
    // w has the variance (2w/π)² · (3 (π²/2 − 4) − (π²/6 − 4/27)) · 3/16 = (w / 3.172)².
    ClimateEditor editor(workspace, nullptr);
    Array<double, Months, DayParts> hours, sum, squares;
    int hour = 0;
    for (int month : months)
        for (int h = 0; h < 24 * DaysInMonth(month); ++h) {
            const DayPart part = dayPartOfHour(climate.DetaljedTemp->DetailedHourTemp[hour].HourOfDay);
            const double t = climate.DetaljedTemp->OutDoorTempHour(++hour, 0);
            hours(month, part) += 1;
            sum(month, part) += t;
            squares(month, part) += t * t;
        }
    for (int month : months)
        for (DayPart part : dayParts) {
            const double mean = sum(month, part) / hours(month, part);
            const double deviation = std::sqrt(squares(month, part) / hours(month, part) - mean * mean);
            const int column = part == DayPart::Day ? 1 : 3;
            editor.monthInputs()(column, month) = static_cast<float>(mean);
            editor.monthInputs()(column + 1, month) = static_cast<float>(3.172 * deviation);
        }
    editor.setMode(MonthInputMode::OwnSpreads);
    editor.createFromMonths();

    const ClimateIdentity own = workspace.project().site.climate;
    EXPECT_GE(own.Kl_SiteNr, firstOwnClimateNr);
    EXPECT_EQ(workspace.climate().Name, "Eget klimat månadsvärden(3)");
    EXPECT_NEAR(yearlyHeatKwh(*workspace.run()), heatOfHours, 0.005 * heatOfHours);
    const auto record = ownClimateRecord(workspace.climate());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Kl_OwnClimateMode, 12);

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

    // A change of 0 keeps the climate as loaded and calculates the year again.
    ClimateEditor unchanged(workspace, nullptr);
    unchanged.setShift(0);
    unchanged.createShifted();
    ASSERT_FALSE(workspace.actions.isEmpty());
    EXPECT_EQ(workspace.actions.last(), Strings(27595));
    EXPECT_EQ(workspace.project().site.climate.Kl_SiteNr, göteborg);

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

// The moved climate's file holds its moved hours beside the site's sun, so each load of it looks up the sun
// across the move again: the same climate gives the same year on every day it is loaded.
TEST(ClimateEditor, AMovedClimateLoadedAgainGivesTheSameYear) {
    TestWorkspace workspace;
    moveTo(workspace, göteborg);
    ClimateEditor editor(workspace, nullptr);
    editor.setShift(2);
    editor.createShifted();
    const float heat = yearlyHeatKwh(*workspace.run());
    const float cooling = coolingKwh(*workspace.run());
    const ClimateClass reloaded =
        LoadClimate(workspace.project().site.climate, climateFolders(workspace.settings().folders));
    EXPECT_FLOAT_EQ(reloaded.temperatureShift(), 2);
    const ::Run year = calculate(workspace.project(), reloaded);
    EXPECT_FLOAT_EQ(yearlyHeatKwh(year), heat);
    EXPECT_FLOAT_EQ(coolingKwh(year), cooling);
}

TEST(ClimateEditor, AClimateWithoutHoursIsRefusedAndTheProjectKeepsItsOwn) {
    TestWorkspace workspace;
    const ClimateIdentity before = workspace.project().site.climate;
    const QStringList files = QDir(ownClimateFolder()).entryList(QDir::Files);
    ClimateEditor editor(workspace, nullptr);
    for (int month : months) editor.monthInputs()(1, month) = editor.monthInputs()(2, month) = 70;
    editor.setMode(MonthInputMode::MeanOnly);
    EXPECT_THROW(editor.createFromMonths(), Error);
    EXPECT_EQ(workspace.project().site.climate, before);
    EXPECT_EQ(QDir(ownClimateFolder()).entryList(QDir::Files), files) << "no climate file without hours";
    // The preview is the editor's own: the project's climate keeps its hours.
    EXPECT_EQ(hoursOfYear(workspace.climate()), 8760);
}

TEST(ClimateEditor, AClimateMadeFromMonthsKeepsTheDescriptionOfTheOneItWasMadeFrom) {
    TestWorkspace workspace;
    const QString description = workspace.climate().Description;
    ClimateEditor editor(workspace, nullptr);
    for (int month : months) editor.monthInputs()(1, month) = editor.monthInputs()(2, month) = 5;
    editor.setMode(MonthInputMode::MeanOnly);
    editor.createFromMonths();
    EXPECT_EQ(workspace.climate().Description, description);
}

namespace {

/// Whether any pixel of the rectangle is darker than `grey`; by default, darker than the charts' silver
/// lines. A line that falls between two pixels is drawn lighter over both.
bool inkedIn(const QImage& image, const QRect& area, int grey = 150) {
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (qGray(image.pixel(x, y)) < grey) return true;
    return false;
}

}  // namespace

// -5..107 across at 5 pixels a percent, 44..-69 °C upward at 4 pixels a degree: the axes lie at 25 and 176.
TEST(ClimateCurves, TheDurationFrameHasItsAxesAndLabelsWhereItsScalePutsThemAndNoTitles) {
    QImage image(560, 452, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        drawDurationFrame(Canvas(painter, image.rect()), -60, 40);
    }
    EXPECT_TRUE(inkedIn(image, {24, 100, 2, 1})) << "the temperature axis at 0 %";
    EXPECT_FALSE(inkedIn(image, {19, 100, 4, 1}));
    EXPECT_TRUE(inkedIn(image, {200, 175, 1, 2})) << "the share axis at 0 °C";
    EXPECT_FALSE(inkedIn(image, {200, 168, 1, 6}));
    EXPECT_FALSE(inkedIn(image, {0, 0, 13, 420})) << "no title left of the share labels";
    EXPECT_TRUE(inkedIn(image, {15, 422, 6, 12})) << "the label 0 starts 2 % left of its line";
    EXPECT_FALSE(inkedIn(image, {30, 440, 470, 11})) << "no title under the share labels";
    // The label 20 hangs from 22.5 °C, a fortieth of the 100 °C span above its line at 96, at 102 % across.
    EXPECT_TRUE(inkedIn(image, {535, 86, 25, 10})) << "the label 20 beside its line";
    EXPECT_FALSE(inkedIn(image, {535, 70, 25, 16})) << "nothing over the top of the label 20";
    EXPECT_FALSE(inkedIn(image, {535, 98, 25, 60})) << "nothing under its line";
}

// With no month shown, -35..35 °C across at 10 pixels a degree and 105..-5 % upward at 4 pixels a percent:
// the frame alone, without a text.
TEST(ClimateCurves, TheMonthChartRunsFromFiveBelowToFiveAboveItsRangesAndHoldsNoText) {
    QImage image(700, 440, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        drawMonthChart(Canvas(painter, image.rect()), MadeClimate{}, 0);
    }
    EXPECT_EQ(image.pixelColor(5, 5), QColor(0xE0, 0xE0, 0xE0)) << "light grey to the corner";
    EXPECT_TRUE(inkedIn(image, {349, 200, 2, 1}, 0xD8)) << "the axis of the shares at 0 °C";
    EXPECT_FALSE(inkedIn(image, {344, 200, 4, 1}, 0xD8));
    EXPECT_TRUE(inkedIn(image, {205, 419, 1, 2}, 0xD8)) << "the temperature axis at 0 %, between two ticks";
    EXPECT_FALSE(inkedIn(image, {205, 412, 1, 5}, 0xD8));
    EXPECT_FALSE(inkedIn(image, image.rect().adjusted(0, 0, -1, -1)));
}

// The made climate's name, the backup notes and the refusals of a mean out of reach keep their Swedish words.
TEST(ClimateEditor, ItsNamesNotesAndRefusalsStaySwedishInEnglish) {
    const InEnglish english;
    TestWorkspace workspace;
    ClimateEditor editor(workspace, nullptr);
    for (int month : months) editor.monthInputs()(1, month) = editor.monthInputs()(2, month) = 5;
    editor.setMode(MonthInputMode::MeanOnly);
    editor.createFromMonths();
    EXPECT_EQ(workspace.climate().Name, "Eget klimat månadsvärden(1)");
    EXPECT_EQ(workspace.actions.last(), "Klimatdata 21");
    for (const auto& [shift, refusal] :
         {std::pair{80.0, "För högt medelvärde!"}, {-80.0, "För lågt medelvärde!"}}) {
        ClimateEditor shifted(workspace, nullptr);
        shifted.setShift(shift);
        try {
            shifted.createShifted();
            ADD_FAILURE() << shift;
        } catch (const Error& error) {
            EXPECT_EQ(error.message(), refusal);
        }
    }
    ClimateEditor unchanged(workspace, nullptr);
    unchanged.setShift(0);
    unchanged.createShifted();
    EXPECT_EQ(workspace.actions.last(), "Klimatdata 2");
}

void pressMouseIn(QWidget& widget) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), widget.mapToGlobal(QPointF(2, 2)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
}

TEST(ClimateEditor, TheMeanBoxLastPressedWithTheMouseLeadsAndTheMenuBarTurnsThePages) {
    TestWorkspace workspace;
    const float annual = workspace.climate().AverageTemperature;
    ClimateEditor editor(workspace, nullptr);
    editor.show();
    const auto value = [&](const char* name) { return shownText(editor, name).replace(',', '.').toDouble(); };
    const QStringList entries{"Info", "Gradtimmar", "Skapa Klimat", "Månadsvärden", "Enkel beskrivning"};
    QStringList shown;
    for (QAction* entry : editor.findChild<QMenuBar*>()->actions()) shown << entry->text();
    EXPECT_EQ(shown, entries);
    // Info and the "?" button show the reference data for energy calculation.
    editor.findChild<QMenuBar*>()->actions()[0]->trigger();
    EXPECT_TRUE(control(editor, "energy").isVisible());
    editor.showPage(ClimateEditor::Create);
    click(editor, "hlp");
    EXPECT_TRUE(control(editor, "energy").isVisible());
    editor.findChild<QMenuBar*>()->actions()[2]->trigger();  // Skapa Klimat
    ASSERT_TRUE(control(editor, "AverageTemp").isVisible());

    // Reached by the keyboard, the new mean leads nowhere.
    type(editor, "AverageTemp", "5,5");
    EXPECT_EQ(value("AverageTempDiff"), 0);
    pressMouseIn(control(editor, "AverageTemp"));
    type(editor, "AverageTemp", "5,5");
    EXPECT_NEAR(value("AverageTempDiff"), 5.5 - annual, 0.051);
    pressMouseIn(control(editor, "AverageTempDiff"));
    type(editor, "AverageTempDiff", "60");  // no bound: the creation says what cannot be
    EXPECT_NEAR(value("AverageTemp"), annual + 60, 0.051);
}

TEST(ClimateEditor, TheMonthGridLaysOutEachModeAndItsButtonsFillTheirColumns) {
    TestWorkspace workspace;
    ClimateEditor editor(workspace, nullptr);
    editor.show();
    editor.showPage(ClimateEditor::MonthValues);
    click(editor, "mode3");
    EXPECT_EQ(shownText(editor, "Head1_0"), "Max");
    EXPECT_EQ(shownText(editor, "asDay0"), "som max");
    click(editor, "mode0");
    EXPECT_EQ(shownText(editor, "Head2_0"), "--------     Medelvärde     --------");
    EXPECT_EQ(shownText(editor, "Head1_0"), "Dag");
    EXPECT_EQ(shownText(editor, "Head1_1"), "Natt");
    EXPECT_TRUE(control<QWidget>(editor, "month3_1").isHidden());
    EXPECT_TRUE(control<QWidget>(editor, "asDay1").isHidden());
    EXPECT_EQ(shownText(editor, "asDay0"), "som dag");
    // Red, cyan and light grey over the first three places, the fourth marker hidden.
    EXPECT_FALSE(control<QWidget>(editor, "Shape2_2").isHidden());
    EXPECT_THAT(control<QWidget>(editor, "Shape2_2").styleSheet().toStdString(),
                testing::HasSubstr("#e0e0e0"));
    EXPECT_TRUE(control<QWidget>(editor, "Shape2_3").isHidden());

    // Every standard set gives the same three columns and leaves the fourth alone.
    editor.monthInputs()(4, 1) = 7;
    click(editor, "Standard2");
    EXPECT_EQ(editor.monthInputs()(1, 1), -10);
    EXPECT_EQ(editor.monthInputs()(2, 5), -10);
    EXPECT_EQ(editor.monthInputs()(3, 7), 8);
    EXPECT_EQ(editor.monthInputs()(4, 1), 7);
    type(editor, "month1_2", "3,0");
    click(editor, "asDay0");  // the day's into the night's
    EXPECT_EQ(editor.monthInputs()(2, 2), 3);
    // A grid box refuses what lies beyond ±60 °C: the spread of a far-out value would keep the recomputation
    // at every edit going for minutes, or for ever.
    type(editor, "month1_3", "1e9");
    EXPECT_EQ(editor.monthInputs()(1, 3), 1);

    editor.showPage(ClimateEditor::Simple);
    type(editor, "hours0", "100");
    type(editor, "hours1", "100");
    click(editor, "SetYear0");
    EXPECT_EQ(shownText(editor, "hours0"), "3650");
    EXPECT_EQ(shownText(editor, "hours1"), "100");
    // From a lowest of -10 and a highest of 20 °C the mean shows one decimal, the day's half-width two.
    type(editor, "lowest0", "-10");
    type(editor, "highest0", "20");
    EXPECT_EQ(shownText(editor, "mean0"), "5,0");
    EXPECT_EQ(shownText(editor, "halfWidth0"), "15,00");
    // The simple description keeps within the classes' ±50 °C and a year's 8760 hours, for the same reason:
    // the climate it describes stays as it was.
    const auto described = [&editor] {
        const MadeClimate& made = editor.simplePreview();
        return std::tuple{made.lowest(DayPart::Day), made.highest(DayPart::Day), made.total(DayPart::Day)};
    };
    const auto before = described();
    for (const auto& [box, far] : {std::pair{"mean0", "1e9"},
                                   {"mean0", "-51"},
                                   {"lowest0", "-1e9"},
                                   {"highest0", "1e9"},
                                   {"halfWidth0", "1e9"},
                                   {"hours0", "8761"}}) {
        SCOPED_TRACE(box);
        const QString shown = shownText(editor, box);
        type(editor, box, far);
        EXPECT_EQ(described(), before) << far;
        type(editor, box, shown);
    }
}

// The label of the month last edited stands out in light red, the others in the colour of a button.
TEST(ClimateEditor, TheMonthShownStandsOutInLightRed) {
    TestWorkspace workspace;
    ClimateEditor editor(workspace, nullptr);
    editor.show();
    editor.showPage(ClimateEditor::MonthValues);
    type(editor, "month2_5", "4");
    const auto ground = [&](const QString& month) {
        for (const QLabel* label : editor.findChildren<QLabel*>())
            if (label->text() == month) return label->palette().color(QPalette::Window);
        return QColor();
    };
    EXPECT_EQ(ground("Maj"), QColor(255, 192, 192));
    EXPECT_EQ(ground("Juni"), QApplication::palette().color(QPalette::Button));
}

// The editor's page of the climate file names each share in its caption, as the climate data window does,
// and offers no boxes of shares that no figure would follow.
TEST(ClimateEditor, ItsHourlyValuesNameTheirSharesAsTheClimateDataWindowDoes) {
    TestWorkspace workspace;
    ClimateEditor editor(workspace, nullptr);
    editor.show();
    const QStringList captions = captionsIn(editor);
    for (const char* caption : {"Temp överskrids under 0.4%", "Temp överskrids under 1%",
                                "Temp överskrids under 2%", "Temp överskrids under 99.6%"})
        EXPECT_TRUE(captions.contains(caption)) << caption;
    for (const QLineEdit* box : editor.findChildren<QLineEdit*>())
        for (const char* share : {"0,4", "0.4", "98", "99,6", "99.6"}) EXPECT_NE(box->text(), share);
}
