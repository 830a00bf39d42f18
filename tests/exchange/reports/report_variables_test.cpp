/*
 * Checks the report catalogue: which numbers are filled, how they are grouped, named and coded,
 * and which text each gives for a project. Most value tests build a small project, hand the
 * catalogue a pointer to it, change a field and read the text back by variable number and display
 * parameters. The six parameters choose time part or facade, area basis, energy or power,
 * magnitude, decimals and whether the unit follows. A parameter code packs them as six digits, and
 * a variable code puts the four-digit number before these. The decimal sign lives outside the
 * catalogue, so a test that sets the point sets the comma back.
 */
#include "exchange/reports/report_variables.h"

#include <gmock/gmock.h>

#include "core/number_format.h"
#include "core/texts.h"
#include "engine/calculate.h"
#include "project/defaults/new_project.h"
#include "project/project.h"
#include "results/run.h"
#include "support/buildings/buildings.h"
#include "support/climates/climates.h"
#include "support/common/recorded_messages.h"
#include "support/common/sandbox.h"

using namespace Qt::StringLiterals;
using testing::HasSubstr;

namespace {

// Counts the numbers whose name is not empty, from 0 up to and including 2000, the value TotalNr
// gives. It relies on an unfilled number answering with an empty name, as 21 does below; each
// filled one adds 1 through the bool.
int filledEntries(const DataContainer& catalogue) {
    int count = 0;
    for (int n = 0; n <= 2000; ++n) count += !catalogue.Name(n).isEmpty();
    return count;
}

}  // namespace

TEST(ReportCatalogue, HoldsItsEntriesInTheirGroups) {
    DataContainer catalogue;
    EXPECT_EQ(filledEntries(catalogue), 294);
    // TotalNr is the end of the number range and not the count of entries: 294 names are filled
    // among the numbers up to 2000, so a loop up to it must expect gaps.
    EXPECT_EQ(catalogue.TotalNr(), 2000);
    EXPECT_EQ(catalogue.DefTypeOrdNr(), 3);
    EXPECT_EQ(catalogue.DefType1Nr(), 5);

    // An unfilled number belongs to no group.
    EXPECT_EQ(catalogue.Name(21), u""_s);
    EXPECT_EQ(catalogue.ActValue(21), 0);
    EXPECT_EQ(catalogue.DefType(21, 1), 0);

    // 1500 has a name, a help text and groups, so it counts as filled although no value stands
    // behind it; reading its value gives a message, as a later test shows.
    EXPECT_EQ(catalogue.Name(1500), u"Tobeset"_s);
    EXPECT_EQ(catalogue.Help(1500), u"free text"_s);
    EXPECT_EQ(catalogue.DefType(1500, 1), 4);
    EXPECT_EQ(catalogue.DefType(1500, 2), 1);

    // The stored runs: 200 + 12 × quantity + run.
    EXPECT_EQ(catalogue.Name(213), u"Heat"_s);
    // The run counts from 1 to 12, not from 0: 213 is 200 + 12 × 1 + 1, and 224 is 200 + 12 × 1 +
    // 12, still the same quantity. In the same way 332 is quantity 10 of run 12, and 207 is
    // quantity 0, the name, of run 7. The second group number is the run.
    EXPECT_EQ(catalogue.DefType(213, 2), 1);
    EXPECT_EQ(catalogue.DefType(224, 2), 12);
    EXPECT_EQ(catalogue.Name(332), u"Cool"_s);
    EXPECT_EQ(catalogue.Name(207), u"Name"_s);
    EXPECT_EQ(catalogue.Name(74).size(), 13);  // "Light summer " with its blank
    EXPECT_THAT(catalogue.Help(12).toStdString(),
                HasSubstr("tell the area of the chosen facade inkl. window area"));
    EXPECT_THAT(catalogue.Help(20).toStdString(),
                HasSubstr("U-value of the chosen port on facade, it is set"));

    EXPECT_EQ(catalogue.DefType1Name(3), u"Economy"_s);
    EXPECT_EQ(catalogue.DefType2Nr(), 0);
    EXPECT_EQ(catalogue.DefType1Name(1), u"Indata"_s);
    EXPECT_EQ(catalogue.DefType2Name(4), u"Internal heat"_s);
    EXPECT_EQ(catalogue.DefType1Name(6), u""_s);
    EXPECT_EQ(catalogue.RelType1(12), 0);
}

TEST(ReportCatalogue, GivesUnitsAndDescribesTheParameters) {
    const DataContainer catalogue;
    struct Case {
        int number;
        DisplayParameters p;
        QString unit;
    };
    const QString year = Strings(735);  // the year word
    // The positional values are time part, area basis, quantity kind, magnitude, decimals and unit
    // switch. Basis 0 gives a figure per square metre and 1 one for the building; kind 1 is energy
    // and 0 power. Magnitude 1 puts k and 2 puts M before the unit, while 4 leaves the unit empty.
    for (const Case& c : std::vector<Case>{{1005, {3, 0, 1, 1, 2, 1}, u"kWh/m²,"_s + year},
                                           {1005, {3, 1, 0, 2, 2, 1}, u"MW"_s},
                                           {1005, {3, 1, 1, 4, 2, 1}, u""_s},
                                           {102, {1, 0, 0, 0, 0, 1}, u"kr/m²"_s},
                                           {22, {0, 1, 0, 0, 0, 1}, u"l/s"_s},
                                           {52, {0, 0, 0, 0, 0, 1}, u"m²"_s},
                                           {14, {0, 0, 0, 0, 0, 1}, u"W/°C,m²"_s},
                                           {1, {0, 0, 0, 0, 0, 1}, u""_s}})
        EXPECT_EQ(catalogue.FSort(c.number, c.p), c.unit) << c.number;

    // The digits are read by position: in 301021 the 3 gives Sum, the 0 per square metre and the
    // next 1 Energy. Each word brings its own leading blank, so the result can be appended to a
    // name. A variable without such choices, or a code that fits none, gives an empty text.
    EXPECT_EQ(catalogue.Statusdescription(1001, u"301021"_s), u" Sum /m2 Energy"_s);
    EXPECT_EQ(catalogue.Statusdescription(12, u"200011"_s), u" West"_s);
    EXPECT_EQ(catalogue.Statusdescription(22, u"010011"_s), u" building"_s);
    EXPECT_EQ(catalogue.Statusdescription(1, u"010011"_s), u""_s);
    EXPECT_EQ(catalogue.Statusdescription(1001, u"9x"_s), u""_s);

    // An empty code gives the defaults, while a code that is merely short gets zeros for the
    // digits it lacks. A character that is no digit counts as 0 and does not stop the reading: 3a1
    // still takes its third digit.
    EXPECT_EQ(parametersOf({}), (DisplayParameters{1, 1, 1, 0, 1, 1}));
    EXPECT_EQ(parametersOf(u"30"_s), (DisplayParameters{3, 0, 0, 0, 0, 0}));
    EXPECT_EQ(parametersOf(u"3a1"_s), (DisplayParameters{3, 0, 1, 0, 0, 0}));
}

TEST(ReportCatalogue, NamesVariablesByCodeAndReadsTheCodeBack) {
    // The number is padded to four digits, 7 becoming 0007, and the six parameters follow with one
    // digit each. This fixed width is what lets VariableValue split the code again by position.
    EXPECT_EQ(DataContainer::VariableName(1004, {3, 0, 1, 1, 2, 1}), u"QH5¤¤1004301121"_s);
    EXPECT_EQ(DataContainer::VariableName(7, {0, 0, 0, 0, 2, 1}), u"QH5¤¤0007000021"_s);
    // The wording depends on both the time part and the kind of variable. A pair without a wording
    // returns the error as text, with both numbers in it, so it would show up in the report
    // itself.
    EXPECT_EQ(DataContainer::TimepartString(2, 3), u"Max"_s);
    EXPECT_EQ(DataContainer::TimepartString(5, 4), u"Average Facade"_s);
    EXPECT_EQ(DataContainer::TimepartString(4, 3), u"Error in DC.TimepartString Tp=4TypeOfVar=3"_s);
    EXPECT_EQ(DataContainer::TimepartString(0, 1), u"usign"_s);

    Project project = plainBox();
    project.building.walls.Bv_Wall = {{.area = 10}, {.area = 20}, {.area = 30}, {.area = 44}};
    const DataContainer catalogue({.project = &project});
    // 0012 is the wall area and 500021 its parameters: 5 asks for the mean, (10 + 20 + 30 + 44) /
    // 4 = 26, then come two decimals and the unit. In the next code 2 picks the third facade, 30,
    // and the last 0 leaves the unit out.
    EXPECT_EQ(catalogue.VariableValue(u"QH5¤¤0012500021"_s), u"26,00 m²"_s);
    EXPECT_EQ(catalogue.VariableValue(u"QH5¤¤0012200020"_s), u"30,00"_s);
}

// With no decimals a value is rounded; with decimals it is cut, downwards: 2.789 with two decimals
// reads 2.78, -2.781 reads -2.79, 0.123456 with five 0.12345. A value is taken to the digits that single
// precision holds first, so that 23.359998 is cut as 23.36 and a typed 0.35 keeps its last decimal.
TEST(ReportValues, CutToTheirDecimalsAndWriteWithTheDecimalSign) {
    struct Case {
        float value;
        int decimals;
        QString text;
    };
    Project project = plainBox();
    DataContainer catalogue({.project = &project});
    // The sign stays in force after this test, so the comma has to be set back below; otherwise
    // tests in the same process that expect texts such as 30,00 would fail.
    setDecimalSign('.');
    for (const Case& c : std::vector<Case>{{2.789F, 2, u"2.78"_s},
                                           {-2.781F, 2, u"-2.79"_s},
                                           {2.789F, 0, u"3"_s},
                                           {4.599F, 1, u"4.5"_s},
                                           {23.359998F, 2, u"23.36"_s},
                                           {0.35F, 2, u"0.35"_s},
                                           {0.123456F, 5, u"0.12345"_s},
                                           {2.5F, 7, u"2.5000000"_s}}) {
        // The project is changed after the catalogue was made: the catalogue reads through its
        // pointer at each call and keeps no earlier value.
        project.building.Bv_Totalyta = c.value;
        EXPECT_EQ(catalogue.Values(52, {.decimals = c.decimals}), c.text) << c.value;
    }
    setDecimalSign(',');
    project.building.Bv_Totalyta = 1234.5F;
    // Magnitude 1 divides by 1000: 1234.5 becomes 1.2345, which three decimals cut to 1,234. The
    // comma is the decimal sign here, not a thousands separator.
    EXPECT_EQ(catalogue.FormatedValue(52, {0, 0, 0, 1, 3, 1}), u"1,234 m²"_s);  // a thousand m², cut
}

// Variables 1 to 11 are the description's lines as they stand, a wording not yet filled in too, while the
// display text of the catalogue words them as the printed pages do.
TEST(ReportValues, TheDescriptionsLinesAreTakenAsTheyStand) {
    Project project = plainBox();
    SetDefaultProjectIdTexts(project.identification);
    // Without a default text in place the loop below would compare empty with empty and prove
    // nothing about wordings not yet filled in.
    ASSERT_FALSE(project.identification.Bs_beskriv(IdText::Customer).isEmpty());
    project.identification.Bs_beskriv(IdText(0)) = u"Kv. Lärkan 4"_s;
    const DataContainer catalogue({.project = &project, .date = QDate(2026, 5, 4)});
    EXPECT_NE(catalogue.Values(7, {}), u"2026-05-04"_s) << "the date field as it stands, not the day";
    // The variable numbers start at 1 and the identification texts at 0, hence the shift by one.
    for (int number = 1; number <= 11; ++number)
        EXPECT_EQ(catalogue.Values(number, {}), project.identification.Bs_beskriv(IdText(number - 1)))
            << number;
    EXPECT_EQ(catalogue.Values(1, {}), u"Kv. Lärkan 4"_s);
}

TEST(ReportValues, TakeEachFacadeOrTheirSumOrMean) {
    Project project = plainBox();
    project.building.walls.Bv_Wall = {{.area = 10, .uValue = 0.1F},
                                      {.area = 20, .uValue = 0.2F},
                                      {.area = 30, .uValue = 0.3F},
                                      {.area = 44, .uValue = 0.4F}};
    const DataContainer catalogue({.project = &project});
    // For a facade variable the time part picks the facade: 2 is the third one. 4 gives the sum,
    // 10 + 20 + 30 + 44 = 104, and 5 the mean, 104 / 4 = 26. A 6 picks nothing and reads as zero.
    EXPECT_EQ(catalogue.Values(12, {.timePart = 2, .decimals = 1}), u"30,0"_s);
    EXPECT_EQ(catalogue.Values(12, {.timePart = 4, .decimals = 1}), u"104,0"_s);
    EXPECT_EQ(catalogue.Values(12, {.timePart = 5, .decimals = 1}), u"26,0"_s);
    EXPECT_EQ(catalogue.Values(12, {.timePart = 6, .decimals = 2}), u"0,00"_s);
    // Each facade's own U-value, not that of the south facade for all.
    EXPECT_EQ(catalogue.Values(14, {.timePart = 3, .decimals = 2}), u"0,40"_s);
}

TEST(ReportValues, GiveTheFlowsPerSquareMetreOrForTheBuilding) {
    Project project = plainBox();  // 100 m²
    ClimateControl& control = project.control(DayType::Workday);
    control.flows.Bv_HygienFlow = {0.35F, 0.1F};
    control.flows.Bv_MinFlow = 0.5F;
    const DataContainer catalogue({.project = &project});
    // Flows are stored per square metre. Basis 0 gives them as stored; basis 1 multiplies by the
    // floor area, so 0.1 becomes 0.1 × 100 = 10 and 0.5 becomes 50. Numbers 23 and 24 read the two
    // hygiene flows in order.
    EXPECT_EQ(catalogue.Values(23, {.areaBasis = 0, .decimals = 2}), u"0,35"_s);
    EXPECT_EQ(catalogue.Values(24, {.areaBasis = 1, .decimals = 1}), u"10,0"_s);
    // The lowest flow, not the hygiene flow again.
    EXPECT_EQ(catalogue.FormatedValue(25, {.areaBasis = 1, .decimals = 0}), u"50 l/s"_s);
}

TEST(ReportValues, GiveTheResultsOfTheRun) {
    const Project project = plainBox({.ua = 100});
    const ::Run run = calculate(project, climateAt({-10, +10}), {});
    const DataContainer catalogue({.project = &project, .run = &run});
    setDecimalSign('.');
    // The yearly heat of the building in kWh, as the whole day's energy per m² times the area.
    const double kwh = std::floor(yearlyHeatKwh(run) * 10) / 10;
    EXPECT_NEAR(catalogue.Values(1004, {3, 1, 1, 1, 1, 1}).toDouble(), kwh, 0.11);
    // 17 520 kWh is a steady 2 kW through the 8760 hours of a year.
    EXPECT_NEAR(kwh, 17'520, 20);
    // Time part 2 of a result is its maximum: the larger of the day and night power, here per
    // square metre and cut to three decimals.
    const FysikalClass& heat = run.RunResult[Term::TotalHeat];
    EXPECT_EQ(
        catalogue.Values(1004, {2, 0, 0, 0, 3, 1}),
        formatFixed(std::floor(std::max(heat.Eff(DayPart::Day), heat.Eff(DayPart::Night)) * 1000) / 1000, 3));
    setDecimalSign(',');
}

TEST(ReportValues, SplitTheStoredRunsCoolingByItsFactor) {
    Project project = plainBox();  // 100 m²
    StoredRun& stored = project.storedRuns.slot(2);
    stored.name = u"Variant B"_s;
    stored.StoredData(StoredFigure::CoolingEnergy) = 3000;
    stored.StoredData(StoredFigure::ElectricEnergy) = 10000;
    stored.StoredData(StoredFigure::LightingEnergy) = 2000;
    stored.StoredData(StoredFigure::MachineEnergy) = 1500;
    stored.StoredData(StoredFigure::ExtraElectricEnergy) = 500;
    struct Case {
        float factor;
        QString districtCooling, chiller, fans;
    };
    const DataContainer catalogue({.project = &project});
    // The fans get what the other uses leave: 10000 − 2000 − 1500 − 500 = 6000. With factor 1 the
    // cooling of 3000 is all district cooling. With factor 3 it is made by a chiller that draws
    // 3000 / 3 = 1000, which also comes off the fans, leaving 5000. Factor 0 counts as no cooling
    // and must not be divided by.
    for (const Case& c : std::vector<Case>{{1, u"3000"_s, u"0"_s, u"6000"_s},
                                           {3, u"0"_s, u"1000"_s, u"5000"_s},
                                           {0, u"0"_s, u"0"_s, u"6000"_s}}) {
        stored.StoredData(StoredFigure::CoolFactor) = c.factor;
        const DisplayParameters energy{.timePart = 1, .areaBasis = 0, .quantityKind = 1, .decimals = 0};
        // The numbers are quantities 2, 3 and 4 of run 2, the slot filled above: 226 = 200 + 12 ×
        // 2 + 2, and each further quantity adds 12.
        EXPECT_EQ(catalogue.Values(226, energy), c.districtCooling) << c.factor;
        EXPECT_EQ(catalogue.Values(238, energy), c.chiller) << c.factor;
        EXPECT_EQ(catalogue.Values(250, energy), c.fans) << c.factor;
    }
    EXPECT_EQ(catalogue.Values(
                  214, {.timePart = 0, .areaBasis = 1, .quantityKind = 1, .magnitude = 1, .decimals = 0}),
              u"0"_s);
    // The unit is on by default, and the blank before it stays even where the unit is empty, so a
    // name ends in a blank.
    EXPECT_EQ(catalogue.FormatedValue(202, {}), u"Variant B "_s);
}

TEST(ReportValues, TellOfANumberWithoutASource) {
    Project project = plainBox();
    RecordedMessages messages;
    const DataContainer catalogue({.project = &project, .messages = &messages});
    // Three different answers: an unfilled number gives an empty text and a message, a filled one
    // without a source gives zero and a message, and 59 gives an empty text silently. The exact
    // list at the end proves that silence.
    EXPECT_EQ(catalogue.Values(21, {.decimals = 2}), u""_s);
    EXPECT_EQ(catalogue.Values(1500, {.decimals = 2}), u"0,00"_s);
    EXPECT_EQ(catalogue.Values(59, {.decimals = 2}), u""_s);
    EXPECT_THAT(messages.told,
                testing::ElementsAre(u"Data nr 21 is not yet set!"_s, u"Data nr 1500 is not yet set!"_s));
}

TEST(ReportValues, ShowWordsForSwitchesAndHeaviness) {
    Project project = plainBox();
    project.control(DayType::Workday).cooling.Bl_AC = true;
    DataContainer catalogue({.project = &project});
    EXPECT_EQ(catalogue.FormatedValue(39, {.decimals = 0}), u"True"_s);
    struct Case {
        float heaviness;
        int decimals;
        int text;
    };
    // The text number falls as the heaviness rises, and 0.035 already reads as the heaviest class.
    // Each case has decimals enough to hold its heaviness uncut.
    for (const Case& c :
         std::vector<Case>{{0.005F, 3, 371}, {0.02F, 2, 370}, {0.05F, 2, 369}, {0.035F, 4, 369}}) {
        project.building.Bv_Roof.heaviness = c.heaviness;
        EXPECT_EQ(catalogue.FormatedValue(61, {.decimals = c.decimals}), Strings(c.text)) << c.heaviness;
    }
}

TEST(ReportValues, GiveTheFreeTextsAndTheIdentification) {
    Project project = plainBox();
    project.identification.Bs_beskriv(IdText::ProjectName) = u"Skolan"_s;
    // The function gets the number less 1500, so 1502 asks for text 2. It answers empty for any
    // other, so a wrong offset would show.
    const DataContainer catalogue(
        {.project = &project, .freeText = [](int n) { return n == 2 ? u"second"_s : QString(); }});
    EXPECT_EQ(catalogue.FormatedValueStatus(2, {}), u"Skolan "_s);
    EXPECT_EQ(catalogue.FormatedValue(1502, {.withUnit = 0}), u"second"_s);
    EXPECT_EQ(catalogue.FormatedSortStatus(2, u"000001"_s), u""_s);
}

TEST(ReportValues, DumpEveryVariable) {
    Project project = plainBox();
    DataContainer catalogue({.project = &project});
    const QStringList lines = catalogue.allVariableLines();
    EXPECT_EQ(lines.first(), u"Indata"_s);
    EXPECT_TRUE(lines.contains(u"Functions"_s));
    // Identification 11 + facades 9 × 6 + flows 4 + others ... : every type-3 variable has sixteen lines.
    int results = 0;
    for (const QString& line : lines) results += line.contains(u" energy value(/m2) = "_s);
    // Four of a result variable's sixteen lines carry this wording. The 120 are the stored runs'
    // figures, ten quantities for twelve runs, numbers 213 to 332; the names of the runs are not
    // results.
    EXPECT_EQ(results, 4 * (9 + 18 + 120));
    EXPECT_THAT(lines.join(u'\n').toStdString(),
                HasSubstr("\tResults\tRadiator Heat\tDay energy value(/m2) = "));
    EXPECT_THAT(lines.join(u'\n').toStdString(), HasSubstr("Multi Staplesdata\tStaple nr 1\tName\tvärde = "));
    // The dump leaves the current main group at the last one, the 5 that DefType1Nr gives.
    EXPECT_EQ(catalogue.ActType1Nr, 5);
}
