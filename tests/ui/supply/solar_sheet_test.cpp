#include "printing/supply/solar_sheet.h"

#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "line_recorder.h"
#include "plant.h"
#include "printing/selection/sheets.h"
#include "printing/supply/solar_sketches.h"
#include "support/common/scoped_language.h"
#include "support/gui/gallery.h"

namespace {

PrimärEnergiUnits collector(TestWorkspace& workspace, float area) {
    installPlant(workspace, {solarCollectorHeater});
    PrimärEnergiUnits unit = workspace.project().HeatingSystem.units[0];
    unit.solar.SolarArea = area;
    return unit;
}

QStringList valuesOf(const QList<YieldRow>& rows) {
    QStringList values;
    for (const YieldRow& row : rows) values << row.value;
    return values;
}

}  // namespace

TEST(SolarSheet, YieldFiguresPerAreaAndForTheWhole) {
    TestWorkspace workspace;
    // Peaks in W and energies in Wh: 10 m² receiving 8 kW at most and 12 MWh a year, 60 % collected,
    // 40 % left after losses; the building uses the net energy in kWh.
    const SolarUnitYield yield{
        .incident = {8000, 12e6}, .collected = {4800, 7.2e6}, .afterLosses = {3200, 4.8e6}};
    struct Case {
        double net;  ///< kWh
        QString perArea, whole;
    } cases[] = {
        {1234, "123,4", "1,2340"},               // below 10 000 MWh: four decimals
        {25'000'000, "2500000,0", "25000,000"},  // 25 000 MWh: three
        {2e10, "2000000000,0", "20000000"},      // 20 million MWh: none
    };
    for (const Case& c : cases) {
        SolarUnitYield used = yield;
        used.netEnergy = c.net;
        EXPECT_EQ(valuesOf(SolarCollectorSummaryTexts(collector(workspace, 10), used)),
                  QStringList({"800", "8,0", "480", "320", "1200", "720", "480", "4,8", c.perArea, c.whole}))
            << c.net;
    }

    // Without area the figures per m² are dashes; those for the whole stay.
    SolarUnitYield used = yield;
    used.netEnergy = 1234;
    EXPECT_EQ(valuesOf(SolarCollectorSummaryTexts(collector(workspace, 0), used)),
              QStringList({"-", "8,0", "-", "-", "-", "-", "-", "4,8", "-", "1,2340"}));

    // A collector that stores its yield gives the building its net energy after losses.
    PrimärEnergiUnits storing = collector(workspace, 10);
    storing.solar.SolarOptimation = 1;
    EXPECT_EQ(valuesOf(SolarCollectorSummaryTexts(storing, used)).mid(6),
              QStringList({"480", "4,8", "480", "4,8"}));
}

TEST(SolarSheet, NamesTheUnitAndItsHorizonInFixedWordsWithUnitsInBrackets) {
    TestWorkspace workspace;
    PrimärEnergiUnits unit = collector(workspace, 12.5F);
    unit.Name = "Tak";
    unit.solar.UseHorisont = HorizonChoice::Building;
    workspace.change([](Project& p) {
        p.buildingHorizon.WorkingMode = HorizonMode::Simple;
        p.buildingHorizon.Parts.front().TopAngleHigh = 12;
        p.collectorHorizon.WorkingMode = HorizonMode::Detailed;
    });
    const auto sheet = [&](const PrimärEnergiUnits& printed) {
        return printedText(workspace, [&](PrintJob& job) {
            printSolarUnit(job, {Strings(5440)}, printed, 3, {}, workspace.project(),
                           workspace.libraries().EnergyCatalogue);
        });
    };
    InEnglish english;
    const QString building = sheet(unit);
    for (const QString& expected :
         QStringList{Strings(7337), Strings(5378) + " 3", Strings(5440) + " Tak", "[" + Strings(7345) + "]",
                     "[m²]", "[W/m²]", "[kWh/m²]", "Solfångare", "Samma horisontavskärmning som för byggnad",
                     "Horisontal avskärmning är 12 grader"})
        EXPECT_TRUE(building.contains(expected)) << expected.toStdString() << "\n" << building.toStdString();
    // The collector's parameters take their units as the catalogue words them: the efficiencies "0–1".
    EXPECT_TRUE(building.contains("[W/m²·°C]") && building.contains("0–1")) << building.toStdString();
    EXPECT_FALSE(building.contains("[0–1]"));
    // The sheet's own names of the last two rows: the share per m², then that of the whole collector.
    const qsizetype perArea = building.indexOf(Strings(5426)), whole = building.indexOf(Strings(5394));
    EXPECT_TRUE(perArea >= 0 && whole > perArea) << building.toStdString();
    // Its area, yield rows and sketch titles are its numbered texts, in the chosen language.
    for (const char* expected : {"Collector area", "Highest daily mean radiation on the unit",
                                 "Net energy for this building", "View from above", "View from the side"})
        EXPECT_TRUE(building.contains(expected)) << expected;

    // A unit of the solar-cell model has its sketches under the same fixed heading.
    PrimärEnergiUnits cells = unit;
    cells.COPMenyNr = 7;
    const QString cellSheet = sheet(cells);
    EXPECT_TRUE(cellSheet.contains("Solfångare")) << cellSheet.toStdString();
    EXPECT_FALSE(cellSheet.contains(Strings(5319))) << cellSheet.toStdString();  // Solar cells

    unit.solar.UseHorisont = HorizonChoice::Collectors;
    const QString own = sheet(unit);
    EXPECT_TRUE(own.contains("Egen angiven horisontavskärmning"));
    EXPECT_TRUE(own.contains("Se data för avskärmning under utskrift av Horisontavskärmning för solfångare"));

    unit.solar.UseHorisont = HorizonChoice::None;
    const QString none = sheet(unit);
    EXPECT_TRUE(none.contains("Ingen horisontavskärmning"));
    EXPECT_FALSE(none.contains("Horisontal avskärmning är"));
}

// The collector's first parameter is the outdoor temperature it runs from, the figure the editor stores and
// the calculation uses; the low limit that only a file holds is not printed. The seventh parameter, whether
// the yield is stored, has no row at all: neither its label nor a truth value stands on the sheet.
TEST(SolarSheet, PrintsTheOutdoorTemperatureItRunsFromAndNoSeventhParameter) {
    TestWorkspace workspace;
    PrimärEnergiUnits unit = collector(workspace, 12.5F);
    unit.OutdoorTempMin = -13.5F;
    unit.retained.SolarOutTempLowLimit = 21.25F;
    const QString text = printedText(workspace, [&](PrintJob& job) {
        printSolarUnit(job, {Strings(5440)}, unit, 1, {}, workspace.project(),
                       workspace.libraries().EnergyCatalogue);
    });
    const PrimEnergyData& catalogue = workspace.libraries().EnergyCatalogue;
    const SolarParameter first = solarParameter(catalogue, 1), seventh = solarParameter(catalogue, 7);
    ASSERT_FALSE(first.label.isEmpty());
    EXPECT_TRUE(text.contains(first.label) && text.contains("-13,5")) << text.toStdString();
    EXPECT_FALSE(text.contains("21,25")) << text.toStdString();
    for (const QString& absent : {QString("False"), QString("Falskt"), QString("Falsch")})
        EXPECT_FALSE(text.contains(absent)) << absent.toStdString();
    if (!seventh.label.isEmpty()) {
        EXPECT_FALSE(text.contains(seventh.label)) << seventh.label.toStdString();
    }
}

namespace {

/// How far `point` lies from the straight line through `line`, in its units.
double offLine(QPointF point, const QLineF& line) {
    const QPointF along = line.p2() - line.p1();
    const QPointF to = point - line.p1();
    return std::abs(along.x() * to.y() - along.y() * to.x()) / line.length();
}

// On a canvas of 400 × 400, the box is the square above a title strip of 0.15 of its side.
const double boxSide = 400 / 1.15;
const QPointF boxCentre(200, boxSide / 2);

// One box under the form header: the inputs across its top, the sketches at their places 8.68 cm down, the
// yields beside them under their own heading and the horizon across its foot.
TEST(SolarSheet, IsOneBoxWithTheSketchesAtTheirPlacesAndTheYieldsBesideThem) {
    TestWorkspace workspace;
    PrimärEnergiUnits unit = collector(workspace, 12.5F);
    unit.solar.UseHorisont = HorizonChoice::None;
    const QList<PrintedWord> words = printedWords(workspace, [&](PrintJob& job) {
        printSolarUnit(job, {Strings(5440)}, unit, 1, {}, workspace.project(),
                       workspace.libraries().EnergyCatalogue);
    });
    const auto wordOf = [&](const QString& text) -> const PrintedWord* {
        const auto found = std::ranges::find(words, text, &PrintedWord::text);
        return found == words.end() ? nullptr : &*found;
    };
    const PrintedWord* identity = wordOf(Strings(7337).split(' ').first());  // the box's first row
    const PrintedWord* north = wordOf(Strings(617));                         // over the top view
    const PrintedWord* view = wordOf(Strings(5483).split(' ').first());      // under the top view
    const PrintedWord* output = wordOf(Strings(5354).split(' ').first());    // over the yields
    const PrintedWord* sketches = nullptr;  // over the sketches, the lowest of the word
    for (const PrintedWord& word : words)
        if (word.text == "Solfångare" && (!sketches || word.top > sketches->top)) sketches = &word;
    const PrintedWord* yield = wordOf(Strings(5411).split(' ').first());  // the first yield
    const PrintedWord* horizon = wordOf("Ingen");                         // across the foot
    ASSERT_TRUE(identity && north && view && output && sketches && yield && horizon);
    const PrintedWord* header = wordOf("Beskrivning");  // the form header's last field, below 4.5 cm
    ASSERT_TRUE(header);
    EXPECT_GT(identity->top, header->top + 0.3) << "the box under the form header";
    EXPECT_NEAR(north->top - identity->top, 8.68, 0.5);
    EXPECT_NEAR(north->left - identity->left, 0.63 + 4.47 / 2, 0.6) << "the top view's middle";
    EXPECT_NEAR(output->top, sketches->top, 0.1) << "the two headings on one line";
    EXPECT_GT(output->left - identity->left, 9.5);
    EXPECT_LT(yield->top, view->top) << "the yields beside the sketches, not under them";
    EXPECT_NEAR(horizon->top - identity->top, 16.32 - 1.1, 0.4);

    // On a page narrower than the box, printed in true centimetres 1 cm in from the paper's edge, the box is
    // as wide as the page's body, 16.7 cm from 1.6 cm, and every unit stands inside its right edge.
    workspace.settings().prints.mm_scale = true;
    workspace.settings().prints.Xo = 1;
    const QList<PrintedWord> narrow = printedWords(workspace, [&](PrintJob& job) {
        printSolarUnit(job, {Strings(5440)}, unit, 1, {}, workspace.project(),
                       workspace.libraries().EnergyCatalogue);
    });
    const auto first = std::ranges::find(narrow, identity->text, &PrintedWord::text);
    const auto last = std::ranges::find(narrow, horizon->text, &PrintedWord::text);
    ASSERT_TRUE(first != narrow.end() && last != narrow.end());
    const double bodyRight = first->left - 0.12 + 16.7;  // the row's text stands 0.12 cm in
    double right = 0;
    for (const PrintedWord& word : narrow)
        if (word.top >= first->top && word.top <= last->top) right = std::max(right, word.right);
    EXPECT_LE(right, bodyRight + 0.01);
    EXPECT_GT(right, bodyRight - 1.5) << "the units of the yields stand near the box's right edge";
}

TEST(SolarSheet, FromThePrintSelectionItIsAnInputPageOfTheHeatSupply) {
    TestWorkspace workspace;
    installPlant(workspace, {solarCollectorHeater});
    ASSERT_NE(workspace.run(), nullptr);
    const SheetSources sources{workspace.project(), workspace.run(), workspace.climate(),
                               workspace.settings(), &workspace.libraries()};
    const QString text = printedText(
        workspace, [&](PrintJob& job) { entryOf(PrintedSheet::SupplyUnits).print(job, sources, {}); });
    EXPECT_TRUE(showsText(text, Strings(3611)));  // Heat supply, inputs

    // Without a calculated year the unit keeps its page, framed, and no yields of no calculation stand on it.
    const SheetSources failed{workspace.project(), nullptr, workspace.climate(), workspace.settings(),
                              &workspace.libraries()};
    const QList<PrintedWord> framed = printedWords(
        workspace, [&](PrintJob& job) { entryOf(PrintedSheet::SupplyUnits).print(job, failed, {}); });
    QString words;
    for (const PrintedWord& word : framed) words += word.text + " ";
    EXPECT_TRUE(showsText(words, Strings(3611))) << words.toStdString();
    EXPECT_FALSE(framed.isEmpty() || framed.last().page != 1) << "one page";
    EXPECT_FALSE(words.contains(Strings(5354).split(' ').first()))
        << words.toStdString();  // Calculated output
}

TEST(SolarSketches, DrawTheirLinesOnAScaleFromMinusTwoToTwoAcrossTheBox) {
    // The long side and the collector's surface are 2 long: half the box's side.
    for (double angle : {0.0, 37.0, 90.0}) {
        const Drawn above = recorded([&](const Canvas& c) { DrawCompassDirection(c, angle); });
        const Drawn side = recorded([&](const Canvas& c) { DrawTiltSketch(c, angle, 0); });
        for (const Drawn* drawn : {&above, &side}) {
            ASSERT_FALSE(drawn->lines.empty());
            const QLineF surface = drawn->lines[0].line;
            EXPECT_NEAR(surface.length(), boxSide / 2, 0.01) << angle;
            EXPECT_NEAR(surface.center().x(), boxCentre.x(), 1e-6);
            EXPECT_NEAR(surface.center().y(), boxCentre.y(), 1e-6);
        }
    }
}

TEST(SolarSketches, TheSidesAreBlackFirstAndTheGlassLightBlueOverThemFourWide) {
    const QColor lightBlue(192, 192, 255);
    for (double direction : {0.0, 22.5, 137.0}) {
        const Drawn above = recorded([&](const Canvas& c) { DrawCompassDirection(c, direction); });
        EXPECT_EQ(above.shapes, 0) << "lines only, no circle";
        ASSERT_EQ(above.lines.size(), 13u);  // two sides, two ends, the middle and four pairs
        for (std::size_t i = 0; i < above.lines.size(); ++i) {
            EXPECT_EQ(above.lines[i].colour, i < 2 ? QColor(Qt::black) : lightBlue) << i;
            EXPECT_EQ(above.lines[i].width, 4) << i;
        }
        // The long side runs through the centre, and the eight lines of the glass start on it.
        const QLineF longSide = above.lines[0].line;
        EXPECT_NEAR(offLine(boxCentre, longSide), 0, 1e-6);
        for (std::size_t i = 5; i < 13; ++i)
            EXPECT_NEAR(offLine(above.lines[i].line.p1(), longSide), 0, 1e-6) << i;
        EXPECT_GT(offLine(above.lines[4].line.p2(), longSide), 1) << "the middle line starts by the chord";

        const Drawn side = recorded([&](const Canvas& c) { DrawTiltSketch(c, direction, direction); });
        EXPECT_EQ(side.shapes, 0) << "no ground line";
        ASSERT_EQ(side.lines.size(), 5u);
        EXPECT_EQ(side.lines[0].colour, QColor(Qt::black));
        for (std::size_t i = 1; i < 5; ++i) EXPECT_EQ(side.lines[i].colour, lightBlue) << i;
    }
}

TEST(SolarSketches, NameTheWayTheCollectorFacesAndTheWayBehindIt) {
    const InEnglish english;
    using Names = std::pair<QString, QString>;
    EXPECT_EQ(sideNamesOf(0), (Names{Strings(620), Strings(617)}));    // south
    EXPECT_EQ(sideNamesOf(360), (Names{Strings(620), Strings(617)}));  // 360 stays in the southern sector
    EXPECT_EQ(sideNamesOf(30), (Names{Strings(7346), Strings(7349)}));
    EXPECT_EQ(sideNamesOf(180), (Names{Strings(617), Strings(620)}));
    // Toward the east the words are Swedish in every language.
    EXPECT_EQ(sideNamesOf(225), (Names{"NordOst", "SydVäst"}));
    EXPECT_EQ(sideNamesOf(-90), (Names{"Öster", "Väster"}));
    EXPECT_EQ(sideNamesOf(300), (Names{"SydOst", "NordVäst"}));
    EXPECT_EQ(sideNamesOf(337.5), (Names{Strings(620), Strings(617)}));
}

}  // namespace
