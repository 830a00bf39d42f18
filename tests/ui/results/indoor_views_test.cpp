/*
 * Drives the windows and printed sheets that show a building's indoor climate, and checks them
 * against figures worked out straight from the same run. Nearly every test makes a TestWorkspace,
 * alters the project through workspace.change where needed, and then opens a window or prints a
 * sheet, so what is built afterwards reads the new run. Controls are found by object name and
 * worked as a user would; printed matter is caught as plain text, as words with their places in
 * cm, or as pixels. An InEnglish object switches the language while it lives, which shows the
 * texts that stay Swedish. Settings live in the workspace, so what a window stores there can be
 * read back directly.
 */
#include <gmock/gmock.h>
#include <QRegularExpression>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include "core/calendar.h"
#include "core/number_format.h"
#include "core/settings/program_settings.h"
#include "printing/charts/draw_chart.h"
#include "printing/hvac/control_state_drawing.h"
#include "printing/hvac/control_state_sheet.h"
#include "project/defaults/new_project.h"
#include "project/project.h"
#include "results/climate_control_state.h"
#include "results/indoor_temperature_exceedance.h"
#include "results/run.h"
#include "support/common/scoped_language.h"
#include "support/gui/gallery.h"
#include "support/gui/test_workspace.h"
#include "support/gui/user.h"
#include "ui/kit/canvas_view.h"
#include "ui/results/indoor/control_state_window.h"
#include "ui/results/indoor/indoor_area_chooser.h"
#include "ui/results/indoor/indoor_exceedance_window.h"
#include "ui/results/indoor/indoor_mean_window.h"
#include "ui/results/window/duration_panel.h"

// Moves one step of one degree at a time and turns round inside the scale. At 20 on a scale from
// -10 to 20, going up, the next value is 19 and the direction becomes -1, so the end temperature
// is not held for a second step.
TEST(ControlStateWindow, SweepTurnsAtEitherEndAndStaysOnAScaleOfOneTemperature) {
    struct Case {
        int value, low, high, direction, next, directionAfter;
    };
    // The first element names Case so that the type of the list can be deduced; the bare braces
    // after it are then read as Case too.
    for (auto [value, low, high, direction, next, after] : {
             Case{0, -10, 20, 1, 1, 1},
             {20, -10, 20, 1, 19, -1},  // at the warm end it goes one degree down at once
             {-10, -10, 20, -1, -9, 1},
             {5, 5, 5, 1, 5, 1},  // nowhere to go
         }) {
        // sweptTemperature writes the new direction back through its last argument. It therefore
        // gets a variable of its own, and the direction given stays as the case states it.
        int turned = direction;
        EXPECT_EQ(sweptTemperature(value, low, high, turned), next) << value;
        EXPECT_EQ(turned, after) << value;
    }
}

// A class is a step of half a degree, so the typed temperature is doubled and rounded to a whole
// class. Text that is empty or no number counts as class 0.
TEST(AirChainWindow, ShowsTheClassOfTwiceTheTemperatureRoundedToEven) {
    TestWorkspace workspace;
    AirChainWindow window(workspace, nullptr);
    // Reads the eleven rows as pairs, first the Data1 field and then the Data2 field. Row 0 is
    // Data10 and Data20, row 10 is Data110 and Data210. ofClass must build its list in the same
    // order for the two to be compared.
    const auto shown = [&] {
        QStringList texts;
        for (int row = 0; row < 11; ++row)
            texts << control<QLineEdit>(window, QString("Data1%1").arg(row)).text()
                  << control<QLineEdit>(window, QString("Data2%1").arg(row)).text();
        return texts;
    };
    // The expected texts come from airChainAt, without the window: day beside Data1, night beside
    // Data2. A place in the chain without a figure is an empty optional and becomes an empty text.
    const auto ofClass = [&](int c) {
        QStringList texts;
        const auto day = airChainAt(*workspace.run(), DayType::Workday, DayPart::Day, c);
        const auto night = airChainAt(*workspace.run(), DayType::Workday, DayPart::Night, c);
        const auto text = [](std::optional<float> value) { return value ? numberText(*value) : QString(); };
        for (int row = 0; row < 11; ++row) texts << text(day[row]) << text(night[row]);
        return texts;
    };
    // Were the figures of these two classes alike, a temperature that was misread as 0 would pass
    // unnoticed below.
    ASSERT_NE(ofClass(-5), ofClass(0));
    // Comma and point both serve as decimal sign: "-2,5" and "-2.5" double to -5. Halves go to the
    // even neighbour: 0.25 doubles to 0.5 and gives class 0, while 0.75 doubles to 1.5 and gives
    // class 2.
    const std::pair<const char*, int> cases[]{{"", 0},     {"0", 0},    {"-2,5", -5}, {"-2.5", -5},
                                              {"0.25", 0}, {"0.75", 2}, {"grad", 0}};
    for (const auto& [text, c] : cases) {
        control<QLineEdit>(window, "Temp").setText(text);
        EXPECT_EQ(shown(), ofClass(c)) << text;
        // Rows 4 and 7 have no figure by day or by night, and their fields stay empty whatever
        // temperature is typed.
        for (const char* unfigured : {"Data14", "Data24", "Data17", "Data27"})
            EXPECT_EQ(control<QLineEdit>(window, unfigured).text(), "") << unfigured << " " << text;
    }
    EXPECT_EQ(window.windowTitle(), "Visa data");
}

// Walks through the period list and the button for decimals in one window, because the point is
// what one choice leaves of the other.
TEST(IndoorMeanWindow, OpensOnTheYearWithOneDecimalAndKeepsThePeriodWhenTheDecimalsChange) {
    TestWorkspace workspace;
    const InEnglish english;
    IndoorMeanWindow window(workspace, nullptr);
    EXPECT_EQ(window.windowTitle(), "Medeltemperatur inomhus") << "the same words in every language";
    const auto head = [&] { return shownText(window, "MedelinomhustemperaturHead2"); };
    // In Qt setCurrentIndex alone does not emit activated, which is kept for choices made by the
    // user. The signal is therefore sent by hand after the index is set.
    const auto period = [&](int index) {
        auto& periods = control<QComboBox>(window, "PeriodInd");
        periods.setCurrentIndex(index);
        emit periods.activated(index);
    };
    const auto wholeDay = [&] { return shownText(window, "MedelinomhustemperaturValue8"); };
    EXPECT_EQ(head(), "Medel över året");
    // Month 0 asks for the mean of the whole year, as index 0 does in the list of periods; 3 asks
    // for March further down.
    const double year = meanIndoorTemp(*workspace.run(), std::nullopt, 0, DayPart::WholeDay);
    EXPECT_EQ(wholeDay(), formatNumber(year, u"0.0"));
    // Indices 1 to 12 are the months by number, and 13 is the summer half-year.
    period(3);
    EXPECT_EQ(head(), "Medel månaden " + MonthName(3));
    // The button takes the figures from one decimal to two. If the redraw fell back to the year,
    // both the heading and the March figure below would give it away.
    click(window, "dec");
    EXPECT_EQ(head(), "Medel månaden " + MonthName(3));
    const double march = meanIndoorTemp(*workspace.run(), std::nullopt, 3, DayPart::WholeDay);
    EXPECT_EQ(wholeDay(), formatNumber(march, u"0.00"));
    period(13);
    EXPECT_EQ(head(), "Medel över Sommarhalvåret");
}

// Without working days and weekends apart, their columns repeat the week in light grey.
TEST(IndoorMeanWindow, TheDayTypesColumnsAreLightGreyUnlessTheWeekIsSplit) {
    TestWorkspace workspace;
    const QColor lightGrey(192, 192, 192);
    // The colour is read from the label's palette, so the window need not be shown or painted for
    // this.
    const auto ink = [](const IndoorMeanWindow& window, const char* name) {
        return control<QLabel>(window, name).palette().color(QPalette::WindowText);
    };
    workspace.change([](Project& project) {
        // Any of the three switches might part working days from weekends, so all are cleared to
        // get one undivided week.
        project.loads.USERDAY = project.HVACDAY = project.hotWaterOptions.Pl_HotWaterDaySplit = false;
    });
    IndoorMeanWindow whole(workspace, nullptr);
    for (const char* name :
         {"MedelinomhustemperaturHead0", "MedelinomhustemperaturValue0", "MedelinomhustemperaturValue4"})
        EXPECT_EQ(ink(whole, name), lightGrey) << name;
    EXPECT_NE(ink(whole, "MedelinomhustemperaturValue8"), lightGrey) << "the week's own column";
    // One switch is enough to give the day types' columns their normal ink back. A second window
    // is built for it, so the test says nothing of a window that is already open when the week is
    // split.
    workspace.change([](Project& project) { project.loads.USERDAY = true; });
    IndoorMeanWindow split(workspace, nullptr);
    EXPECT_NE(ink(split, "MedelinomhustemperaturValue0"), lightGrey);
}

// Follows one window through its values and modes. The order matters: each step starts from the
// levels and the mode that the step before has left in the settings.
TEST(IndoorExceedanceWindow, OpensOnTheIndoorTemperatureAndStoresItsLevels) {
    TestWorkspace workspace;
    ProgramSettings& settings = workspace.settings();
    IndoorExceedanceWindow window(workspace, false, nullptr);
    // FixTyp is 1 while the temperature is fixed and 0 while the time is fixed.
    EXPECT_EQ(settings.diagrams.FixTyp, 1);
    const float expected[]{40, 35, 30, 25, 20};
    for (int row = 0; row < 5; ++row) {
        // The levels are counted from 1 and the fields from 0, so inputv0 belongs to LimitValue(1,
        // ...). The second index is 1 for the levels used with the temperature fixed and 2 for
        // those used with the time fixed.
        EXPECT_FLOAT_EQ(settings.diagrams.LimitValue(row + 1, 1), expected[row]);
        EXPECT_EQ(window.findChild<QLineEdit*>(QString("inputv%1").arg(row))->text(),
                  QString::number(expected[row]));
    }
    // The outdoor temperature with the time fixed keeps the hour levels, typed ones too.
    window.chooseValue(ValueType::OutdoorTemp);
    // Choosing the outdoor temperature brings other levels with it: the first falls from 40 to 25.
    EXPECT_FLOAT_EQ(settings.diagrams.LimitValue(1, 1), 25);
    window.chooseFix(FixMode::Time);
    // setText does not emit textEdited in Qt, only typing does. Without the signal sent by hand
    // the window would not take the new level.
    auto* first = window.findChild<QLineEdit*>("inputv0");
    first->setText("9999");
    emit first->textEdited(first->text());
    EXPECT_FLOAT_EQ(settings.diagrams.LimitValue(1, 2), 9999);
    // 9999 h are taken as the whole year: the coldest hour of the climate.
    EXPECT_EQ(window.findChild<QLineEdit*>("dvarde0")->text(),
              window.findChild<QLineEdit*>("dvardet1")->text());
    // Coming to the front again returns to the indoor temperature, in the mode chosen: the time fixed, with
    // its own hours.
    window.restart();
    // Still the mode chosen before restart, although the window first opened with the temperature
    // fixed.
    EXPECT_EQ(settings.diagrams.FixTyp, 0);
    EXPECT_TRUE(window.findChild<QRadioButton*>("Fixlimit0")->isChecked());
    EXPECT_TRUE(window.findChild<QRadioButton*>("Typeofvalues2")->isChecked())
        << "the indoor temperature's option stands marked beside its figures";
    // The first field reads 1 and not 9999: the hours typed for the outdoor temperature have not
    // become the indoor temperature's.
    const float hours[]{1, 24, 48, 96, 240};
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(window.findChild<QLineEdit*>(QString("inputv%1").arg(row))->text(),
                  QString::number(hours[row]));
    // The same return in the other mode. The first level is 40 again, the indoor temperature's,
    // and not the 25 of the outdoor temperature.
    window.chooseFix(FixMode::Temperature);
    window.restart();
    EXPECT_EQ(settings.diagrams.FixTyp, 1);
    EXPECT_FLOAT_EQ(settings.diagrams.LimitValue(1, 1), 40);

    // The chart opens with the temperature fixed; this window comes back in its own mode, the time fixed.
    window.chooseFix(FixMode::Time);
    {
        // What to do in the dialog is laid down before the click, because the click is what opens
        // it. The handler looks at the mode there and then cancels, so that the test can go on.
        User user;
        user.inDialog([](QDialog& chart) {
            EXPECT_TRUE(chart.findChild<QRadioButton*>("Fixlimit1")->isChecked());
            pressCancel(chart);
        });
        click(window, "Visa ny variant");
    }
    EXPECT_TRUE(window.findChild<QRadioButton*>("Fixlimit0")->isChecked());
    // 24 hours is the second of the time levels; with the temperature fixed this field would read
    // 35.
    EXPECT_EQ(window.findChild<QLineEdit*>("inputv1")->text(), "24");
}

// The chooser writes to the duration settings and calls back for a redraw. chosenDiagram reads the
// same settings, so a marked area is seen there at once.
TEST(IndoorAreaChooser, MarksTheChosenAreaAndNoneOnClosing) {
    TestWorkspace workspace;
    workspace.settings().duration.Pl_DiagramKind = DiagramKind::ClimateControl;
    int redrawn = 0;
    IndoorAreaChooser chooser(
        workspace.settings().duration, [&] { ++redrawn; }, nullptr);
    {
        InEnglish english;  // the window's own words in every language
        IndoorAreaChooser worded(
            workspace.settings().duration, [] {}, nullptr);
        // This second chooser lives only inside the block and has an empty callback, so it adds
        // nothing to the count of redraws.
        EXPECT_EQ(worded.findChild<QRadioButton*>("Selection2")->text(), "Kylning av tilluft i kylbatteri");
        // The ampersand is Qt's mark for the shortcut letter and belongs to the button's text.
        EXPECT_EQ(worded.findChild<QPushButton*>("OK_knapp")->text(), "&Avbryt");
    }
    chooser.findChild<QRadioButton*>("Selection2")->click();
    EXPECT_EQ(chosenDiagram(workspace).hatched, AirTreatmentShare::CoolingBattery);
    // Closing takes the mark away as well as the window; the hatching is meant to last only while
    // the chooser is open.
    chooser.reject();
    EXPECT_FALSE(chosenDiagram(workspace).hatched);
    // One redraw for the area chosen and one for the closing, which must wipe the hatching from
    // the diagram.
    EXPECT_EQ(redrawn, 2);
}

TEST(DurationView, TheDevelopersFirstFlagDrawsTheSystemsModes) {
    TestWorkspace workspace;
    EXPECT_FALSE(chosenDiagram(workspace).operatingModes);
    // DebugFlags gives a reference into the settings. The next call of chosenDiagram reads it,
    // with no window or new run in between.
    workspace.settings().DebugFlags(0) = 1;
    EXPECT_TRUE(chosenDiagram(workspace).operatingModes);
}

TEST(ClimateControlStateSheet, TellsTheTemperatureAndOnlyTheDuctsThatTheSystemHas) {
    TestWorkspace workspace;
    // Prints afresh at each call, so the sheet follows the language and the project as they are at
    // that moment. The last argument is in whole degrees: -5 comes out as -5,0 °C, whereas
    // airChainAt counts in half degrees.
    const auto sheet = [&] {
        return printedText(workspace, [&](PrintJob& job) {
            printClimateControlState(job, *workspace.run(), DayType::Workday, DayPart::Day, -5);
        });
    };
    {
        // The language is English only in this block, and the sheet must still bear its Swedish
        // words. After the block the sheet is printed in the ordinary language.
        const InEnglish english;
        const std::string text = sheet().toStdString();
        EXPECT_THAT(text, testing::HasSubstr("Status Klimatanläggning"));
        EXPECT_THAT(text, testing::HasSubstr("[l/s,m²]"));
        EXPECT_THAT(text, testing::ContainsRegex("[0-9] l/s,m²")) << "the flow with one decimal and its unit";
    }
    const QString withUnit = sheet();
    EXPECT_THAT(withUnit.toStdString(), testing::HasSubstr("-5,0 °C")) << "at the supply duct's inlet";
    EXPECT_THAT(withUnit.toStdString(), testing::HasSubstr("Tilluftskanal efter aggregat"));
    // The system is kept for each day type, so every one of them is set; otherwise a supply duct
    // could remain for the others.
    workspace.change([](Project& project) {
        for (DayType d : dayTypes) project.control(d).Bv_Systemval = SystemType::ExhaustAir;
    });
    const QString exhaustOnly = sheet();
    EXPECT_THAT(exhaustOnly.toStdString(), testing::HasSubstr("Frånluftskanal före aggregat"));
    EXPECT_THAT(exhaustOnly.toStdString(), testing::Not(testing::HasSubstr("Tilluftskanal")));
}

// The ducts' pictures stand on their grid of 8 by 4 cm from 4.0, 12.5 cm; the bars from 15.66 cm into the
// sheet's area at 2.0, 5.0.
TEST(ClimateControlStateSheet, SetsTheDuctsOnTheirGridAndTheBarsUnderIt) {
    TestWorkspace workspace;
    const auto words = [&] {
        return printedWords(workspace, [&](PrintJob& job) {
            printClimateControlState(job, *workspace.run(), DayType::Workday, DayPart::Day, -5);
        });
    };
    // Takes the words that equal the text exactly, in the order in which they were printed. A
    // caption such as "Tilluftskanal efter aggregat" counts through its first word.
    const auto placesOf = [](const QList<PrintedWord>& printed, const QString& text) {
        QList<QPointF> places;
        for (const PrintedWord& word : printed)
            if (word.text == text) places << QPointF(word.left, word.top);
        return places;
    };
    const QList<PrintedWord> all = words();
    const QList<QPointF> supply = placesOf(all, "Tilluftskanal"), extract = placesOf(all, "Frånluftskanal");
    // Each duct is drawn twice, before and after the unit. The indices used below depend on there
    // being exactly two places.
    ASSERT_EQ(supply.size(), 2);
    ASSERT_EQ(extract.size(), 2);
    // Relative to the first duct's picture at 4.0, 12.5 cm: the paper's margins shift every word alike.
    const QPointF first = supply[0];
    // Taking the first supply duct as origin, the second lies 8 cm to the right, the first extract
    // duct 4 cm down, and the second extract duct both. The tolerance is a fifth of a millimetre.
    for (const auto& [place, right, down] :
         {std::tuple{supply[1], 8.0, 0.0}, {extract[0], 0.0, 4.0}, {extract[1], 8.0, 4.0}}) {
        EXPECT_NEAR(place.x() - first.x(), right, 0.02);
        EXPECT_NEAR(place.y() - first.y(), down, 0.02);
    }
    // The recovered heat and cooling stand at the foot of the bars, which begin 15.66 cm into the sheet's
    // area at 5.0 cm and end with it at 21.19 cm.
    const QList<QPointF> recovered = placesOf(all, "Återvunnen");
    ASSERT_EQ(recovered.size(), 2);
    // There are 567 twips to a cm. 8880 twips are 15.66 cm, so the bars begin 5 + 15.66 - 12.5 =
    // 8.16 cm below the first duct, and the words must lie at least 3 cm further down, beyond
    // 11.16 cm.
    EXPECT_GT(recovered[0].y() - first.y(), 5.0 + 8880 / 567.0 - 12.5 + 3);
    // 12015 twips are 21.19 cm, which puts the end of the bars 13.69 cm below the first duct.
    EXPECT_LT(recovered[1].y() - first.y(), 5.0 + 12015 / 567.0 - 12.5);

    // Without an air-handling unit only the extract duct before it, in its own place
    workspace.change([](Project& project) {
        for (DayType d : dayTypes) project.control(d).Bv_Systemval = SystemType::ExhaustAir;
    });
    const QList<PrintedWord> exhaust = words();
    EXPECT_TRUE(placesOf(exhaust, "Tilluftskanal").isEmpty());
    ASSERT_EQ(placesOf(exhaust, "Frånluftskanal").size(), 1);
    // The duct keeps the place it had on the full sheet; it does not move up into the room that
    // the supply ducts leave empty.
    EXPECT_NEAR(placesOf(exhaust, "Frånluftskanal")[0].x(), extract[0].x(), 0.02);
    EXPECT_NEAR(placesOf(exhaust, "Frånluftskanal")[0].y(), extract[0].y(), 0.02);
}

// Without an air-handling unit a plain white panel lies over the unit's part of the schematic: no caption.
TEST(ClimateControlStateSheet, WithoutAUnitPrintsNoCaptionInItsPlace) {
    TestWorkspace workspace(DefaultBuilding::Apartments);  // exhaust air
    const QString text = printedText(workspace, [&](PrintJob& job) {
        printClimateControlState(job, *workspace.run(), DayType::Workday, DayPart::Day, -5);
    });
    // Shows that the sheet was printed at all; on an empty page the caption below would be missing
    // too.
    EXPECT_TRUE(text.contains("Dagtid"));
    EXPECT_FALSE(text.contains("luftbehandlingsaggregat"));
}

// Without data every value reads "Inga data", with its capital, the recovered heat and cooling too.
TEST(ClimateControlStateSheet, WithoutDataEveryValueReadsOnlyNoData) {
    TestWorkspace workspace;
    const QString text = printedText(workspace, [](PrintJob& job) {
        const Page page = job.newPage({"Status"});
        // A ControlStateView made with no values stands for a state without data, and the air part
        // is drawn from it directly, without a run.
        page.PrintPictureBox([](const Canvas& canvas) { drawAirPart(canvas, ControlStateView{}); },
                             airPartSize, {1.6, 5, 17, 0});
    });
    EXPECT_FALSE(text.contains(Strings(26656))) << "recovered heat";
    EXPECT_FALSE(text.contains(Strings(26657))) << "recovered cooling";
    // The count is exact, 23 in all, and the last two are the recovered heat and cooling. A value
    // left blank or printed as a zero would make it fall short.
    EXPECT_EQ(text.count("Inga data"), 9 + 12 + 2);
}

// The heat pump part is drawn on its own from an empty view, with English chosen, and must still
// carry the Swedish captions.
TEST(ControlStateWindow, TheHeatPumpCircuitsAreCaptionedInTheSameWordsInEveryLanguage) {
    TestWorkspace workspace;
    const InEnglish english;
    const QString text = printedText(workspace, [](PrintJob& job) {
        const Page page = job.newPage({"Värmepump"});
        page.PrintPictureBox([](const Canvas& canvas) { drawHeatPumpPart(canvas, ControlStateView{}); },
                             heatPumpPartSize, {1.6, 5, 17, 0});
    });
    for (const char* caption : {"Radiatorkrets", "Ventilationskrets", "Varmvattenkrets", "Köldbärarkrets",
                                "Värmebärartemperatur = ", "Brinetemperatur = "})
        EXPECT_TRUE(text.contains(caption)) << caption;
    // Accepts a text such as "= -5,0°C" or "= 7.5°C": one decimal, comma or point, and no space
    // before the degree sign. The ducts' temperatures on the climate sheet do have that space.
    EXPECT_TRUE(text.contains(QRegularExpression("= -?\\d+[.,]\\d°C"))) << "the figure and °C run together";
}

// The working-day and weekend columns are filled only for the rooms' temperature of a week split in two; for
// any other value they are left out rather than showing the rooms' figures beside the outdoor temperature's.
TEST(IndoorExceedanceWindow, TheDayTypeColumnsStandOnlyBesideTheRoomsOfASplitWeek) {
    TestWorkspace workspace;
    workspace.change([](Project& project) { project.HVACDAY = true; });
    IndoorExceedanceWindow window(workspace, false, nullptr);
    // Makes sure that the change has reached the run. Without a split week the columns would be
    // hidden for another reason than the value chosen.
    ASSERT_TRUE(workspace.run() && workspace.run()->Pl_DayTypeSplit);
    // isHidden tells whether the field itself has been hidden. isVisible would be false for every
    // field here, as the window is not shown.
    EXPECT_FALSE(window.findChild<QLineEdit*>("dvardev0")->isHidden());
    EXPECT_FALSE(window.findChild<QLineEdit*>("nvardeh4")->isHidden());
    window.chooseValue(ValueType::OutdoorTemp);
    EXPECT_TRUE(window.findChild<QLineEdit*>("dvardev0")->isHidden());
    EXPECT_TRUE(window.findChild<QLineEdit*>("nvardeh4")->isHidden());
    // Going back to the indoor temperature brings the columns back, so hiding them is no lasting
    // step.
    window.chooseValue(ValueType::IndoorTemp);
    EXPECT_FALSE(window.findChild<QLineEdit*>("dvardev0")->isHidden());
}

TEST(IndoorExceedanceWindow, TheChartsButtonAndItsDayTypeReadTheSameInEveryLanguage) {
    TestWorkspace workspace;
    workspace.change([](Project& project) { project.HVACDAY = true; });
    const InEnglish english;
    // The unnamed window lives to the end of the whole expression, long enough for its button to
    // be asked for its text.
    EXPECT_EQ(IndoorExceedanceWindow(workspace, false, nullptr).findChild<QPushButton*>("ShowExt")->text(),
              "Visa ny variant");
    IndoorExceedanceWindow window(workspace, true, nullptr);
    // The window is shown first so that the chart has its laid out size when its centre is worked
    // out.
    window.show();
    auto* chart = window.findChild<QWidget*>("Staples_G");
    ASSERT_TRUE(chart);
    // Sends the chart a mouse move with no button held. sendEvent returns when the event has been
    // handled, so the read-out can be checked on the next line.
    const auto point = [chart](QPoint at) {
        QMouseEvent move(QEvent::MouseMove, at, chart->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(chart, &move);
    };
    point(chart->rect().center());
    EXPECT_EQ(shownText(window, "WT_Text"), "Vardag");
    click(window, "TYpd1");
    // The pointer goes 5 pixels to the side, a move to a new place, after the other day type has
    // been chosen.
    point(chart->rect().center() + QPoint(5, 0));
    EXPECT_EQ(shownText(window, "WT_Text"), "Helg");
}

// The chart spans 18.5 to 31 °C across, with no titles on its axes; its read-out counts in "Timmar"; a week
// split only in its hot water is shown as one.
TEST(IndoorExceedanceWindow, TheChartsScaleReadOutAndDayTypes) {
    TestWorkspace workspace;
    workspace.change([](Project& project) { project.hotWaterOptions.Pl_HotWaterDaySplit = true; });
    // The run itself is split by the hot water. That the two day type buttons are hidden below is
    // thus the window's own decision.
    ASSERT_TRUE(workspace.run()->Pl_DayTypeSplit);
    IndoorExceedanceWindow window(workspace, true, nullptr);
    window.show();
    EXPECT_TRUE(control<QWidget>(window, "TYpd0").isHidden());
    EXPECT_TRUE(control<QWidget>(window, "TYpd1").isHidden());
    auto* chart = window.findChild<QWidget*>("Staples_G");
    ASSERT_TRUE(chart);
    // The left edge of the chart is the low end of its scale, so the read-out there must be 18,5.
    // The height is of no matter; the middle keeps the pointer well inside.
    const QPoint left(0, chart->height() / 2);
    QMouseEvent move(QEvent::MouseMove, left, chart->mapToGlobal(left), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(chart, &move);
    EXPECT_EQ(shownText(window, "Value3"), "18,5");
    // Hours above a temperature of the working day's rooms, not five sevenths of them.
    const ::Run& run = *workspace.run();
    EXPECT_EQ(shownText(window, "Value1").toInt(), SetHr(run, DayType::Workday, DayPart::Day, 18.5F, false));
    QStringList captions;
    // Labels whose object names begin with Value hold the figures; the others are the captions and
    // units that stay the same as the pointer moves.
    for (QLabel* label : control<QWidget>(window, "MousePlace").findChildren<QLabel*>())
        if (!label->objectName().startsWith("Value")) captions << label->text();
    EXPECT_EQ(captions.count("Timmar"), 5) << captions.join(", ").toStdString();
    for (const char* caption :
         {"Temperatur", "Totalt", "Dagtid", "Natt", "Värden vid denna temperatur", "°C"})
        EXPECT_TRUE(captions.contains(caption)) << caption;
    const auto* view = dynamic_cast<CanvasView*>(chart);
    ASSERT_TRUE(view);
    QStringList drawn;
    // Runs the chart's own drawing once more on a printed page, because the words on a page can be
    // read back while those on the screen cannot.
    for (const PrintedWord& word : printedWords(workspace, [&](PrintJob& job) {
             view->drawing()(job.newPage({"-", QString()}).canvas().part({2, 6, 12, 8}));
         }))
        drawn << word.text;
    // The words are joined first, since a title may have been printed in several pieces.
    for (const char* title : {"Innetemperatur", "över"})
        EXPECT_FALSE(drawn.join(' ').contains(title)) << title;
    EXPECT_TRUE(drawn.contains("25"));
}

// The indoor temperatures' axis is marked every 5 °C and labelled every 10 °C, also where it widens.
TEST(IndoorTemperatureAxis, IsLabelledAtTheMultiplesOfTen) {
    TestWorkspace workspace;
    for (const double top : {45.0, 50.0}) {
        // The axis gets one interval for each 5 °C: (45 - 10) / 5 = 7 for the lower top and (50 -
        // 10) / 5 = 8 for the higher. The last figure, 10, is the distance between the labels.
        const Chart chart{.x = {"x", AxisScale{0, 1, 1}},
                          .y = {"T", AxisScale{10, top, static_cast<int>((top - 10) / 5), 5, -1, 10}}};
        QStringList labels;
        for (const PrintedWord& word : printedWords(workspace, [&](PrintJob& job) {
                 drawChart(job.newPage({"-", QString()}).canvas().part({2, 6, 12, 10}), chart);
             }))
            labels << word.text;
        for (const char* shown : {"10", "20", "30", "40"}) EXPECT_TRUE(labels.contains(shown)) << shown;
        for (const char* left : {"15", "25", "35", "45"}) EXPECT_FALSE(labels.contains(left)) << left;
        // 50 is a multiple of ten but lies outside the lower scale, so it may be labelled only
        // where the axis reaches it.
        EXPECT_EQ(labels.contains("50"), top == 50);
    }
}

// Before the unit the duct's lines carry their figure straight after the words; after it, after " = ".
TEST(ControlStateWindow, TheDuctLinesJoinTheirFigureAsTheDuctTellsIt) {
    // Zone 0 is the supply duct before the unit and zone 1 the one after it. With an empty list of
    // losses each gives four lines, its name first.
    const QStringList before = zoneInformation(0, {}), after = zoneInformation(1, {});
    ASSERT_EQ(before.size(), 4);
    ASSERT_EQ(after.size(), 4);
    for (int line = 1; line < 4; ++line) {
        EXPECT_TRUE(before[line].startsWith(Strings(26676 + line))) << before[line].toStdString();
        EXPECT_FALSE(before[line].contains(" = ")) << before[line].toStdString();
        EXPECT_TRUE(after[line].contains(" = ")) << after[line].toStdString();
    }
    EXPECT_EQ(zoneInformation(3, {}).size(), 1) << "the exhaust side tells only its name";
}

// The supply duct's losses are those of the working day, the day type the run ends with, whichever is shown.
TEST(ControlStateWindow, TheSupplyDuctsLossesAreTheWorkingDaysWhicheverDayTypeIsShown) {
    TestWorkspace workspace;
    // The weekend alone is given a loss from the supply duct to the outdoor air; the working day
    // keeps the settings of the new project.
    workspace.change([](Project& project) {
        project.HVACDAY = true;
        HeatRecoverySettings& weekend = project.control(DayType::Weekend).recovery;
        weekend.Bv_VerkningsgradVariabel.ductTransmission = true;
        weekend.Bv_VerkningsgradVariUse.duct(DuctLoss::SupplyToOutdoor) = true;
        weekend.Bv_VerkningsgradVariabel.ductUA(DuctLoss::SupplyToOutdoor) = 50;
    });
    ControlStateWindow window(workspace, nullptr);
    window.show();
    // Turns the window to the weekend, whose settings do count a loss.
    click(window, "Week1");
    // Each loss adds a line after the first four, so three losses make seven. Four lines for the
    // weekend mean that the working day's losses were taken.
    EXPECT_EQ(window.zoneLines(1).size(), 4) << "the working day counts no losses of its ducts";
}

TEST(ControlStateWindow, TheDuctsWordsInEnglishAreSpeltRight) {
    const InEnglish english;
    const QStringList before = zoneInformation(0, {}), after = zoneInformation(1, {1, 2, 3});
    EXPECT_EQ(before[0], "Supply duct before aggregate");
    EXPECT_TRUE(before[3].startsWith("Heating due to pressure drop and friction")) << before[3].toStdString();
    ASSERT_EQ(after.size(), 7);
    EXPECT_TRUE(after[4].startsWith("Losses due to UA to outdoor air = ")) << after[4].toStdString();
    EXPECT_TRUE(after[5].startsWith("Losses due to UA to ground = ")) << after[5].toStdString();
    EXPECT_TRUE(after[6].startsWith("Losses due to UA to fixtemp = ")) << after[6].toStdString();
    EXPECT_EQ(zoneInformation(2, {})[0], "Exhaust duct before aggregate");
}

// The mean room temperature of the warmest class is written centred at 95 % of the plot's width, its top at
// 2 K above its mark.
TEST(IndoorTemperatureDiagram, WritesTheWarmestRoomCentredAt95PercentItsTopTwoDegreesAboveItsMark) {
    // Finds the label by its ink: the diagram is drawn to an image, and the dark pixels round the
    // expected point are measured.
    TestWorkspace workspace;
    ASSERT_TRUE(workspace.run());
    // The leading colons are needed. A test's body is a member of a class derived from
    // testing::Test, which has a member function Run of its own that would hide the type.
    const ::Run& run = *workspace.run();
    // Without the hour scale the horizontal axis runs from 0 to 1, so 0.95 can be handed to the
    // plot as it stands.
    DiagramSettings settings{.HourScale = false};
    std::ranges::fill(settings.DiagOption_m2, false);  // no curves: the marks, the label and the frame
    const double mark =
        run.day(DayType::Workday)
            .system.Lv_ClassIndoorTemp(DayPart::Day, run.statistics.Kl_HighClass(DayPart::Day));
    QList<DrawnDiagram> drawn;
    // The drawing returns the diagrams with the mapping from values to pixels. It is kept through
    // the captured list, because the image alone does not tell where the plot lies.
    const QImage image = renderImage(
        [&](const Canvas& canvas) {
            drawn = drawDurationDiagram(
                canvas, run, {.kind = DiagramKind::IndoorTemperatures, .layout = DiagramLayout::Day},
                settings);
        },
        {900, 500}, 1);
    ASSERT_FALSE(drawn.isEmpty());
    const Mapping& plot = drawn.first().plot;
    const QPointF anchor = plot.toPixels(QPointF(0.95, mark + 2));
    // The bounds start turned inside out, so the first dark pixel sets them all. If none is found,
    // right remains -1, which is what the ASSERT below looks for.
    int top = image.height(), left = image.width(), right = -1;
    // Pixel rows are counted downwards, so the search runs from the row of 45 °C down to that of
    // 10 °C. It keeps within 25 pixels on either side of the point, which leaves the frame of the
    // plot out.
    for (int y = static_cast<int>(plot.toPixels(QPointF(0, 45)).y()); y < plot.toPixels(QPointF(0, 10)).y();
         ++y)
        for (int x = static_cast<int>(anchor.x()) - 25; x <= static_cast<int>(anchor.x()) + 25; ++x)
            if (image.pixelColor(x, y).lightness() < 100) {
                top = std::min(top, y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_GE(right, 0) << "no label near 95 % of the width";
    EXPECT_NEAR((left + right) / 2.0, anchor.x(), 2.5);
    // The top of the letters may lie from 1 pixel above the point to 4 below it. Text centred on
    // its point, or standing on it, would begin higher up.
    EXPECT_GE(top, anchor.y() - 1) << "the label hangs from its point";
    EXPECT_LE(top, anchor.y() + 4);
}
