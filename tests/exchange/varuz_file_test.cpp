/*
 * Assembles the whole expected export as text and compares it with what the writer produces for a
 * small analysed package. The helpers nest: entries make a group, groups and entries make a
 * record, and expectedFile sets the records between the fixed blocks. Later tests check fragments
 * instead: number formats, single cells, the saving of one step and the encoding of text files.
 * The decimal sign is state shared by the tests, and the expected texts count on a comma.
 */
#include "exchange/varuz_file.h"

#include <gmock/gmock.h>

#include "core/number_format.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "support/common/sandbox.h"

namespace {

// The expected file is spelt out here element by element from the format's description, apart from the
// writer, so that a slip in either shows.

const QString font =
    "<Font><FontName>Arial</><Size>12</><Italic>false</><Underline>false</><Strikeout>false</"
    "><Color>-16777216</>"
    "</Font>";

// Puts one figure in all four value fields, which holds as long as a cell has been set no more
// than once. The outer tag closes with the nameless "</>", the inner one by name, and the entry
// ends in a bare carriage return that the count of line breaks relies on.
QString entry(const QString& head, const QString& parameter, const QString& v) {
    return "<" + head + "><" + parameter + "><Name>-</><IndexMode>2</><NoDec>2</><Result>" + v +
           "</><Result_Acc>" + v + "</><Text>" + v + "</><Text_Acc>" + v + "</></" + parameter + "></>\r";
}

// The saving fills Cost, Energy and Cost_After; the result fills Energy_After and the first
// PowerCost; the other four entries are zero. With "30" and "120" the nine figures run 30, 30, 30,
// 120, 120, 0, 0, 0, 0.
QString group(const QString& head, const QString& saving, const QString& result) {
    return "<" + head + "><Saving><Index>0</><PowerIndex>0</><InputType>0</><PowerInputType>0</>" +
           entry("Cost", "CostValue", saving) + entry("Energy", "EnergyValue", saving) +
           entry("Cost_After", "CostValue", saving) + entry("Energy_After", "EnergyValue", result) +
           entry("PowerCost", "CostValue", result) + entry("Power", "EnergyValue", "0") +
           entry("PowerCost_After", "CostValue", "0") + entry("Power_After", "EnergyValue", "0") +
           entry("PowerCost", "CostValue", "0") + "</Saving></>";
}

// Holds texts exactly as they appear in the file, already scaled, formatted and with the spaces of
// the name replaced; nothing here converts them. Each list needs two elements, index 0 the saving
// and index 1 the result.
struct Record {
    QString name;
    QStringList total, heat, el, cool;  ///< saving and result, MWh
    QString investment, lifetime;
};

// Saving_Total is written twice, first and last of seven groups. Seven groups of nine entries plus
// the three single ones give 66 entries, hence 66 carriage returns per record.
QString record(int n, const Record& r) {
    const QString i = QString::number(n);
    return "<Measure><ArrayIndex>" + i + "</><Enabled>true</><FixPlace>true</><FixPlaceNr>" + i +
           "</><MeasureNo>" + i + "</><MeasureName>" + r.name + "</>" +
           group("Saving_Total", r.total[0], r.total[1]) + group("Saving_Heat", r.heat[0], r.heat[1]) +
           group("Saving_El", r.el[0], r.el[1]) + group("Saving_El_Int", "0", "0") +
           group("Saving_Water", "0", "0") + group("Saving_Cool", r.cool[0], r.cool[1]) +
           group("Saving_Total", r.total[0], r.total[1]) +
           entry("Saving_Aux_Cost", "CostValue", r.investment) +
           entry("Saving_Aux_Cost_After", "CostValue", r.investment) +
           entry("Investment", "CostValue", r.investment) + "<LifeTime>" + r.lifetime +
           "</><Text_dx>0</><Text_dy>0</><Text_dxdy_auto>true</></Measure>";
}

// The final "</>" closes the tag that the caller opened around the block (Std, Correction or
// Correction_Temp), so callers must not close it themselves.
QString correction() {
    return "<CorrectionType><Activated>false</><Enabled>true</><WriteName>true</><WriteNo>false</>"
           "<WriteRent>false</><FontColor>-16777216</><Font>" +
           font +
           "</><LineType>0</><LineColor>-16777216</><LineWidth>1</><PointType>0</><PointSize>10</>"
           "<PointColor>-65536</><PointLineWidth>1</><PointLineColor>-16777216</><dX>0</><dY>0</>"
           "</CorrectionType></>";
}

// The size applies to Stdfont only; the first font stays at 12. The tags of SubViewClass and of
// the view itself are left open, so the scale text must end by closing both.
QString subView(const QString& name, int size, const QString& autoScale, const QString& scale) {
    return "<" + name + "><SubViewClass><font>" + font + "</><Stdfont><Font><FontName>Arial</><Size>" +
           QString::number(size) +
           "</><Italic>false</><Underline>false</><Strikeout>false</><Color>-16777216</></Font></>"
           "<Standard>true</><X>0</><Y>0</><ClearNotEnabled>true</><ShowEnergy>false</><AutoScale>" +
           autoScale + "</>" + scale;
}

// Needs at least one record, since the first is the state without measures. The prices are passed
// in because they differ between the tests, while the other settings are fixed text.
QString expectedFile(const QString& prices, const QList<Record>& records) {
    const QString one = "<ScaleMax>1</><ScaleGrid1>0,1</><ScaleGrid2>0,1</></SubViewClass></>";
    QString f =
        "<SpecialMulti><Special_Multiplicator_class>"
        "<Sort_Savingcost>kkr</><Sort_Energy>MWh</><Sort_Water>MWh</><Sort_Investment>kkr</>"
        "<Sort_Investment_Index>1</><Sort_Powercost>kkr</><Sort_Powercost_Index>1</><Sort_Power>kW</>"
        "<Sort_Power_Index>0</><Sort_Energy_Index>2</><Sort_Savingcost_Index>1</>"
        "<Sort_Water_Index>0</><Enabled_1>false</><Name_1>k</><Value_1>1000</><Enabled_2>false</><Name_2>k</>"
        "<Value_2>1000</><Calc_Time>10</><Calc_Rent>5</><AreaOfBuilding>8500</></Special_Multiplicator_class>"
        "</SpecialMulti>\r"
        "<SpecialMulti_Water><Special_Multiplicator_class>"
        "<Sort_Savingcost>kr</><Sort_Energy>-</><Sort_Water>-</><Sort_Investment>-</>"
        "<Sort_Investment_Index>0</><Sort_Powercost>-</><Sort_Powercost_Index>1</><Sort_Power>-</>"
        "<Sort_Power_Index>0</><Sort_Energy_Index>1</><Sort_Savingcost_Index>0</>"
        "<Sort_Water_Index>0</><Enabled_1>false</><Name_1>k</><Value_1>1000</><Enabled_2>false</><Name_2>k</>"
        "<Value_2>1000</><Calc_Time>10</><Calc_Rent>5</><AreaOfBuilding>1000</></Special_Multiplicator_class>"
        "</SpecialMulti_Water>\r"
        "<Finance_class_Method>3</><Reportfile>C:\\Users\\Public\\Documents\\x-report</><Currency>kr</>"
        "<View><ViewClass>";
    f += subView("Header", 16, "true", one);
    f += subView("Saving", 12, "true",
                 "<ScaleMax>600</><ScaleGrid1>100</><ScaleGrid2>50</></SubViewClass></>");
    f += subView("Investment", 12, "true",
                 "<ScaleMax>9000</><ScaleGrid1>1000</><ScaleGrid2>500</></SubViewClass></>");
    f += subView("BeforeAfter", 12, "true", one);
    f += subView("BeforeAfterCost", 12, "true",
                 "<ScaleMax>1,2</><ScaleGrid1>0,1</><ScaleGrid2>0,1</></SubViewClass></>");
    f += subView("BeforeAfterCat", 12, "false", one);
    f += subView("Property", 12, "true", one);
    f += subView("PropertyCat", 12, "false", one);
    f += "</ViewClass></View><Property_Three>true</><BeforeAfter_Three>true</>\r"
         "<CoolEnabled>false</><PowerEnabled>false</><WaterEnabled>false</><SplitElEnabled>true</>" +
         prices +
         "<TextInAlineDist>false</><TextInAlineDist_Factor>0</><CurveToTexLine>false</>"
         "<PowerPrice_Compexity>0</><PowerPrice_System>0</>\r";
    // The record without measures is not counted: two records give NoMeasures 1, and a lone record
    // gives 0. The loops run up to and including this number, so index 0 is written even then.
    const int count = static_cast<int>(records.size()) - 1;
    // One arg() call replaces all four "%1" places, so each index gets a single line with one
    // carriage return.
    for (int i = 0; i <= count; ++i)
        f += QString(
                 "<PowerPrice_Heat[%1]>0</><PowerPrice_El[%1]>0</><PowerPrice_Cool[%1]>0</>"
                 "<PowerPrice_Water[%1]>0</>\r")
                 .arg(i);
    f += "<Energy_As_Input>false</><DemandRent>0</><InflationRate>ta.</><EnergyPriceIncrease>0</>"
         "<HeatPriceIncrease>0</><ElPriceIncrease>0</><CoolPriceIncrease>0</><WaterPriceIncrease>0</>"
         "<CostPriceIncrease>0</><NoMeasures_Part>0</><NoMeasures>" +
         QString::number(count) +
         "</><DecimalSeparator>,</><Name>Internräntediagram</><Calced_LCC>Calced_LCC</><Type>0</>"
         "<Text_dx0>0</><Text_dy0>0</><DemandRentAuto>true</><Rental_increase>0</><BuildingValue>2300000</>\r"
         "<Measure-Arrayvalue>\r";
    for (int n = 0; n <= count; ++n) f += record(n, records[n]);
    f += "</Measure-Arrayvalue><Curvetype><CurveType><Std>" + correction();
    // Two corrections for each of six curve types, plus the one under Std, make the 13
    // CorrectionType blocks counted in the byte test. The last "</>" closes CurveType-Array.
    for (int a = 1; a <= 6; ++a)
        f += "<CurveType-Array><Arrayvalue>" + QString::number(a) + "</><Correction>" + correction() +
             "<Correction_Temp>" + correction() + "</>";
    f += "</CurveType></>"
         "<Finance><Finance><Method>3</><Operating_Net>571100</><Required_rate_of_return>6</>"
         "<Operating_Net_GrowingCoef>2</><Net_Capitalization_Factor>1</></Finance></><VaruzImage>"
         "<PlaceClass><Activated>false</><Enabled>false</><Height>1</><Width>1</><X>0</><Y>0</></"
         "PlaceClass></>\r"
         "<ScaleOf_PropertyValue>2</><ScaleOf_BeforeAfter_Cost>2</><ScaleOf_BeforeAfter_Energy>2</>";
    const QString cost = "<CostValue><Name>-</><IndexMode>2</><NoDec>2</>";
    // The start blocks name their energy UNSET with IndexMode 1 and put no carriage return inside
    // the value, so entry() cannot build them.
    const QString energy = "<EnergyValue><Name>UNSET</><IndexMode>1</><NoDec>2</>";
    const QString zeros = "<Result>0</><Result_Acc>0</><Text>0</><Text_Acc>0</>";
    // Each block has nine carriage returns: one after the input types, one after each of the first
    // seven values and one at its end.
    for (const char* block :
         {"Consumption_Heat", "Consumption_Cool", "Consumption_Electric", "Consumption_Electric_Int",
          "Consumption_Water", "Consumption_Aux", "Power_Heat", "Power_Cool", "Power_Electric",
          "Power_Electric_Int", "Power_Water", "Power_Aux"})
        f += QString("<Start_") + block +
             "><Saving><Index>0</><PowerIndex>0</><InputType>0</><PowerInputType>0</>\r" + "<Cost>" + cost +
             zeros + "</CostValue></>\r<Energy>" + energy + zeros + "</EnergyValue></>\r" + "<Cost_After>" +
             cost + zeros + "</CostValue></>\r<Energy_After>" + energy + zeros +
             "</EnergyValue></>\r<PowerCost>" + cost + zeros + "</CostValue></>\r<Power>" + energy + zeros +
             "</EnergyValue></>\r<PowerCost_After>" + cost + zeros + "</CostValue></>\r<Power_After>" +
             energy + zeros + "</EnergyValue></></Saving></>\r";
    // Starts with the ">" that completes the tag name put before it, so both extra lines share the
    // same settings.
    const QString extra =
        "><Extraline><Width>1</><Type>0</><Snap>1</><Color>-65536</><Enable>false</>"
        "<Fullline>false</><Investment>true</><Saving>true</><Value>0</></Extraline></>";
    f += "<Extraline_1" + extra + "<Extraline_2" + extra + "<RentLines><RentLines><Font>" + font + "</Font>" +
         "<Style>0</><No>0<DemandRent>true</><MaxX>9000</><MaxY>600</><NoOfRentLines>8</>"
         "<Show_LabelCorrection>false</><Line[0]>";
    const QStringList rents{"5", "0", "1", "2", "3", "4", "5", "10", "20"};
    const QStringList xs{"7442,668377", "9000",        "9000",        "9000",       "9000",
                         "8225,482511", "7442,668377", "4953,044145", "2862,829269"};
    const QStringList ys{"600", "466,333333", "517,209811", "552,145895", "592,833577",
                         "600", "600",        "600",        "600"};
    // The mode goes with the edge where the line ends: 4 where Y is the maximum 600, and 1 or 3
    // where X is the maximum 9000.
    const QStringList modes{"4", "1", "1", "1", "3", "4", "4", "4", "4"};
    for (int i = 0; i <= 8; ++i) {
        const QString n = QString::number(i);
        if (i > 0) f += "<Line[" + n + "]>";
        f +=
            "<OneRentLine><Enable>true</><Demand>false</><Color>-4144960</><Width>1</><DrawText>true</><No>" +
            n + "</><Label_dX>0</><Label_dY>0</><Rent>" + rents[i] + "</></OneRentLine></Line[" + n +
            "]><LastPoint[" + n + "]><Point><X>" + xs[i] + "</><Y>" + ys[i] + "</><Mode>" + modes[i] +
            "</></Point></LastPoint[" + n + "]>";
    }
    // Ends without the closing line break: varuzText gives none, while varuzBytes adds one, which
    // the byte test appends for itself.
    return f + "</RentLines></>\r";
}

/// A package of one measure, analysed: 150 MWh bought before, 120 MWh after a window change of 250 000 kr.
struct Analysed {
    TotalAnalysClass package;
    // Step 0 is the state before any measure and step n the state after measure n, so there is one
    // step more than there are measures.
    std::vector<VaruzStep> steps;

    // Measures are numbered from 1. The name has a double space and angle brackets to show that
    // each space is replaced separately and the brackets stay as they are.
    Analysed() {
        package.measures.resize(1);
        package.Åtgärd(1).Namn = "Byte av  fönster <2>";
        package.Åtgärd(1).Brukstid = 2;
        package.PrisKyla = 0.05f;
        // The energies are in kWh in the order total, electricity, heat, cooling, whereas a Record
        // lists heat before electricity. 150'000, 50'000 and 100'000 thus become "150", "50" and
        // "100" MWh.
        steps.push_back({.EnergiResult{150'000, 50'000, 100'000, 0}});
        steps.push_back({.EnergiResult{120'000, 50'000, 70'000, 0},
                         .kostnad = 250'000,
                         .EnergiBesparing{30'000, 0, 30'000, 0}});
    }
};

const Record withoutMeasures{"Utan&-&åtgärder", {"0", "150"}, {"0", "100"}, {"0", "50"},
                             {"0", "0"},        "0",          "15"};

}  // namespace

TEST(VaruzFile, IsTheFormatByteForByte) {
    const Analysed analysed;
    // Prices are divided by 1000 on export: the cooling price 0.05 becomes 0.00005, which is
    // written in exponent form, while 0,0008 stays plain.
    const QString prices =
        "<Price_Heat>0,0008</><Price_El>0,001</><Price_Cool>5E-05</><Price_Water>0,0008</>";
    // The cost of 250'000 is written as 250 kkr, and Brukstid 2 comes out as a LifeTime of 30.
    const Record windows{
        "Byte&-&av&-&&-&fönster&-&<2>", {"30", "120"}, {"30", "70"}, {"0", "50"}, {"0", "0"}, "250", "30"};
    const QByteArray expected = toAnsi(expectedFile(prices, {withoutMeasures, windows})) + "\r\n";
    const QByteArray written = varuzBytes(analysed.package, analysed.steps);
    EXPECT_TRUE(written == expected);

    // Only the closing line break has a line feed; the Swedish letters are single bytes.
    EXPECT_EQ(written.count('\n'), 1);
    // The first carriage return ends the last block; the other two characters are the closing line
    // break.
    EXPECT_TRUE(written.endsWith("</RentLines></>\r\r\n"));
    EXPECT_TRUE(written.contains("<MeasureName>Utan&-&\xe5tg\xe4rder</>"));
    EXPECT_EQ(written.count("<CorrectionType>"), 13);
    // Header, 2 power-price lines, 2 records of 66 entries, 12 start blocks of 9 and the end.
    EXPECT_EQ(written.count('\r'), 4 + 2 + 1 + 1 + 2 * 66 + 1 + 12 * 9 + 1 + 1);
}

// Even with no steps to read, record 0 is written, with zero energies but still with its name and
// a lifetime of 15.
TEST(VaruzFile, WithoutMeasuresOrAnalysisHasOneRecordOfZeros) {
    TotalAnalysClass package;
    package.measures.clear();
    const Record empty{"Utan&-&åtgärder", {"0", "0"}, {"0", "0"}, {"0", "0"}, {"0", "0"}, "0", "15"};
    const QString prices =
        "<Price_Heat>0,0008</><Price_El>0,001</><Price_Cool>0,001</><Price_Water>0,0008</>";
    EXPECT_TRUE(varuzText(package, {}) == expectedFile(prices, {empty}));
}

// The sign is put back before the expectations, so a failed one does not leave a point behind for
// the tests that expect commas. The heat price divided by 1000 is 12 345 678, which seven
// significant digits turn into 1.234568E+07.
TEST(VaruzFile, RealTextsTakeTheUsersDecimalSignWhileFixedBlocksKeepTheirCommas) {
    setDecimalSign('.');
    Analysed analysed;
    analysed.package.PrisVärme = 12'345'678'000;
    const QString text = varuzText(analysed.package, analysed.steps);
    setDecimalSign(',');
    EXPECT_THAT(text.toStdString(), testing::HasSubstr("<Price_Heat>1.234568E+07</><Price_El>0.001</>"));
    EXPECT_THAT(text.toStdString(), testing::HasSubstr("<DecimalSeparator>,</>"));
    EXPECT_THAT(text.toStdString(), testing::HasSubstr("<X>7442,668377</>"));
}

// The second export must replace the file; appending to it would double the content.
TEST(VaruzFile, ExportingTwiceGivesTheSameFile) {
    const Analysed analysed;
    const QString path = freshFolder() + "/Qh5_to_varuz.txt";
    writeVaruzFile(path, analysed.package, analysed.steps);
    const QByteArray first = readFile(path);
    writeVaruzFile(path, analysed.package, analysed.steps);
    EXPECT_EQ(readFile(path), first);
    EXPECT_TRUE(varuzFilePath().endsWith("/Qh5_to_varuz.txt"));
}

// A cell takes a figure as its result and text, and adds it to its accumulated ones; entries and groups
// written from the cells carry those four values, a group's closing "PowerCost" that of parameter 5 again.
TEST(VaruzFile, CellResultsGiveTheirEntriesAndGroups) {
    // The indices after the results are the parameter, the group's index and the record. The entry
    // function takes the record first instead.
    VaruzCellResults results;
    setCellResult(results, 2, 0, 99, 1.5f);
    // The second figure replaces the first as result, 2, but is added to the accumulated one: 1.5
    // + 2 = 3.5.
    setCellResult(results, 2, 0, 99, 2);
    EXPECT_EQ(varuzCellEntry(99, "Energy", "EnergyValue", 2, 0, results),
              "<Energy><EnergyValue><Name>-</><IndexMode>2</><NoDec>2</><Result>2</><Result_Acc>3,5</>"
              "<Text>2</><Text_Acc>3,5</></EnergyValue></>\r");
    // A cell that was never set reads as zero in all four fields.
    EXPECT_EQ(varuzCellEntry(98, "Energy", "EnergyValue", 2, 0, results),
              entry("Energy", "EnergyValue", "0"));

    VaruzCellResults same;
    // Only parameter 5 is nonzero, so a figure taken from a wrong parameter would show up as a
    // zero or a misplaced 5.
    for (int p = 1; p <= 8; ++p) setCellResult(same, p, 12, 1, p == 5 ? 5.0f : 0.0f);
    const QString five = entry("PowerCost", "CostValue", "5");
    const QString written = varuzCellGroup(1, "Saving_Heat", 12, same);
    // replace() changes every match, here both PowerCost entries of the group; PowerCost_After has
    // another tag and keeps its zero.
    EXPECT_EQ(written, group("Saving_Heat", "0", "0").replace(entry("PowerCost", "CostValue", "0"), five));
    EXPECT_EQ(written.count(five), 2);

    // Each call has one index out of range: parameter 11, group index 13, record 100. Group index
    // 12 and record 99 are accepted above.
    EXPECT_THROW(setCellResult(results, 11, 0, 0, 1), Error);
    EXPECT_THROW(setCellResult(results, 1, 13, 0, 1), Error);
    EXPECT_THROW(varuzCellEntry(100, "Cost", "CostValue", 1, 0, results), Error);
}

// Text files are read by their byte-order mark, and written in the character set their code names.
TEST(VaruzFile, TextFilesAreReadByTheirMarkAndWrittenInTheirCharacterSet) {
    const QString folder = freshFolder();
    const QString text = "Åtgärd €\r\n2";
    // Pairs each character-set code with the exact bytes expected: 1 is ASCII with question marks
    // for what it lacks, 2 UTF-16 and 3 UTF-8, both with their mark, and 0 the 8-bit code page
    // without one. The "\r\n" in the text shows that line ends pass through unchanged.
    const std::vector<std::pair<int, QByteArray>> written{
        {1, QByteArray("?tg?rd ?\r\n2")},
        {2, QByteArray("\xFF\xFE", 2) +
                QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2)},
        {3, "\xEF\xBB\xBF" + text.toUtf8()},
        {0, toAnsi(text)},
    };
    for (const auto& [code, bytes] : written) {
        const QString path = folder + QString("/text%1.txt").arg(code);
        writeTextFile(path, text, code);
        EXPECT_EQ(readFile(path), bytes) << code;
        // Code 1 loses the letters when writing, so reading can only give the question marks back;
        // the other three return the original text.
        EXPECT_EQ(readTextFile(path), code == 1 ? QString("?tg?rd ?\r\n2") : text) << code;
    }
    writeFile(folder + "/plain.txt", text.toUtf8());  // UTF-8 without its mark is read as 8-bit text
    EXPECT_EQ(readTextFile(folder + "/plain.txt"), fromAnsi(text.toUtf8()));
    writeFile(folder + "/empty.txt", {});
    EXPECT_EQ(readTextFile(folder + "/empty.txt"), "");
    // A missing file is an error, unlike the empty one, which reads as an empty text. Writing does
    // not create a missing folder.
    EXPECT_THROW(readTextFile(folder + "/missing.txt"), FileError);
    EXPECT_THROW(writeTextFile(folder + "/missing/text.txt", text, 3), FileError);
}

TEST(VaruzFile, EachRecordCarriesWhatItsStepAloneSaved) {
    // 100 MWh bought before, 80 after the first step, 70 after the second: the second saved 10 on its own.
    TotalAnalysClass package;
    package.measures.resize(2);
    package.Åtgärd(2).Namn = "Tak";
    // Each step's saving is measured against the step before it: 80'000 − 70'000 = 10'000 kWh for
    // the second, not the 30'000 saved since the start.
    const std::vector<VaruzStep> steps{
        {.EnergiResult{100'000, 0, 100'000, 0}},
        {.EnergiResult{80'000, 0, 80'000, 0}, .EnergiBesparing{20'000, 0, 20'000, 0}},
        {.EnergiResult{70'000, 0, 70'000, 0}, .EnergiBesparing{10'000, 0, 10'000, 0}}};
    const QString text = varuzText(package, steps);
    // Measure numbers are unique to their records, so this finds the second measure's; the
    // assertion stops the test if it is absent.
    const qsizetype second = text.indexOf("<MeasureNo>2</>");
    ASSERT_GT(second, 0);
    // The text ends at the first figure of the record, the saving in Cost under Saving_Total: 10
    // MWh, where an accumulated saving would give 30.
    EXPECT_TRUE(text.mid(second).startsWith(
        "<MeasureNo>2</><MeasureName>Tak</><Saving_Total><Saving><Index>0</><PowerIndex>0</><InputType>0</>"
        "<PowerInputType>0</><Cost><CostValue><Name>-</><IndexMode>2</><NoDec>2</><Result>10</>"));
}
