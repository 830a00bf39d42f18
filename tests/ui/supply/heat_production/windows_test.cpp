#include <gmock/gmock.h>

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>

#include "core/number_format.h"
#include "core/number_input.h"
#include "core/texts.h"
#include "office.h"
#include "platform/paths.h"
#include "platform/text_files.h"
#include "printing/selection/sheets.h"
#include "printing/supply/energy_curves.h"
#include "printing/supply/heat_generation_sheet.h"
#include "printing/supply/heat_production_picture.h"
#include "printing/supply/heat_pump_sheet.h"
#include "project/project.h"
#include "support/common/scoped_language.h"
#include "support/gui/gallery.h"
#include "support/gui/steps.h"
#include "support/gui/user.h"
#include "ui/supply/editor/fluid_power_dialog.h"
#include "ui/supply/heat_production/energy_curves_window.h"
#include "ui/supply/heat_production/heat_production_window.h"

TEST(HeatDistributionWindow, OffersEachUnitAndArrangesTheTableByTheSplits) {
    TestWorkspace workspace;
    installPlant(workspace, {groundPump, electricBoiler, oilBoiler});
    HeatDistributionWindow window(workspace, false, nullptr);
    window.show();
    const auto& units = control<QComboBox>(window, "SelectUnit");
    ASSERT_EQ(units.count(), 4);
    EXPECT_EQ(units.itemText(3), workspace.project().HeatingSystem.units[2].Name + " 3");
    const auto shown = [&](int week, int day) {
        return control<QLabel>(window, QString("TableValue_%1_%2_5").arg(week).arg(day)).isVisible();
    };
    EXPECT_TRUE(shown(1, 1));
    EXPECT_FALSE(shown(1, 2));
    click(window, "WeekDaySplit");
    click(window, "DayAndNightSplit");
    EXPECT_TRUE(shown(3, 3));
    EXPECT_EQ(shownText(window, "TableValue_3_3_5"), FourDigit(window.lookup().HeatValue(0, 0, 0, 0, 5)));
    EXPECT_EQ(shownText(window, "TableValue_1_2_5"), FourDigit(window.lookup().HeatValue(0, 0, 2, 1, 5)));

    choose(window, "SelectUnit", 2);
    choose(window, "SelectConsumer", 3);
    const HeatLookup expected = GetValue(*workspace.run(), {.unit = 2, .consumer = 3});
    EXPECT_EQ(window.lookup().HeatValue(0, 0, 0, 0, 1), expected.HeatValue(0, 0, 0, 0, 1));
    EXPECT_THAT(shownText(window, "Slach").toStdString(), testing::EndsWith("Factor1,000000"));
}

TEST(HeatDistributionWindow, AListTypedOverComputesNothingUntilAnEntryIsChosen) {
    TestWorkspace workspace;
    installPlant(workspace, {groundPump, electricBoiler, oilBoiler});
    HeatDistributionWindow window(workspace, false, nullptr);
    window.show();
    auto& consumers = control<QComboBox>(window, "SelectConsumer");
    consumers.lineEdit()->setText("Radia");
    click(window, "WeekDaySplit");
    // The table is arranged for the split, but the cells that it shows now keep the texts they had.
    EXPECT_TRUE(control(window, "TableValue_1_2_5").isVisible());
    EXPECT_EQ(shownText(window, "TableValue_1_2_5"), "-");
    choose(window, "SelectConsumer", 1);
    EXPECT_NE(shownText(window, "TableValue_1_2_5"), "-");
}

TEST(HeatDistributionWindow, HidesTheUnitListForASingleUnit) {
    TestWorkspace workspace;
    installPlant(workspace, {districtHeating});
    HeatDistributionWindow window(workspace, false, nullptr);
    window.show();
    EXPECT_FALSE(control(window, "SelectUnit").isVisible());
    EXPECT_TRUE(control(window, "Curve").isVisible());
    EXPECT_EQ(shownText(window, "NameOfUnit0"), workspace.project().HeatingSystem.units[0].Name);
}

TEST(HeatDistributionWindow, KeepsItsOwnWordsInAnyLanguageWhereNoNumberedTextReplacesThem) {
    TestWorkspace workspace;
    installPlant(workspace, {groundPump, electricBoiler});
    const InEnglish english;
    for (const bool tabbed : {false, true}) {
        HeatDistributionWindow window(workspace, tabbed, nullptr);
        EXPECT_EQ(window.windowTitle(), "Heat production distribution");
        EXPECT_EQ(shownText(window, "LegendLabel1"), "Värmning av ventilation");
        EXPECT_EQ(control<QPushButton>(window, "EXCEL_Command").text(), "Exportera till EXCEL");
        QStringList labels;
        for (const QLabel* label : window.findChildren<QLabel*>()) labels << label->text();
        EXPECT_TRUE(labels.contains("Type of Energy"));
        EXPECT_TRUE(labels.contains(Strings(2700)));  // the numbered ones follow the language
        // The exports are its only buttons: it closes by its frame.
        QStringList buttons;
        for (const QPushButton* button : window.findChildren<QPushButton*>()) buttons << button->objectName();
        buttons.sort();
        EXPECT_EQ(buttons,
                  tabbed ? QStringList{"EXCEL_Command"} : QStringList({"EXCEL_Command", "File_Command"}));
    }
}

/// The radiators' swatch stays blank; the other two are hatched to their edges.
TEST(HeatDistributionWindow, TheRadiatorsSwatchIsBlank) {
    TestWorkspace workspace;
    installPlant(workspace, {groundPump, electricBoiler});
    HeatDistributionWindow window(workspace, false, nullptr);
    window.show();
    const auto blackIn = [&](const char* name) {
        const QImage image = control(window, name).grab().toImage();
        int black = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) black += image.pixelColor(x, y).lightness() < 64;
        return black;
    };
    EXPECT_EQ(blackIn("LegendPB0"), 0);
    EXPECT_GT(blackIn("LegendPB1"), 0);
    EXPECT_GT(blackIn("LegendPB2"), 0);
}

TEST(HeatDistributionWindow, WritesTheTextFileOnlyWhenAsked) {
    TestWorkspace workspace;
    withPumpAndBoiler(workspace);
    HeatDistributionWindow window(workspace, false, nullptr);
    window.show();
    const QString path = QDir(documentsFolder()).filePath("Värmeproduktion.csv");
    QFile::remove(path);
    {
        User user;
        user.inDialog([](QDialog& box) {
            const auto& question = dynamic_cast<QMessageBox&>(box);
            EXPECT_EQ(question.text(), "Vill du spara i fil Värmeproduktion.csv på mina dokument?");
            EXPECT_EQ(question.windowTitle(), "Filexport");
            EXPECT_EQ(question.icon(), QMessageBox::NoIcon);
            for (QAbstractButton* button : question.buttons())
                if (button->text() == Strings(1842)) button->click();  // No
        });
        click(window, "File_Command");
    }
    EXPECT_FALSE(QFile::exists(path));
    {
        User user;
        user.answers(Strings(1843));  // Yes
        click(window, "File_Command");
    }
    const QStringList lines = readLines(path);
    ASSERT_GT(lines.size(), 37);
    EXPECT_TRUE(
        lines[36].startsWith("Alla brukare;" + workspace.project().HeatingSystem.units[0].Name + ";-;"));
}

TEST(HeatDistributionWindow, TheTabbedFormColoursEachUnit) {
    TestWorkspace workspace;
    withPumpAndBoiler(workspace).change([](Project& p) { p.Pl_FileVersion = 201610; });
    HeatDistributionWindow window(workspace, true, nullptr);
    EXPECT_EQ(window.fills()[3], colourFromNumber(16512));
    EXPECT_EQ(window.hatches()[3], Qt::white);
    window.setUnitColour(2, true, Qt::green);
    EXPECT_EQ(window.hatches()[2], Qt::green);

    TestWorkspace later;
    withPumpAndBoiler(later).change([](Project& p) { p.Pl_FileVersion = 201611; });
    HeatDistributionWindow plain(later, true, nullptr);
    EXPECT_EQ(plain.fills()[0], Qt::black);
}

TEST(HeatProductionPicture, ShadesAndScales) {
    const std::pair<int, int> shades[]{{0x0000FF, 0x0000DF},
                                       {0x004080, 0x0040A0},
                                       {0xC80000, 0xE80000},
                                       {0xFFFFFF, 0xFFFFDF},
                                       {0x000000, 0x000020}};
    for (const auto& [colour, shade] : shades) EXPECT_EQ(V_Color(colour, 1), shade) << colour;
    EXPECT_EQ(V_Color(0x00FFFF, 3), 0x00FF9F);
    HeatValueTable values;
    values(0, 1, 0, 0, 3) = 40;
    values(0, 2, 0, 0, 3) = 60;
    values(0, 2, 0, 0, 4) = 70;
    EXPECT_EQ(heatPictureScale(values, {.units = 2}), 100);            // the stack of March
    EXPECT_EQ(heatPictureScale(values, {.units = 2, .unit = 2}), 70);  // unit 2 alone
    EXPECT_EQ(heatPictureScale(values, {.units = 1}), 0);              // unit 0 is empty
}

TEST(HeatProductionPicture, CarriesNoTextBelowItsAxis) {
    HeatValueTable values;
    for (int month = 1; month <= 12; ++month) values(0, 0, 0, 0, month) = 10.0 * month;
    const QImage image =
        renderImage([&](const Canvas& c) { drawHeatPicture(c, values, {.units = 1}); }, {280, 240}, 1);
    // y runs from 110 at the top to -10 at the bottom: the axis lies on row 220.
    int dark = 0;
    for (int y = 223; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) dark += image.pixelColor(x, y).lightness() < 200;
    EXPECT_EQ(dark, 0);
}

TEST(HeatProductionPicture, TheTabbedAllUnitsViewShowsEachUnitByItsConsumersWhicheverIsChosen) {
    // Unit 1 heats only ventilation air: its bar is the hatched ventilation segment over the total.
    HeatValueTable values;
    values(0, 1, 0, 0, 3) = 50;
    values(2, 1, 0, 0, 3) = 50;
    values(0, 2, 0, 0, 3) = 50;
    values(1, 2, 0, 0, 3) = 50;
    const QColor hatch(0, 160, 0);
    const auto hatched = [&](int consumer, bool tabbed) {
        HeatPictureOptions options{.units = 2, .consumer = consumer};
        if (tabbed) options.fills = {Qt::red, Qt::yellow}, options.hatches = {hatch, hatch};
        const QImage image =
            renderImage([&](const Canvas& c) { drawHeatPicture(c, values, options); }, {280, 240}, 1);
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == hatch;
        return count;
    };
    EXPECT_GT(hatched(0, true), 0);
    EXPECT_GT(hatched(1, true), 0);  // radiators chosen: still the four segments of each unit
    EXPECT_EQ(hatched(1, true), hatched(3, true));
}

// The printed chart stands 2 cm from the paper's left edge and 5 cm down, or under a form header that reaches
// further; it is the window's 19.4 cm wide where the page has room for that, and ends at the body's right
// edge where it has not.
TEST(EnergyCurves, ThePrintedChartStandsAtFiveCentimetresAndWithinThePage) {
    struct Case {
        QRectF body;
        QRectF place;
    };
    for (const auto& [body, place] : {Case{{QPointF(1.6, 1.5), QPointF(19.5, 27.75)}, {2, 5, 17.5, 12.3}},
                                      Case{{QPointF(1.6, 6.5), QPointF(19.5, 27.75)}, {2, 6.5, 17.5, 12.3}},
                                      Case{{QPointF(1.6, 1.5), QPointF(28.0, 19.0)}, {2, 5, 19.4, 12.3}}}) {
        const QRectF printed = printedChartPlace(body);
        EXPECT_NEAR(printed.left(), place.left(), 1e-9);
        EXPECT_NEAR(printed.top(), place.top(), 1e-9);
        EXPECT_NEAR(printed.width(), place.width(), 1e-9);
        EXPECT_NEAR(printed.height(), place.height(), 1e-9);
    }
}

TEST(EnergyCurves, ScalesTheAxisAndConvertsTheUnit) {
    EXPECT_EQ(axisText(20000, "0 000"), "20 000");
    EXPECT_EQ(axisText(500, "0 000"), "0 500");
    EXPECT_EQ(axisText(1000000, "0 000"), "1000 000");
    EXPECT_EQ(axisText(12345, "0 000.0"), "12 345,0");
    EXPECT_EQ(axisText(0.25, "0.00"), "0,25");

    TestWorkspace workspace;
    const ::Run& run = *withPumpAndBoiler(workspace).run();
    const float area = workspace.project().building.Bv_Totalyta;
    EXPECT_FLOAT_EQ(GetV(run, {.unit = 0}, 2), 2 / area * 1000);
    EXPECT_FLOAT_EQ(GetV(run, {.unit = 4}, 2), 0.002f);
    EXPECT_FLOAT_EQ(GetV(run, {.unit = temperatureUnit, .PeakTotalPower = 10, .DimSupplyTemp = 60}, 5), 40);
    // Nothing above zero gives the smallest scale.
    const EnergyCurveAxes empty = energyCurveAxes(run, {.minTemp = 40, .maxTemp = 45});
    EXPECT_FLOAT_EQ(empty.AxisTop, 0.01f);
    EXPECT_EQ(empty.AxisFormat, "0.000");
    const EnergyCurveAxes bought = energyCurveAxes(run, {.unit = 3});
    EXPECT_GT(bought.AxisTop, 1);
}

// The chart names its units and gives the temperatures of its axis; it has no title under that axis.
TEST(EnergyCurves, TheChartHasNoAxisTitle) {
    TestWorkspace workspace;
    const ::Run& run = *withPumpAndBoiler(workspace).run();
    QStringList words;
    for (const PrintedWord& word : printedWords(workspace, [&](PrintJob& job) {
             const Page page = job.newPage({QString("Värmeproduktion")});
             DrawCurve(page.canvas().part(QRectF(2, 5, 17, 11)), run, {.minTemp = -20, .maxTemp = 20}, "kW");
         }))
        words << word.text;
    EXPECT_TRUE(words.contains(workspace.project().HeatingSystem.units[0].Name.section(' ', 0, 0)));
    EXPECT_TRUE(words.contains("-10"));
    EXPECT_FALSE(words.contains(Strings(1024).section(' ', 0, 0))) << words.join(' ').toStdString();
}

// The read-out's temperature hangs from 0.1 of a step above the temperature axis, on its white box, down
// across the axis: white below that height, the chart's own ground above it.
TEST(EnergyCurves, TheReadoutsTemperatureHangsAcrossItsAxis) {
    const EnergyCurveAxes axes{.MaxClassToDraw = 60, .MinClassToDraw = -60, .AxisTop = 100, .AxisStep = 10};
    QImage image(1200, 900, QImage::Format_RGB32);
    image.fill(Qt::darkGray);
    QPainter painter(&image);
    const Canvas chart = Canvas(painter, QRectF(0, 0, 1200, 900)).scaled(axes.scale());
    DrawReadout(chart, axes, "kW", {0, 50});
    const QString text = formatNumber(0, u"0.0") + " °C";
    const QSizeF size = chart.textSize(text, {.size = 8});
    const double beside = -0.57 * size.width();  // in the box, clear of the text and of the cross-hair
    const QPoint below = chart.mapping().toPixels({beside, 1 - 0.6 * size.height()}).toPoint();
    const QPoint above = chart.mapping().toPixels({beside, 1 + 0.6 * size.height()}).toPoint();
    painter.end();
    EXPECT_EQ(image.pixelColor(below), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(above), QColor(Qt::darkGray));
}

TEST(EnergyCurves, OpensOnBoughtPowerOverTheWholeRangeAndFindsThePeak) {
    TestWorkspace workspace;
    withPumpAndBoiler(workspace);
    EnergyCurves window(workspace, nullptr);
    window.show();
    const ClassStatistics& statistics = workspace.run()->statistics;
    EXPECT_EQ(control<QComboBox>(window, "Behov").currentIndex(), 2);
    EXPECT_EQ(shownText(window, "MinOutdoorTempToDraw"),
              numberText(statistics.Kl_LightLowClass(DayPart::WholeDay) / 2.0));
    EXPECT_FALSE(control(window, "DimTemp").isVisible());
    choose(window, "Sort", temperatureUnit);
    EXPECT_TRUE(control(window, "DimTemp").isVisible());
    float peak = 0;
    for (int c = statistics.Kl_LowClass(DayPart::WholeDay); c <= statistics.Kl_HighClass(DayPart::WholeDay);
         ++c)
        peak = std::max(
            peak, DayPower(*workspace.run(), 1, 3, 0, 0, c) + DayPower(*workspace.run(), 2, 3, 0, 0, c));
    EXPECT_FLOAT_EQ(window.PeakTotalPower(), peak);
    choose(window, "Behov", 3);  // the heat ratio
    EXPECT_EQ(control<QComboBox>(window, "Sort").currentIndex(), ratioUnit);
    EXPECT_FALSE(window.choice().bars);
}

// The whole day and the hot water read as two words each in English.
TEST(EnergyCurves, ItsListsSpellTheWholeDayAndTheHotWaterApart) {
    const InEnglish english;
    TestWorkspace workspace;
    EnergyCurves window(workspace, nullptr);
    EXPECT_EQ(control<QComboBox>(window, "Dagperiod").itemText(0), "24 hour value");
    EXPECT_EQ(control<QComboBox>(window, "Värme").itemText(3), "Hot water");
}

// The window and its print panel leave by "Cancel", and the panel prints by "Ok", in every language.
TEST(EnergyCurves, ItsButtonsReadAsTheyWereDrawn) {
    TestWorkspace workspace;
    EnergyCurves window(workspace, nullptr);
    for (const auto& [name, caption] :
         {std::pair{"Cancel", "Cancel"}, {"PrintOk", "Ok"}, {"PrintCancel", "Cancel"}})
        EXPECT_EQ(control<QPushButton>(window, name).text(), caption) << name;
}

TEST(EnergyCurves, TheStoppedReadoutOutlivesTheWindowAndThePrintPanelHasABoldHeading) {
    TestWorkspace workspace;
    withPumpAndBoiler(workspace);
    QPointF kept;
    {
        EnergyCurves window(workspace, nullptr, &kept);
        EXPECT_TRUE(control<QGroupBox>(window, "PrintViewF").font().bold());
        EXPECT_FALSE(control(window, "WithHelpLine").font().bold());
        window.clickAt({-10, 2}, false);
        window.clickAt({8, 1}, false);  // stopped already: changes nothing
    }
    EnergyCurves reopened(workspace, nullptr, &kept);
    EXPECT_EQ(reopened.freezePoint(), QPointF(-10, 2));
    EXPECT_FALSE(reopened.ReadoutFrozen());
}

TEST(HeatDistributionWindow, AFailedWorkbookIsToldInTheExportsOwnWords) {
    TestWorkspace workspace;
    withPumpAndBoiler(workspace);
    HeatDistributionWindow window(workspace, false, nullptr);
    window.show();
    User user;
    user.picksFile(QDir::temp().filePath("no such folder/Värmeproduktion.xlsx")).acknowledges();
    click(window, "EXCEL_Command");
    EXPECT_EQ(user.messages.value(0), "Fel vid export av data till excel!");
}

// Sort -1 names what a unit buys when it buys no fuel; a catalogue without it, as one never read, names none.
TEST(HeatSheets, TheNoFuelSortIsTheCataloguesOwnOrNone) {
    TestWorkspace workspace;
    EXPECT_EQ(noMeasureSort(workspace.libraries().EnergyCatalogue), "-");
    EXPECT_EQ(noMeasureSort(PrimEnergyData{}), QString());
}

TEST(HeatSheets, BlocksTotalsAndTheHeatPumpsData) {
    TestWorkspace workspace;
    const QString noMeasure = noMeasureSort(workspace.libraries().EnergyCatalogue);
    installPlant(workspace, {districtHeating});
    const QList<HeatGenerationBlock> one = heatGenerationBlocks(*workspace.run(), noMeasure);
    ASSERT_EQ(one.size(), 3);
    EXPECT_TRUE(one[0].units.isEmpty());
    EXPECT_EQ(one[0].total[0], workspace.project().HeatingSystem.units[0].Name);

    installPlant(workspace, {groundPump, oilBoiler});
    const QList<HeatGenerationBlock> two = heatGenerationBlocks(*workspace.run(), noMeasure);
    EXPECT_EQ(two[0].units.size(), 2);
    EXPECT_EQ(two[0].total[0], Strings(4387));
    EXPECT_EQ(two[1].total, QStringList(5, QString()));  // kWh and m³ cannot be added
    // A measure typed with the name of the one that buys nothing counts as that one, by its name.
    ASSERT_FALSE(noMeasure.isEmpty());
    const QString oil = workspace.project().HeatingSystem.units[1].sort;
    workspace.change([&](Project& p) { p.HeatingSystem.units[0].sort = noMeasure; });
    ASSERT_NE(workspace.run()->inputs->HeatingSystem.units[0].SortNr, noFuelSort);
    const QList<HeatGenerationBlock> typed = heatGenerationBlocks(*workspace.run(), noMeasure);
    EXPECT_TRUE(typed[1].total[1].endsWith(' ' + oil)) << typed[1].total[1].toStdString();

    PrimärEnergiUnits pump = workspace.project().HeatingSystem.units[0];
    pump.Prior.fill(false);
    pump.Prior(2, HeatConsumer::Radiators) = pump.Prior(3, HeatConsumer::Radiators) = true;
    pump.Prior(1, HeatConsumer::HotWater) = true;
    InEnglish english;  // the line and the life time's unit read the same in every language
    EXPECT_EQ(heatPumpRows(pump, 1)[11][2], "[År]");
    EXPECT_EQ(heatPumpPriorities(pump),
              "Prioritet Radiatorer = 2, Ventilationsvärme = 0 och Varmvatten  = 1");
    const std::pair<WorkMode, int> modes[]{{WorkMode::Off, 0},
                                           {WorkMode::Separately, 1},
                                           {WorkMode::RadiatorsWithVentilation, 2},
                                           {WorkMode::AllTogether, 3}};
    for (const auto& [mode, option] : modes) {
        pump.Connect = mode;
        EXPECT_EQ(workModeOption(pump), option);
    }
    pump.LimitedPowerType = PowerRating::Compressor;
    EXPECT_EQ(heatPumpRows(pump, 1)[3], QStringList({Strings(7350), QString()}));
    EXPECT_EQ(heatPumpRows(pump, 1)[2][2], Strings(7352));
    EXPECT_EQ(heatPumpRows(pump, 1)[10][1], "Not used !!");
    // A pump without a limit holds the no-limit mark; the sheet says it is unlimited instead of 1E+20
    pump.Limited = false;
    pump.LimitedPower = noPowerLimit;
    EXPECT_EQ(heatPumpRows(pump, 1)[2], QStringList({Strings(1820), Strings(20034), QString()}));
}

// The heat pump's picture names its two design outdoor temperatures apart, the low one at the left and the
// high one at the right.
TEST(HeatSheets, TheHeatPumpsOutdoorEndsAreLowAndHigh) {
    TestWorkspace workspace;
    installPlant(workspace, {groundPump, oilBoiler});
    const QString text = printedText(workspace, [&](PrintJob& job) {
        printHeatPump(job, Strings(5291), workspace.project().HeatingSystem.units[0], 1);
    });
    const QString low = Strings(5465).simplified(), high = Strings(24748).simplified();
    EXPECT_THAT(low.toStdString(), testing::StartsWith("låg utetemp"));
    EXPECT_THAT(high.toStdString(), testing::StartsWith("hög utetemp"));
    EXPECT_EQ(text.simplified().count(low), 1);
    EXPECT_EQ(text.simplified().count(high), 1);
}

// The heat pump's three boxes stand from 4.5 cm down; a form header that reaches further down pushes them
// below it, and they are made lower so that the last still ends above the footer.
TEST(HeatSheets, TheHeatPumpsBoxesBeginAtFourAndAHalfCentimetresOrUnderTheFormHeader) {
    TestWorkspace workspace;
    installPlant(workspace, {groundPump, oilBoiler});
    const auto print = [&] {
        return printedWords(workspace, [&](PrintJob& job) {
            printHeatPump(job, Strings(5291), workspace.project().HeatingSystem.units[0], 1);
        });
    };
    const auto find = [](const QList<PrintedWord>& words, const QString& text) {
        const auto word = std::ranges::find(words, text, &PrintedWord::text);
        EXPECT_NE(word, words.end()) << text.toStdString();
        return word == words.end() ? PrintedWord{} : *word;
    };
    const QString first = Strings(7337).split(' ').first();  // Unit identity, the first row of the unit box
    // The lowest text of the sheet: the brine's limits under the COP sketch.
    const auto lowest = [](const QList<PrintedWord>& words) {
        double bottom = 0;
        for (const PrintedWord& word : words)
            if (word.text == Strings(1057).split(' ').last()) bottom = std::max(bottom, word.top);
        return bottom;
    };
    for (HeaderRow& row : workspace.settings().header.rows) row.BlanketHeaderVisible = false;
    const QList<PrintedWord> bare = print();
    // The limits stand as a label and its value, with no colon put between them.
    EXPECT_EQ(std::ranges::count(bare, Strings(1057).split(' ').last() + ':', &PrintedWord::text), 0);
    // A header of one field on its tenth line ends at 6.2 cm, so the sheet's body begins at 6.5 cm.
    HeaderRow& last = workspace.settings().header.rows(FormHeader::rowsPerColumn - 1);
    last.BlanketHeader = "Sistarad";
    last.BlanketHeaderVisible = true;
    const QList<PrintedWord> deeper = print();
    const PrintedWord lastField = find(deeper, "Sistarad");
    const PrintedWord below = find(deeper, first);
    EXPECT_NEAR(below.top - find(bare, first).top, 6.5 - 4.5, 0.02);
    EXPECT_GT(below.top, lastField.top + 0.5);
    // At their own heights the boxes end at 27.42 cm, and lower they end above the footer at 27.75 cm.
    EXPECT_LT(lowest(deeper) - lowest(bare), 27.75 - 27.42);
}

// The priority line counts a level that the file holds as any number but 0, as the year's calculation does.
TEST(HeatSheets, TheHeatPumpsPriorityLineCountsALevelOnlyWhereItIsOne) {
    PrimärEnergiUnits pump;
    pump.Prior.fill(false);
    pump.Prior(1, HeatConsumer::Radiators).setStored(2);
    pump.Prior(2, HeatConsumer::Radiators).setStored(1);
    pump.Prior(2, HeatConsumer::Ventilation).setStored(-1);
    pump.Prior(3, HeatConsumer::HotWater).setStored(1);
    EXPECT_EQ(heatPumpPriorities(pump),
              "Prioritet Radiatorer = 2, Ventilationsvärme = 0 och Varmvatten  = 3");
}

// The heat-supply input prints a heat pump's sheet for a unit calculated as a heat pump, whatever its power
// is described as, and for no other.
TEST(HeatSheets, TheHeatPumpsSheetIsThatOfAUnitCalculatedAsAHeatPump) {
    TestWorkspace workspace;
    installPlant(workspace, {groundPump, oilBoiler});
    for (ProductionType type : {ProductionType::Unlimited, ProductionType::LimitedPower}) {
        Project project = workspace.project();
        for (PrimärEnergiUnits& unit : project.HeatingSystem.units) unit.TypeNr = type;
        ASSERT_EQ(project.HeatingSystem.units[0].Heater_TypeNr, UnitKind::HeatPump);
        ASSERT_NE(project.HeatingSystem.units[1].Heater_TypeNr, UnitKind::HeatPump);
        const SheetSources sources{project, workspace.run(), workspace.climate(), workspace.settings(),
                                   &workspace.libraries()};
        const QString text = printedText(
            workspace, [&](PrintJob& job) { entryOf(PrintedSheet::SupplyUnits).print(job, sources, {}); });
        EXPECT_EQ(text.count(Strings(5489)), 1) << static_cast<int>(type);  // the COP sketch's heading
    }
}

TEST(HeatSheets, TheColumnHeadsReadTheSameInEveryLanguage) {
    TestWorkspace workspace;
    installPlant(workspace, {groundPump, oilBoiler});
    InEnglish english;
    const QString text = printedText(workspace, [&](PrintJob& job) {
        printHeatGeneration(job, {Strings(3610)}, *workspace.run(), workspace.settings(),
                            noMeasureSort(workspace.libraries().EnergyCatalogue));
    });
    for (const char* head : {"Radiatorer", "Ventilation", "Tappvatten", "Totalt"})
        EXPECT_GE(text.count(head), 3) << head;  // one head a block, and the chart may name them too
}

TEST(HeatSheets, TheBlocksStandAtTheLeftMarginFromUnderTheFormHeader) {
    TestWorkspace workspace;
    installPlant(workspace, {groundPump, oilBoiler});
    const QList<PrintedWord> words = printedWords(workspace, [&](PrintJob& job) {
        printHeatGeneration(job, {Strings(3610)}, *workspace.run(), workspace.settings(),
                            noMeasureSort(workspace.libraries().EnergyCatalogue));
    });
    const QString first = Strings(4340).split(' ').first();  // Produced heat
    const auto heading = std::ranges::find(words, first, &PrintedWord::text);
    ASSERT_NE(heading, words.end()) << first.toStdString() << " among " << words.size();
    // The form header's fields begin at 1.5 cm, their labels a little inside.
    const auto field = std::ranges::find(words, "Projektfil", &PrintedWord::text);
    ASSERT_NE(field, words.end());
    EXPECT_NEAR(heading->left - field->left, -0.1, 0.05);
    EXPECT_GE(heading->top - field->top, 4.5 - 1.2);

    // A form header that reaches below 4.5 cm pushes the blocks down rather than being printed over.
    HeaderRow& last = workspace.settings().header.rows(FormHeader::rowsPerColumn - 1);
    last.BlanketHeader = "Sistarad";
    last.BlanketHeaderVisible = true;
    const QList<PrintedWord> deeper = printedWords(workspace, [&](PrintJob& job) {
        printHeatGeneration(job, {Strings(3610)}, *workspace.run(), workspace.settings(),
                            noMeasureSort(workspace.libraries().EnergyCatalogue));
    });
    const auto lastField = std::ranges::find(deeper, "Sistarad", &PrintedWord::text);
    const auto lower = std::ranges::find(deeper, first, &PrintedWord::text);
    ASSERT_NE(lastField, deeper.end());
    ASSERT_NE(lower, deeper.end());
    EXPECT_GT(lower->top, lastField->top + 0.5);
}

TEST(HeatSheets, TheHeatProductionChartShowsTheKindTheResultsWindowChose) {
    TestWorkspace workspace;
    installPlant(workspace, {groundPump, oilBoiler});
    const QString pump = workspace.project().HeatingSystem.units[0].Name;
    const auto chartText = [&](int kind) {
        workspace.settings().results.Precentation_Mode_PE = kind;
        return printedText(workspace, [&](PrintJob& job) {
            printHeatProductionChart(job.newPage({"-"}), 4.5, *workspace.run(), workspace.settings());
        });
    };
    EXPECT_TRUE(chartText(1).contains(pump));  // a bar for each unit, under its name
    EXPECT_FALSE(chartText(0).contains(pump));
    // The energy axis as the bar charts' options set it, when it does not scale itself.
    BarChartSettings& bars = workspace.settings().bars;
    bars.StaplesPropEAuto = false;
    bars.StaplesPropEMax = 7700;
    bars.StaplesPropELab = 7;
    EXPECT_TRUE(chartText(1).contains("7700"));
}

TEST(HeatDistributionWindow, ExportsEveryUnitWithItsOwnFiguresWhateverIsChosen) {
    TestWorkspace workspace;
    withPumpAndBoiler(workspace);
    HeatDistributionWindow window(workspace, false, nullptr);
    window.show();
    const HeatLookup all = GetValue(*workspace.run(), {});
    const auto& units = workspace.project().HeatingSystem.units;
    for (int unit : {0, 2}) {
        choose(window, "SelectUnit", unit);
        choose(window, "SelectConsumer", 1);
        HeatProductionView view = window.exportView();
        const QStringList lines = heatProductionLines(heatProductionGrid(view));
        for (int place = 1; place <= 2; ++place) {
            double year = 0;
            for (int month : months) year += all.HeatValue(1, place, 0, 0, month);
            ASSERT_GT(year, 0);
            const QString head = "Värme;" + units[place - 1].Name + ";-;Hela dagen;Året;";
            const auto line = std::find_if(lines.begin(), lines.end(),
                                           [&](const QString& l) { return l.startsWith(head); });
            ASSERT_NE(line, lines.end()) << head.toStdString();
            EXPECT_NEAR(TextToValue(line->mid(head.size())), year, 1e-6 * year);
        }
        EXPECT_FALSE(lines.join('\n').contains("Alla brukare;"));  // one consumer is not all of them
    }
}

/// A right click on the background of the energy curves, or of the calculator of a source's power from its
/// flow, opens the language-file tool on that window.
TEST(LanguageFileTool, OpensOnARightClickOnTheBackgroundOfItsWindows) {
    TestWorkspace workspace;
    withPumpAndBoiler(workspace);
    CalculateMaxPFF_Class fluid;
    EnergyCurves curves(workspace, nullptr);
    FluidPowerDialog calculator(fluid, 1000, workspace.settings(), nullptr);
    for (QDialog* window : std::initializer_list<QDialog*>{&curves, &calculator}) {
        window->show();
        std::optional<QString> client;
        User user;
        user.inDialog([&](QDialog& tool) {
            EXPECT_EQ(tool.objectName(), "Formhandler");
            client = shownText(tool, "FormName");
            tool.reject();
        });
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), window->mapToGlobal(QPointF(2, 2)),
                          Qt::RightButton, Qt::RightButton, {});
        QApplication::sendEvent(window, &press);
        EXPECT_EQ(client, window->objectName());
        EXPECT_FALSE(window->objectName().isEmpty());
    }
    // Not from the panel of the curves' lists, nor from a label in it.
    auto* panel = curves.findChild<QWidget*>("Controo");
    ASSERT_NE(panel, nullptr);
    for (QWidget* target : {panel, static_cast<QWidget*>(panel->findChild<QLabel*>())}) {
        User nobody;
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), target->mapToGlobal(QPointF(2, 2)),
                          Qt::RightButton, Qt::RightButton, {});
        QApplication::sendEvent(target, &press);
    }
}

TEST(FluidPowerCalculator, TheHumiditiesAreAskedForAndLeaveThePowerAsItIs) {
    TestWorkspace workspace;
    CalculateMaxPFF_Class fluid;
    FluidPowerDialog calculator(fluid, 1000, workspace.settings(), nullptr);
    calculator.show();
    EXPECT_EQ(numberIn(shownText(calculator, "High_temp_moister")), 30);
    EXPECT_EQ(numberIn(shownText(calculator, "Low_temp_moister")), 100);
    // 0.35 l/s·m² of air over 1000 m², cooled 37 K, 3 minutes an hour lost to defrosting.
    EXPECT_NEAR(numberIn(shownText(calculator, "result")), 15.99, 0.005);
    type(calculator, "High_temp_moister", "60");
    type(calculator, "Low_temp_moister", "50");
    EXPECT_NEAR(numberIn(shownText(calculator, "result")), 15.99, 0.005);
}

TEST(FluidPowerCalculator, TheTwoUsesStandWithoutAFrameOrCaption) {
    TestWorkspace workspace;
    CalculateMaxPFF_Class fluid;
    FluidPowerDialog calculator(fluid, 1000, workspace.settings(), nullptr);
    calculator.show();
    EXPECT_TRUE(calculator.findChildren<QGroupBox*>().isEmpty());
    for (const QLabel* label : calculator.findChildren<QLabel*>()) EXPECT_NE(label->text(), Strings(20102));
    EXPECT_EQ(control(calculator, "winter").property("text").toString(), Strings(10023));
    EXPECT_EQ(control(calculator, "summer").property("text").toString(), Strings(10022));
}

TEST(FluidPowerCalculator, ItsUnitListsReadTheSameInEveryLanguageWithTheKilowattInItsOwnLetters) {
    TestWorkspace workspace;
    const InEnglish english;
    CalculateMaxPFF_Class fluid;
    FluidPowerDialog calculator(fluid, 1000, workspace.settings(), nullptr);
    calculator.show();
    QStringList entries;
    for (const QComboBox* list : calculator.findChildren<QComboBox*>())
        for (int index = 0; index < list->count(); ++index) entries << list->itemText(index);
    for (const char* entry : {"l/s.m²", "m³/h", "kW", "W/m²"}) EXPECT_TRUE(entries.contains(entry)) << entry;
    EXPECT_FALSE(entries.contains("KW"));
}
