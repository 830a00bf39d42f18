/*
 * Checks the Swedish texts shown to the user for measures and for analysis results. SetStrings
 * turns a measure's type, subtype, data strings and building shares into description lines, while
 * WriteResult and WriteResultFin turn a slot of the analysis state into rows of text cells. The
 * expected strings depend on the language, so each test calls useSwedish before it asks for any
 * text.
 */
#include <gmock/gmock.h>

#include "measures/measure_description.h"
#include "project/measures/measure_types.h"
#include "support/common/scoped_language.h"

namespace {

// Sets only type, subtype and data. The shares of facades and roof keep their defaults, which
// cover the whole building, so a test changes them only where it wants a part.
TotalAnalysÅtgärdClass measureOf(int typ, int UnderTyp, std::vector<QString> data) {
    TotalAnalysÅtgärdClass measure;
    measure.typ = static_cast<std::int16_t>(typ);
    measure.UnderTyp = static_cast<std::int16_t>(UnderTyp);
    measure.data = std::move(data);
    return measure;
}

TEST(MeasureDescription, SharesOfTheBuilding) {
    useSwedish();
    TotalAnalysÅtgärdClass facade = measureOf(2, 1, {"0.8", "0"});
    EXPECT_EQ(SetStrings(facade, 2)[0], "Fasadernas u-värdet på hela byggnaden ändras med en faktor 0.8");
    // One facade of four gives 1/4 = 25 %. The second data value, 0, means unchanged airtightness
    // and selects the sentence without a figure.
    facade.fasad = {1, 0, 0, 0};
    EXPECT_EQ(SetStrings(facade, 2)[1], "Fasaderna på 25% av byggnaden har samma täthet som tidigare ");
    TotalAnalysÅtgärdClass windows = measureOf(3, 1, {"0.5", "1.1", "70"});
    // For windows the roof counts as a fifth part beside the four facades: without it 4 of 5
    // remain, which gives 80 %.
    windows.ROOF = 0;
    EXPECT_EQ(SetStrings(windows, 2)[0],
              "Fönster på 80% av byggnaden byts till fönster med följande egenskaper");
    EXPECT_EQ(SetStrings(windows, 2)[1], "Uvärde = 1.1 W/m²·°C ");
}

TEST(MeasureDescription, LinesByKind) {
    useSwedish();
    const QStringList lighting = SetStrings(measureOf(7, 2, {"8"}), 2);
    EXPECT_THAT(lighting,
                testing::ElementsAre("Belysningen på hela byggnaden blir efter åtgärden 8 W/m²",
                                     "Andel av fasad som ska åtgärdas. Söder:1 Öster:1 Väster:1 Norr:1"));
    EXPECT_EQ(SetStrings(measureOf(1, 1, {"10", "5", "0", "", "0", "1", "2"}), 2).size(), 3);
    // The third value adds a line only when it is a number other than zero. Both "0" and "4 MWh"
    // leave three lines, while "12,5" with a decimal comma gives a fourth.
    EXPECT_EQ(SetStrings(measureOf(1, 1, {"10", "5", "4 MWh", "", "0", "1", "2"}), 2).size(), 3);
    const QStringList manual = SetStrings(measureOf(1, 1, {"10", "5", "12,5", "", "0", "1", "2"}), 2);
    ASSERT_EQ(manual.size(), 4);
    EXPECT_EQ(manual[2], "FjärrkyleEnergin på hela byggnaden ändras med 12,5 kWh/m².år");
    const QStringList wool = SetStrings(measureOf(2, 5, {"100", "10"}), 0);
    EXPECT_THAT(wool[0].toStdString(),
                testing::StartsWith("Odefinierad index i Totalanalysclass:SetStrins 0:5"));
    // An undefined text takes the place of its own line only; the lines after it are still
    // written.
    EXPECT_EQ(wool[1], "Fasaderna på hela byggnaden tätas så läckaget blir 10 % mindre ");
    EXPECT_EQ(wool.size(), 3);
    EXPECT_THAT(SetStrings(measureOf(11, 3, {"24"}), 2)[0].toStdString(), testing::EndsWith(":3"));
}

TEST(MeasureDescription, DetailedInputIsListedByNameValueAndUnit) {
    useSwedish();
    TotalAnalysÅtgärdClass cells = measureOf(solarCellTyp, 1, {"20"});
    cells.Detajed_indata = 1;
    // Detail n appears on line n + 1, after the measure and the heading: detail 1 is lines[2] and
    // detail 3 is lines[4].
    cells.details(1).Detalj = 45;
    cells.details(3).Detalj = -5;
    const QStringList lines = SetStrings(cells, 2);
    ASSERT_EQ(lines.size(), 1 + 1 + 6 + 1);  // the measure, the heading, six details, the facade shares
    EXPECT_EQ(lines[0], "Lägg till 20 m² solceller");
    EXPECT_EQ(lines[1], "Detaljerade indata för åtgärden");
    EXPECT_EQ(lines[2], "Väderstreck (söder=0,Väster=180 öster=-180) 45 grader ");
    EXPECT_EQ(lines[4], "Lägsta utetemperatur för drift -5 °C ");
    // Heat from persons and losses are not solar measures, whatever the older numbering of those was.
    EXPECT_THAT(SetStrings(measureOf(15, 1, {"0.9"}), 2)[0].toStdString(),
                testing::StartsWith("Odefinierad index"));
}

}  // namespace

#include "measures/result_rows.h"
#include "project/measures/measure_package.h"

namespace {

TEST(ResultRows, BaseCaseAndSteps) {
    useSwedish();
    TotalAnalysClass package;
    AnalysisState state;
    state.slot(0).EnergiResult(1) = 1000;
    state.slot(0).DriftKostnad(1) = 123456;
    state.slot(0).EnergiResult(17) = 0.4F;
    WriteResult(package, state, 0, 0, 0);
    const ResultRow& base = state.candidateRows.at(0);
    EXPECT_EQ(base[0], "0 - S0");
    EXPECT_EQ(base[1], "Byggnad före åtgärd");
    EXPECT_EQ(base[10], "123456");
    EXPECT_EQ(base[21], "0,400");
    state.slot(4).ValdÅtgärd = 2;
    state.slot(4).kostnad = 40000;
    // Writing a final row empties the candidate rows, so the base row must be checked before this
    // call.
    WriteResultFin(package, state, 0, 2);
    EXPECT_TRUE(state.candidateRows.empty());
    EXPECT_EQ(state.resultRows.at(0)[10], "123");  // thousands of kronor
    WriteResultFin(package, state, 4, 5);
    EXPECT_EQ(state.resultRows.at(1)[0], "4 - S5");
    EXPECT_EQ(state.resultRows.at(1)[1], NamnCmx(package, 2));
    EXPECT_EQ(state.resultRows.at(1)[3], "40");
    // Slot 4 is unchanged since the previous row; only the last argument differs. With 5 the row
    // is labelled as a step, with 3 it gives the reason why the analysis stopped.
    WriteResultFin(package, state, 4, 3);
    EXPECT_EQ(state.resultRows.at(2)[0], "4 - Internränta är mindre än kravet");

    const TotalAnalysClass before = package;
    BytÅtgärd(package, 2, 5);
    EXPECT_EQ(package.Åtgärd(2), before.Åtgärd(5));
    // Swapping the same pair again must restore the whole package, which shows that the swap loses
    // nothing and leaves the other measures alone.
    BytÅtgärd(package, 2, 5);
    EXPECT_EQ(package, before);
}

}  // namespace
