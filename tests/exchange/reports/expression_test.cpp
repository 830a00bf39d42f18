#include <gmock/gmock.h>

#include <QElapsedTimer>

#include "core/texts.h"
#include "exchange/reports/definition_file.h"
#include "exchange/reports/report_diagrams.h"
#include "exchange/reports/report_reception.h"
#include "exchange/reports/report_values.h"
#include "support/buildings/buildings.h"
#include "support/common/recorded_messages.h"
#include "support/common/sandbox.h"
#include "support/common/scoped_language.h"
#include "support/common/time_budget.h"

using namespace Qt::StringLiterals;

namespace {

struct Evaluator {
    ReportDefinition definition;
    DataContainer catalogue;
    RecordedMessages messages;
    ReportValues values{definition, catalogue, &messages};
};

/// A reception of variable 52 (the floor area) from the open 100 m² box and a further building of 250 m².
struct TwoBuildings : Evaluator {
    Project present = plainBox();
    std::shared_ptr<Project> other = std::make_shared<Project>(plainBox());
    VariableSources sources{.project = &present};
    TwoBuildings() {
        other->building.Bv_Totalyta = 250;
        definition.variables = {{u"A"_s, 52, {}, u"010000"_s, {}}};
        catalogue.sources() = sources;
    }
};

}  // namespace

TEST(ReportExpressions, FollowTheirGrammar) {
    struct Case {
        QString expression, value;
    };
    Evaluator e;
    for (const Case& c : std::vector<Case>{{u"2^3^2"_s, u"64"_s},       {u"2--3"_s, u"5"_s},
                                           {u"10/0"_s, u"0"_s},         {u"SQR(-1)"_s, u"Error"_s},
                                           {u"2+3*4"_s, u"14"_s},       {u"(2+3)*4"_s, u"20"_s},
                                           {u"2*(1+2)+10"_s, u"16"_s},  {u"((1+2)*3)"_s, u"9"_s},
                                           {u"(1+2)*(3+4)"_s, u"21"_s}, {u"2^3"_s, u"8"_s},
                                           {u"8/4/2"_s, u"1"_s},        {u"10/1E-11"_s, u"0"_s},
                                           {u"2E+14+1"_s, u"0"_s},      {u"-5+2"_s, u"-3"_s},
                                           {u"2*-3"_s, u"-6"_s},        {u"1,5+1"_s, u"2,5"_s},
                                           {u"1.5+1"_s, u"2,5"_s},      {u"SQR(9)"_s, u"3"_s},
                                           {u"sqr(9)"_s, u"3"_s},       {u"2*(SQR(-1))"_s, u"0"_s},
                                           {u"LOG(0)"_s, u"Error"_s},   {u"EXP(0)"_s, u"1"_s},
                                           {u"SQR(2,25)"_s, u"1,5"_s},  {u"1+SQR(4)"_s, u"3"_s},
                                           {u"3)+2"_s, u"5"_s},         {u""_s, u""_s},
                                           {u"007"_s, u"007"_s},        {u" 5 "_s, u"5"_s},
                                           {u"+-3"_s, u"-3"_s}})
        EXPECT_EQ(e.values.ValueOfDataString(c.expression), c.value) << c.expression.toStdString();
    EXPECT_TRUE(e.messages.told.isEmpty());

    EXPECT_EQ(e.values.ValueOfDataString(u"2E-3+1"_s),
              u"1,002"_s);  // a number in exponent form is one number

    EXPECT_EQ(e.values.ValueOfDataString(u"(1+2"_s), u"0"_s);
    // A sign where a number belongs is combined as a number token: "*" with "+" and "*" gives "0".
    EXPECT_EQ(e.values.ValueOfDataString(u"1+**2"_s), u"1"_s);
    EXPECT_THAT(e.messages.told,
                testing::ElementsAre(u"Unmatched nr of sign ( and )"_s, u"Dont understand this: 1 0 2"_s));
}

TEST(ReportExpressions, TakeVariablesEquationsAndCatalogueReferences) {
    Evaluator e;
    Project project = plainBox();  // 100 m²
    e.catalogue.sources().project = &project;
    e.definition.variables = {{u"x1"_s, 52, u"Building total area"_s, u"010011"_s, {}}};
    e.definition.equations = {{u"E1"_s, u"x1*2"_s, {}}, {u"E2"_s, u"E1+QH5¤¤0052010001 "_s, {}}};
    // The live value without its unit.
    EXPECT_EQ(e.values.ValueOfDataString(u"x1+1"_s), u"101"_s);
    EXPECT_EQ(e.values.ValueOfDataString(u"E2"_s), u"300"_s);

    // After a reception the stored texts count, by the result set named.
    e.values.ValuesReceived = true;
    e.values.ValueText(1, 0) = u"7"_s;
    e.values.ValueText(1, 2) = u"40"_s;
    EXPECT_EQ(e.values.ValueOfDataString(u"x1[2]+x1"_s), u"47"_s);
    EXPECT_EQ(e.values.ValueOfDataString(u"x1[3]+1"_s), u"1"_s);  // an empty stored text counts as 0
}

TEST(ReportExpressions, StopAnEquationThatNamesItself) {
    Evaluator e;
    e.definition.equations = {{u"E1"_s, u"E1+1"_s, {}}};
    e.values.ValueOfDataString(u"E1"_s);
    EXPECT_THAT(e.messages.told, testing::ElementsAre(u"Recirculation error!"_s));
}

TEST(ReportValueMemory, StoresEachSetAndTheEconomyReference) {
    Evaluator e;
    Project project = plainBox();
    project.identification.Bs_beskriv(IdText::ProjectName) = u"Kontoret"_s;
    e.catalogue.sources().project = &project;
    e.definition.variables = {{u"area"_s, 52, {}, u"010001"_s, {}},
                              {u"heatPrice"_s, 100, {}, u"000020"_s, {}}};
    e.definition.equations = {{u"twice"_s, u"area*2"_s, {}}};
    e.values.SetDataMemory(0);
    EXPECT_EQ(e.values.ValueText(1, 0), u"100 m²"_s);
    EXPECT_EQ(e.values.ValueText(-2, 0), u"Kontoret "_s);
    EXPECT_EQ(e.values.EquationValueText(1, 0), u"200"_s);
    EXPECT_EQ(e.values.ValueText(1, -1), u"100 m²"_s);  // no reference figure: the set's own text
    e.values.SetDataMemory(3, u"unset"_s);
    EXPECT_EQ(e.values.ValueText(2, 3), u"0000 unset"_s);
    EXPECT_EQ(statusString(1, 1, 1, 1, 12, true), u"111101"_s);
}

TEST(ReportReception, StoresTheFurtherFilesByTheirSets) {
    TwoBuildings e;
    e.definition.RefFiles = {u"other.qh5"_s};
    const Reception reception =
        receiveData(e.definition, e.values, e.sources, {{e.other, nullptr}}, &e.messages);
    EXPECT_EQ(reception.NrOfFiles, 1);
    EXPECT_EQ(e.values.ValueText(1, 0), u"100"_s);
    EXPECT_EQ(e.values.ValueText(1, 1), u"250"_s);
    EXPECT_EQ(e.values.ValueText(0, 1), u"other.qh5"_s);
    EXPECT_EQ(e.catalogue.sources().project, &e.present);
    EXPECT_THAT(reception.loadLines, testing::ElementsAre(u"Reference Simulation : Present Info : 100"_s,
                                                          u"Simulation : 1 Info : 250"_s));
    const QStringList log = generationLog(e.definition, e.values, reception.NrOfFiles);
    EXPECT_THAT(
        log, testing::ElementsAre(u"VariableFileNr=1"_s, u"VariableNr=1"_s, u"01A100 52 "_s,
                                  u"EquationNr=0"_s, u"VariableNr=1"_s, u"11A250 52 "_s, u"EquationNr=0"_s));
}

TEST(ReportReception, TheReferenceFileNamesTheFirstSetUntilAFurtherFileDoes) {
    TwoBuildings e;
    e.definition.ReferenceFile = u"reference.qh5"_s;
    receiveData(e.definition, e.values, e.sources, {{e.other, nullptr}}, &e.messages);
    EXPECT_EQ(e.values.ValueText(0, 0), u"reference.qh5"_s);
    EXPECT_EQ(e.values.ValueText(0, 1), u"reference.qh5"_s);
    e.definition.RefFiles = {u"other.qh5"_s};
    receiveData(e.definition, e.values, e.sources, {{e.other, nullptr}, {e.other, nullptr}}, &e.messages);
    EXPECT_EQ(e.values.ValueText(0, 1), u"other.qh5"_s);
}

TEST(ReportReception, AFileThatCouldNotBeReadHoldsNoOtherBuildingsFigures) {
    TwoBuildings e;
    e.definition.RefFiles = {u"broken.qh5"_s, u"other.qh5"_s};
    receiveData(e.definition, e.values, e.sources, {{}, {e.other, nullptr}}, &e.messages);
    EXPECT_EQ(e.values.ValueText(1, 1), u"0000 unset"_s);
    EXPECT_EQ(e.values.ValueText(0, 1), u"broken.qh5"_s);
    EXPECT_EQ(e.values.ValueText(1, 2), u"250"_s);
}

TEST(ReportDefinitionFile, ReadsBackWhatItWrites) {
    ReportDefinition d;
    d.MyReportFile = u"Office"_s;
    d.TempletFileName = u"C:\\mallar\\kontor.docx"_s;
    d.RefFiles = {u"a.qh5"_s, u"b.qh5"_s};
    d.RefFileOption = 0;
    d.SaveReport = 1;
    d.variables = {{u"Atemp"_s, 52, u"Building total area"_s, u"010001"_s, u"x¤y"_s}};
    d.equations = {{u"E"_s, u"Atemp*2¤"_s, {}}};
    d.freeTexts = {{u"Hej¤då"_s, u"first"_s}};
    ReportDiagram g;
    InitNewGraph(g);
    g.MallNameGraph = u"energy"_s;
    g.levels[1][0].LevelRef.clear();
    g.levels[1][0].LevelOwnText = u"Värme"_s;
    g.levels[1][0].LevelRefType = 1;
    g.bars[0].StapleBaseText.clear();
    d.diagrams = {g};

    const QStringList lines = definitionLines(d, u'¤');
    EXPECT_EQ(lines[0], u"¤"_s);
    EXPECT_TRUE(lines.contains(u"StapleRef(1)11¤0¤¤0¤"_s));
    EXPECT_TRUE(lines.contains(u"LevelsRef(1)12¤0¤¤1¤Värme"_s));

    ReportDefinition back;
    back.MyReportFile = d.MyReportFile;
    back.equations = {{u"old"_s, u"X"_s, u"kWh"_s}};
    EXPECT_EQ(readDefinitionLines(lines, back), u'¤');
    EXPECT_EQ(back.equations[0].SortText, u"kWh"_s);  // not in the file, so it stays
    back.equations[0].SortText.clear();
    EXPECT_EQ(back, d);

    // Lines in another order are found all the same, and another split sign is taken from the first line.
    QStringList shuffled = definitionLines(d, u'#');
    std::reverse(shuffled.begin() + 1, shuffled.end());
    ReportDefinition again;
    EXPECT_EQ(readDefinitionLines(shuffled, again), u'#');
    EXPECT_EQ(again.RefFiles, d.RefFiles);
    EXPECT_EQ(again.TempletFileName, d.TempletFileName);
    EXPECT_EQ(again.diagrams.size(), 1U);
}

// A diagram whose counts are missing has no bars or levels, and none of their lines is read.
TEST(ReportDefinitionFile, ADiagramWithoutItsCountsHasNoBarsOrLevels) {
    ReportDefinition d;
    readDefinitionLines({u"#"_s, u"GraphNr#1"_s, u"StapleRef(1)11#3#Bas#2#"_s, u"LevelsRef(1)11#255#A#1#"_s},
                        d);
    ASSERT_EQ(d.diagrams.size(), 1U);
    EXPECT_EQ(d.diagrams[0].NrOfLevelsv, 0);
    EXPECT_EQ(d.diagrams[0].NrOfStapesv, 0);
    EXPECT_NE(d.diagrams[0].bars[0].StapleFileNr, 3);
    EXPECT_NE(d.diagrams[0].levels[0][0].LevelColor, 255);
}

// A table of five lines, each line a column: a missing line repeats the one before it, and a field that no
// sign closes keeps the value the line before gave it.
TEST(ReportDefinitionFile, ReadsATableLineByLine) {
    const QStringList lines{u"#"_s, u"T1(2)#1#2#3#4#5"_s, u"T2(2)#6#7"_s, u"T4(2)#9#9#9#9#9,6"_s,
                            u"T5(1)#8#8#8#8#8"_s};
    const auto t = readArrayLines(lines, u"T"_s, 2);
    // [value][line]: "7" is no closed field, "9,6" the fifth, rounded; T5 has no line of index 2.
    const std::array<std::array<int, 5>, 5> expected{
        {{1, 6, 6, 9, 9}, {2, 2, 2, 9, 9}, {3, 3, 3, 9, 9}, {4, 4, 4, 9, 9}, {5, 5, 5, 10, 10}}};
    EXPECT_EQ(t, expected);
}

// A file reads the same after another one: its keys are searched from its own first line, not from where the
// other file's last key stood.
TEST(ReportDefinitionFile, ReadsAlikeWhicheverFileWasReadBefore) {
    QStringList before{u"#"_s}, twice{u"#"_s, u"Multireport#1"_s, u"RefFileOption#1"_s};
    while (before.size() < 50) before << u"Filler#x"_s;
    before << u"FreeTextNr#0"_s;
    while (twice.size() < 60) twice << u"Filler#x"_s;
    twice << u"Multireport#1"_s << u"RefFileOption#0"_s;
    ReportDefinition d;
    readDefinitionLines(before, d);
    readDefinitionLines(twice, d);
    EXPECT_EQ(d.RefFileOption, 1);
}

// A file made by hand: a field takes its value only when a split sign closes it, the last field of a line
// runs to its end, a key line without a sign is its own value, and an empty value is no value.
TEST(ReportDefinitionFile, TakesOnlyTheFieldsThatASignCloses) {
    const QStringList lines{u"#"_s,
                            u"ReportName#"_s,
                            u"StdUrl"_s,
                            u"NrReffile#2"_s,
                            u"RefFiles(10)#ten"_s,
                            u"RefFiles(1)#one"_s,
                            u"GraphNr#1"_s,
                            u"NrOfLevelsv(1)#1"_s,
                            u"NrOfStapesv(1)#1"_s,
                            u"StapleRef(1)11#3#Bas#2"_s,
                            u"LevelsRef(1)11#255#Atemp"_s,
                            u"Yax(1)#1#2#3"_s,
                            u"TemplateVariable#A#52#Area#010001"_s,
                            u"Equation#E#X#Y"_s};
    ReportDefinition d;
    d.ReportName = u"kept?"_s;
    ReportDiagram g = newDiagram();
    g.bars[0].StapleBaseType = 7;
    g.levels[0][0].LevelRef = u"before"_s;
    g.levels[0][0].LevelRefType = 4;
    g.levels[0][0].LevelOwnText = u"own"_s;
    g.Yax = {9, 9, 9, 9, 9};
    d.diagrams = {g};
    d.variables = {TemplateVariable{.MallName = u"B"_s, .CodeVariable = u"held"_s}};
    EXPECT_EQ(readDefinitionLines(lines, d), u'#');
    EXPECT_EQ(d.ReportName, QString());                         // empty counts as missing
    EXPECT_EQ(d.StdUrl, u"StdUrl"_s);                           // no sign: the whole line
    EXPECT_EQ(d.RefFiles, (QStringList{u"one"_s, QString()}));  // (1) is not the beginning of (10)
    const ReportDiagram& read = d.diagrams[0];
    EXPECT_EQ(read.bars[0].StapleFileNr, 3);
    EXPECT_EQ(read.bars[0].StapleBaseText, u"Bas"_s);
    EXPECT_EQ(read.bars[0].StapleBaseType, 7);  // no trailing sign
    EXPECT_EQ(read.levels[0][0].LevelColor, 255);
    EXPECT_EQ(read.levels[0][0].LevelRef, u"before"_s);  // "Atemp" is not closed
    EXPECT_EQ(read.levels[0][0].LevelRefType, 4);
    EXPECT_EQ(read.levels[0][0].LevelOwnText, u"own"_s);
    EXPECT_EQ(read.Yax, (decltype(read.Yax){1, 2, 9, 9, 9}));
    ASSERT_EQ(d.variables.size(), 1U);
    EXPECT_EQ(d.variables[0].MallName, u"A"_s);
    EXPECT_EQ(d.variables[0].NrVariable, 52);
    EXPECT_EQ(d.variables[0].Description, u"Area"_s);
    EXPECT_EQ(d.variables[0].CodeVariable, u"held"_s);  // its closing sign is missing: it keeps what it held
    ASSERT_EQ(d.equations.size(), 1U);
    EXPECT_EQ(d.equations[0].Def, u"X#Y"_s);  // the rest of the line
}

// A key is looked for onward from the last one found, then from the top; neither goes through every line for
// every key, so that many lines and many diagrams to look for are read in little time.
TEST(ReportDefinitionFile, KeysAreFoundOnwardWithoutGoingThroughEveryLine) {
    QStringList lines{u"¤"_s, u"TempletFileName¤first"_s, u"StdUrl¤u"_s, u"TempletFileName¤second"_s,
                      u"GraphNr¤20"_s};
    for (int i = 0; i < 1'000'000; ++i) lines << QString();
    lines << u"NameGraph(20)¤sist"_s;
    ReportDefinition d;
    QElapsedTimer clock;
    clock.start();
    readDefinitionLines(lines, d);
    EXPECT_LT(clock.elapsed(), timeBudget(1000));
    EXPECT_EQ(d.TempletFileName, u"second"_s);
    ASSERT_EQ(d.diagrams.size(), 20U);
    EXPECT_EQ(d.diagrams[19].NameGraph, u"sist"_s);
    EXPECT_EQ(d.diagrams[0].NameGraph, QString());
}

TEST(ReportDefinition, ChecksNamesAndDescribesWhereTheReportGoes) {
    ReportDefinition d;
    d.variables = {{u"A"_s, 52, {}, {}, {}}};
    d.equations = {{u"E"_s, u"X"_s, {}}};
    ReportDiagram g = newDiagram();
    g.MallNameGraph = u"G"_s;
    d.diagrams = {g};
    EXPECT_EQ(CheckMallName(d, u"A"_s, 0, u'¤'), NameUse::Taken);
    EXPECT_EQ(CheckMallName(d, u"A"_s, 1001, u'¤'), NameUse::Free);
    EXPECT_EQ(CheckMallName(d, u"E"_s, 3001, u'¤'), NameUse::Free);
    EXPECT_EQ(CheckMallName(d, u"G"_s, 0, u'¤'), NameUse::Taken);
    EXPECT_EQ(CheckMallName(d, u"1"_s, 0, u'¤'), NameUse::LevelReference);
    EXPECT_EQ(CheckMallName(d, u"a¤b"_s, 0, u'¤'), NameUse::HasSplitSign);
    d.variables[0].CodeVariable = u"01#"_s;
    EXPECT_EQ(placeOfSign(d, u'#'), Strings(30924).arg(1));  // Code string of variable 1

    EXPECT_EQ(Describe(d), Strings(30929));  // Name the template file
    d.TempletFileName = u"t.docx"_s;
    d.SaveReport = 1;
    d.SaveArea = u"C:\\R"_s;
    d.ReportName.clear();
    {
        InEnglish english;  // the message ends in the caption of the field to fill in
        EXPECT_EQ(Describe(d), u"You must add data in pos Name of report file"_s);
        d.SaveArea.clear();
        EXPECT_EQ(Describe(d), u"You must add data in pos Name of map where the file is stored"_s);
        d.SaveArea = u"C:\\R"_s;
    }
    d.ReportName = u"r%1.docx"_s;  // a name that looks like a place holder is shown as it is
    EXPECT_THAT(Describe(d).toStdString(),
                testing::AllOf(testing::HasSubstr("t.docx"), testing::HasSubstr("C:\\R"),
                               testing::HasSubstr("r%1.docx")));
}

TEST(ReportDefinition, NamesVariablesAutomatically) {
    DataContainer catalogue;
    struct Case {
        int kind, number;
        bool direction;
        NameOptions options;
        QString name;
    };
    for (const Case& c :
         std::vector<Case>{{1, 1006, false, {3, 0, 1}, u"QH5_1006_301011"_s},
                           {0, 1, false, {}, u"QH5_IICommission number"_s},
                           {2, 1, false, {}, u"QH5_Indata_Information_Commission number"_s},
                           {0, 1014, false, {0, 0, 1}, u"QH5_RCooling battery_DM2Eng"_s},
                           {2, 1014, false, {0, 0, 1}, u"QH5_Results_Cooling battery_Day_/M2_Energy"_s},
                           {2, 1014, false, {3, 0, 1}, u"QH5_Results_Cooling battery_Sum_/M2_Energy"_s},
                           {0, 16, true, {2, 0, 0}, u"QH5_IDWindow Solar factor_West"_s},
                           {2, 16, true, {2, 0, 0}, u"QH5_Indata_Design_Window Solar factor_West"_s},
                           {0, 25, false, {0, 1, 0}, u"QH5_ICMin flow_Build"_s},
                           {2, 25, false, {0, 1, 0}, u"QH5_Indata_Climate control_Min flow_Building"_s},
                           {3, 25, false, {}, u""_s}})
        EXPECT_EQ(automaticName(catalogue, c.kind, c.number, u"301011"_s, c.direction, c.options), c.name)
            << c.name.toStdString();
}

TEST(ReportBars, LabelsByTheirKindForOneOrSeveralSimulations) {
    Evaluator e;
    ReportDiagram g = newDiagram();
    g.bars[0].StapleBaseText = u"Own"_s;
    e.values.ValueText(0, 1) = u"Set label"_s;
    e.values.ValueText(-2, 1) = u"Item 2"_s;
    e.values.ValueText(-5, 1) = u"Item 5"_s;
    // kind, one simulation, several
    const std::tuple<int, QString, QString> cases[] = {
        {0, {}, u"Own"_s},
        {1, u"Own"_s, u"Set label"_s},
        {2, u"Present"_s, u"Item 2"_s},
        {5, e.catalogue.FormatedValueStatus(5, {}), u"Item 5"_s},
        {10, {}, {}}};
    for (const auto& [kind, single, several] : cases) {
        g.bars[0].StapleBaseType = kind;
        e.definition.Multireport = 0;
        EXPECT_EQ(StapelBaseText(e.definition, g, 1, e.values), single) << kind;
        e.definition.Multireport = 1;
        EXPECT_EQ(StapelBaseText(e.definition, g, 1, e.values), several) << kind;
    }
}

TEST(ReportBars, LevelsTakeTheirVariableOrTheFirstAndReadTheLeadingNumber) {
    Evaluator e;
    e.definition.variables = {{u"first"_s, 52, u"Area"_s, u"010001"_s, {}},
                              {u"heat"_s, 1004, u"Total heat"_s, u"301111"_s, {}}};
    ReportDiagram g = newDiagram();
    g.NrOfStapesv = 2;
    g.NrOfLevelsv = 1;
    g.levels[0][0] = {255, u"heat"_s, 2, {}};
    g.levels[1][0] = {16711680, u"nobody"_s, 1, u"mine"_s};
    g.bars[0].StapleFileNr = 2;  // the first further file
    g.bars[1].StapleFileNr = 2;
    EXPECT_EQ(GetMyLevelRef(e.definition, g, 1, 1), 2);
    EXPECT_EQ(GetMyLevelRef(e.definition, g, 1, 2), -1);
    EXPECT_EQ(LevelRefText(e.definition, g, 1, 1, 2), u"Reftext=Total heat"_s);
    EXPECT_EQ(LevelRefText(e.definition, g, 1, 2, 1), u"Reftext(edit)=mine"_s);
    g.levels[1][0].LevelRefType = 7;
    EXPECT_EQ(LevelRefText(e.definition, g, 1, 2, 1), u"Error in reftext def"_s);
    EXPECT_EQ(LevelRefTextS(e.definition, g, 1, 2, 1), u"* Error in reftext def *"_s);
    g.levels[1][0].LevelRefType = 0;
    EXPECT_EQ(LevelRefText(e.definition, g, 1, 2, 1), u"No ref text"_s);
    EXPECT_TRUE(showsFurtherFiles(g));
    e.values.ValueText(2, 1) = u"12.5 kWh/m²"_s;  // heat, received for set 1
    e.values.ValueText(1, 1) = u"x 3"_s;          // a text that does not begin with a number
    const BarData data = MultiGetdata(e.definition, g, e.values, true);
    EXPECT_DOUBLE_EQ(data.values[1][1], 12.5);
    EXPECT_DOUBLE_EQ(data.values[2][1], 0);  // no such variable: the first one's text
    EXPECT_EQ(data.texts[1][1], u"Total heat"_s);
    EXPECT_EQ(data.texts[2][1], QString());
    EXPECT_EQ(data.colours[2][1], 16711680);
    // The program writes its figures with the decimal comma in Swedish; the comma reads as a decimal sign.
    EXPECT_DOUBLE_EQ(barValueOf(u"12,5 kWh"_s), 12.5);
    EXPECT_DOUBLE_EQ(barValueOf(u"-3.25"_s), -3.25);
}
