/*
 * Checks the text that inputDataText writes from a project's inputs, down to line counts and
 * tab-separated fields. The section tests change a fresh project, switch on a single section, and
 * split the result into lines, so their indexes count from that section's first line. A row added
 * to or removed from a section therefore shifts the indexes checked after it. The last test
 * exports the default buildings with further sections switched on and finds its rows by label
 * instead.
 */
#include "exchange/input_data_export.h"

#include <gmock/gmock.h>

#include "core/number_format.h"
#include "core/texts.h"
#include "platform/error.h"
#include "project/defaults/new_project.h"
#include "project/library/energy_catalogue_file.h"
#include "project/project.h"

namespace {

// The text ends its last line with a line break too, which the split turns into one empty element
// at the end; dropping it makes the size equal the number of lines. An empty text splits into one
// empty element and so gives an empty list. Blank lines elsewhere are kept and still counted.
QStringList linesOf(const QString& text) {
    QStringList lines = text.split("\r\n");
    if (lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// Switches on the one section the member pointer names, or none when it is null. The internal heat
// is chosen by an enum and not a bool, so it cannot be passed here; its tests set it on the
// returned choice.
InputExportChoice only(bool InputExportChoice::*section) {
    InputExportChoice choice{.identity = false,
                             .construction = false,
                             .internalHeat = InternalHeatExport::None,
                             .climateControl = false};
    if (section) choice.*section = true;
    return choice;
}

TEST(InputDataExport, ClockTimes) {
    // The input is minutes from midnight: 525 is 8 · 60 + 45, hence 08:45. The end of the day,
    // 1440, stays 24:00 and does not wrap to 00:00.
    const std::vector<std::pair<float, QString>> cases{{0, "00:00"},   {480, "08:00"},  {525, "08:45"},
                                                       {570, "09:30"}, {1080, "18:00"}, {1440, "24:00"}};
    for (const auto& [minutes, text] : cases) EXPECT_EQ(KlSl(minutes), text);
}

TEST(InputDataExport, IdentityLinesRunEachTextOnStraightAfterItsLabel) {
    Project p;
    p.identification.Bs_beskriv(static_cast<IdText>(0)) = "2026-17";
    // An empty text leaves its label alone on the line, so the section keeps its seven lines.
    p.identification.Bs_beskriv(static_cast<IdText>(1)).clear();
    const QStringList lines = linesOf(inputDataText(p, {}, only(&InputExportChoice::identity)));
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], Strings(832) + "2026-17");
    EXPECT_EQ(lines[1], Strings(833));
}

TEST(InputDataExport, NothingChosenGivesNothing) {
    EXPECT_EQ(inputDataText(Project{}, "Lund", only(nullptr)), "");
}

TEST(InputDataExport, ConstructionHas35LinesWithFacadesInColumns) {
    Project p;
    // 1.5 matches no heaviness class, so the East column, second after the label, must show the
    // number itself, while the first column still shows the text of its class.
    p.building.walls.Bv_Wall(Facade::East).heaviness = 1.5F;
    const QStringList lines = linesOf(inputDataText(p, "Lund", only(&InputExportChoice::construction)));
    ASSERT_EQ(lines.size(), 35);
    EXPECT_EQ(lines[1], "Klimat:\tLund");
    EXPECT_EQ(lines[2], "Rumshöjd [m]\t2,7");  // 1620 m³ on 600 m²
    // ASSERT_EQ on the size above stops the test before these fixed indexes could run past the end
    // of a shorter list.
    EXPECT_THAT(lines[3].split('\t'), testing::SizeIs(4));
    EXPECT_TRUE(lines[7].startsWith('\t'));
    EXPECT_EQ(lines[8], "Fasadarea [m²]\t195\t108\t108\t195");
    EXPECT_EQ(lines[9].split('\t').value(1), Strings(370));  // the medium wall's factor, 0.02
    EXPECT_EQ(lines[9].split('\t').value(2), "1,50");        // a heaviness that is no class
    EXPECT_TRUE(lines[18].startsWith("\tDras för"));
    EXPECT_EQ(lines[28], "U-värde tak [W/m²K]\t0,15");
    // No floor area, no room height: the export ends.
    p.building.Bv_Totalyta = 0;
    EXPECT_THROW(inputDataText(p, "Lund", only(&InputExportChoice::construction)), Error);
}

TEST(InputDataExport, TheCoolingLinesFollowTheHighestTemperatureAndTheSetPoint) {
    // -900 or less marks a cooling set-point that is not set; 100 °C or more, no highest temperature.
    struct Case {
        float highest, setPoint;
        QStringList lines;
    };
    // The rows sit on both sides of each limit: -899 is still written as a set-point while -900
    // gives the line of text 900 instead, and 99 is still a highest temperature while 100 is not.
    // With 100 even a valid set-point of 24 gives no line, so the highest temperature decides
    // first.
    const std::vector<Case> cases{
        {26, 24, {Strings(901) + "\t24", Strings(902) + "\t26"}},
        {26, -899, {Strings(901) + "\t-899", Strings(902) + "\t26"}},
        {26, -900, {Strings(900), Strings(902) + "\t26"}},
        {26, -999, {Strings(900), Strings(902) + "\t26"}},
        {99, 24, {Strings(901) + "\t24", Strings(902) + "\t99"}},
        {100, 24, {}},
        {999, -999, {}},
    };
    for (const Case& c : cases) {
        Project p;
        SetPoints& set = p.control(DayType::Workday).setPoints;
        set.Lv_MaxTillatenTemp(DayPart::Day) = c.highest;
        set.Lv_BörTemp(DayPart::Day) = c.setPoint;
        QStringList cooling;
        // Other climate control lines are dropped, and the rest is compared as a whole list, so a
        // surplus line or a changed order fails as well.
        for (const QString& line : linesOf(inputDataText(p, {}, only(&InputExportChoice::climateControl))))
            if (line.startsWith(Strings(900)) || line.startsWith(Strings(901)) ||
                line.startsWith(Strings(902)))
                cooling << line;
        EXPECT_EQ(cooling, c.lines) << c.highest << " " << c.setPoint;
    }
}

TEST(InputDataExport, LoadsNarrowAndWide) {
    Project p;
    RoomLoad& light = p.loads.roomType(1).load(DayType::Workday, LoadKind::Lighting);
    light.Lv_Load(DayPart::Day, Season::Summer) = 10;
    // Without the coincidence column the cell holds the product, 10 · 0.8 = 08,00. With it the
    // load and the factor stand side by side, 10,00 and 00,80, which doubles the twelve cells to
    // 24.
    light.Lv_SamEne(DayPart::Day, Season::Summer) = 0.8F;
    InputExportChoice choice = only(nullptr);
    choice.internalHeat = InternalHeatExport::Complete;
    choice.coincidence = false;
    QStringList lines = linesOf(inputDataText(p, {}, choice));
    ASSERT_GE(lines.size(), 5);
    EXPECT_TRUE(lines[4].startsWith("01(100,00%)\t"));
    EXPECT_EQ(lines[4].split('\t').value(1), "08,00");
    // The tab after the last cell makes the split return one more, empty field: 1 + 12 + 1 = 14.
    EXPECT_EQ(lines[4].split('\t').size(), 1 + 12 + 1);  // label, twelve cells each with its tab
    choice.coincidence = true;
    lines = linesOf(inputDataText(p, {}, choice));
    EXPECT_THAT(lines[4].split('\t').mid(1, 2), testing::ElementsAre("10,00", "00,80"));
    EXPECT_EQ(lines[4].split('\t').size(), 1 + 24 + 1);
    choice.roomSplit = false;
    lines = linesOf(inputDataText(p, {}, choice));
    EXPECT_FALSE(lines[1].startsWith("Rumstyp"));
    // Without the room split the label column is gone, so the values start at field 0. Room type 1
    // has 100 % of the area, as its label above shows, so the average equals its own 10 and 0.8.
    EXPECT_EQ(lines[4].split('\t').mid(0, 2), QStringList({"10,00", "00,80"}));
}

TEST(InputDataExport, AveragingRoomTypesWithoutAreaEndsTheExport) {
    Project p;
    // This type holds the whole area, so setting it to zero leaves the average no area to divide
    // by.
    p.loads.roomType(1).Lv_diff_area = 0;
    InputExportChoice choice = only(nullptr);
    choice.internalHeat = InternalHeatExport::Complete;
    choice.roomSplit = false;
    EXPECT_THROW(inputDataText(p, {}, choice), Error);
    // Row by row nothing is divided by the area.
    choice.roomSplit = true;
    // A share of zero is written without a digit before the comma. value(4) gives an empty text if
    // the row is absent, which fails the check without reading out of range.
    EXPECT_TRUE(linesOf(inputDataText(p, {}, choice)).value(4).startsWith("01(,00%)\t"));
}

TEST(InputDataExport, HotWaterFollowsTheChainOfAutomaticValues) {
    Project p;
    QVV_Class& w = p.hotWaterRecord;
    w.QVV_Type = 0;
    // With this flag off the power is written directly, in one line: 1 + 1 + 2 = 4 lines. With all
    // five flags on, the chain is followed further and takes seven lines, 1 + 7 + 2 = 10.
    w.QtvvPowc = false;
    w.Eff(DayPart::WholeDay) = 2.5F;
    w.ford = 50;
    QStringList lines = linesOf(inputDataText(p, {}, only(&InputExportChoice::hotWater)));
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[1], "Dimensionerande effekt\t2,5\tW/m²");
    EXPECT_EQ(lines[3], "Dagandel [%]\t50\tNattandel\t50\t%");
    w.QtvvPowc = w.sannoflc = w.Normflc = w.NormflperC = w.Lägenhc = true;
    lines = linesOf(inputDataText(p, {}, only(&InputExportChoice::hotWater)));
    EXPECT_EQ(lines.size(), 1 + 7 + 2);
    // With type 7 a single line remains, although the five flags are still set.
    w.QVV_Type = 7;
    EXPECT_EQ(linesOf(inputDataText(p, {}, only(&InputExportChoice::hotWater))).size(), 1);
}

TEST(InputDataExport, ExtraUsersWithoutPowerAreLeftOut) {
    Project p;
    p.Bv_ExtraEl = {{.Beskriv = "Pump", .Effekt = 0}};
    EXPECT_EQ(linesOf(inputDataText(p, {}, only(&InputExportChoice::extraElectricity))),
              QStringList({"Inga extra elförbrukare"}));
    // A negative power counts as a power: this user gets a row, while the pump with 0 is still
    // left out. The row shows 1, 8760 and 0 for fields not set here.
    p.Bv_ExtraEl.push_back({.Beskriv = "Hiss", .Effekt = -2});
    const QStringList lines = linesOf(inputDataText(p, {}, only(&InputExportChoice::extraElectricity)));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[2].startsWith("Hiss\t1\t8760\t0\t"));
}

TEST(InputDataExport, EveryDefaultBuildingGivesLabelledLines) {
    for (DefaultBuilding building :
         {DefaultBuilding::Office, DefaultBuilding::Apartments, DefaultBuilding::School}) {
        const Project p = NewProject(building, shippedEnergyCatalogue());
        InputExportChoice all;
        all.designPower = all.hotWater = all.extraElectricity = true;
        // The place name and these switches are the same for each building, so differences in the
        // text come from the project alone.
        const QStringList lines = linesOf(inputDataText(p, "Lund", all));
        for (const char* heading : {"Konstruktion och ort", "Intern värmegenerering [W/m²]",
                                    "Klimathållningssystem", "Effektdimensionering", "Tappvarmvatten"})
            EXPECT_TRUE(lines.contains(heading)) << heading;
        for (const QString& line : lines) {
            // Each line begins with a label, or with a tab before a column of labels or values.
            EXPECT_FALSE(line.trimmed().isEmpty());
            EXPECT_FALSE(line.contains("[?]") || line.contains("#"));
        }
        // Each section carries this building's own inputs in its rows.
        const auto fields = [&](const QString& label) {
            // The tab belongs to the match, so a longer label that begins alike is not taken. The
            // first matching row wins, and its label is cut off, leaving the values from index 0.
            for (const QString& line : lines)
                if (line.startsWith(label + '\t')) return line.split('\t').mid(1);
            // A missing row is reported by its label, and the empty list returned lets the
            // remaining checks run.
            ADD_FAILURE() << "no row " << label.toStdString();
            return QStringList();
        };
        const Building& b = p.building;
        EXPECT_EQ(fields("Volym [m³]"), QStringList{numberText(b.Bv_VOLYM)});
        EXPECT_EQ(fields("U-värde tak [W/m²K]"), QStringList{numberText(b.Bv_Roof.uValue)});
        // Facade columns run South, East, West, so index 2 is West and index 0 below is South.
        EXPECT_EQ(fields("Fasadarea [m²]").value(2), numberText(b.walls.Bv_Wall(Facade::West).area));
        EXPECT_EQ(fields("U-värde fönster [W/m²K]").value(0),
                  numberText(b.windows.Bv_Window(Facade::South).uValue));
        const ClimateControl& c = p.control(DayType::Workday);
        EXPECT_EQ(fields("Verkningsgrad värmeåtervinning [%]"),
                  QStringList{numberText(c.recovery.Bv_Verkningsgrad)});
        // Day comes before night, and comparing the whole list also rules out further columns.
        EXPECT_EQ(fields("Hygienflöde"), (QStringList{numberText(c.flows.Bv_HygienFlow(DayPart::Day)),
                                                      numberText(c.flows.Bv_HygienFlow(DayPart::Night))}));
        const int roomRows = static_cast<int>(std::ranges::count_if(
            lines, [](const QString& line) { return line.startsWith("01(") || line.startsWith("02("); }));
        EXPECT_GE(roomRows, 1) << "a row for each room type";
        // The hot water's design power, W/m², on one of its lines, whichever of them the record reaches it
        // by.
        const QString power = '\t' + numberText(p.hotWaterRecord.Eff(DayPart::WholeDay));
        // The search starts at the hot water heading, so an equal number in an earlier section
        // cannot satisfy it.
        EXPECT_TRUE(std::any_of(lines.begin() + lines.indexOf("Tappvarmvatten"), lines.end(),
                                [&](const QString& line) { return line.contains(power); }))
            << power.toStdString();
    }
}

}  // namespace
