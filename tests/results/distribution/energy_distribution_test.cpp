/*
 * Checks how a building's heat losses become a table of shares, and how the bars, the pie and the
 * written text follow from that table. building() fills a result set with round losses that add up
 * to 2000 Wh/m², and the tests hand it, or an empty set, to a LossTable together with a choice of
 * options. The expected figures are worked out from those same losses, so a change in building()
 * must be carried into the expectations. Leaving ventilation or drained water out of the choice
 * shrinks the whole against which the other shares are taken.
 */
#include "results/energy_distribution.h"

#include <gmock/gmock.h>

#include "core/number_format.h"
#include "core/texts.h"
#include "support/common/scoped_language.h"

namespace {

using namespace lossRow;
using enum DayPart;

// Day, night and whole day are written as three separate values, so the sum has to be stored along
// with its two halves.
void put(FysikalClass& term, float day, float night) {
    term.Ene(Day) = day;
    term.Ene(Night) = night;
    term.Ene(WholeDay) = day + night;
}

/// Losses of 2000 Wh/m²: transmission 1000 (walls 500, of which east 300; east windows 200; base 100; roof
/// 200), leakage 300, ventilation 500 and drained hot water 200.
ResultatClass building() {
    ResultatClass set;
    const auto element = [&](Element e, float day, float night) {
        put(set.Transmission(HeatFlow::Out, e), day, night);
    };
    using enum Element;
    // The using enum of this block makes WallSouth, WallEast and the like mean the building
    // element here, ahead of the table row of the same name that lossRow brings in.
    element(WallSouth, 40, 60);
    element(WallEast, 100, 200);
    element(WallNorth, 30, 70);
    element(Element::Walls, 170, 330);
    element(WindowEast, 80, 120);
    element(Windows, 80, 120);
    element(Base, 40, 60);
    element(Element::OpaqueRoof, 50, 100);
    element(Element::RoofWindows, 20, 30);
    element(Element::Roof, 70, 130);
    // The sums are entered by hand like the single elements. By day walls 170, windows 80, base 40
    // and roof 70 make 360; by night 330 + 120 + 60 + 130 make 640. Whoever changes an element
    // must also change its group, this total and the shares expected below.
    element(Total, 360, 640);
    put(set.OfriVent(HeatFlow::Out), 100, 200);
    put(set.Vent(HeatFlow::Out), 200, 300);
    put(set[Term::HeatWaterWaist], 80, 120);
    return set;
}

// Expected texts are spelled with a point and converted here, so they match whichever decimal sign
// is in force.
QString decimal(QString text) { return text.replace('.', decimalSign()); }

TEST(EnergyDistribution, RowsAreSharesOfTheWholeLoss) {
    const LossTable table(building(), {});
    // Each share is the row's loss over 2000: the east wall's 300 gives 15 %, the opaque roof's
    // 150 gives 7.5 %. No west wall was entered, and its row still has a value, 0.
    const std::pair<int, double> shares[] = {{Walls, 25},       {WindowsAndDoors, 10}, {Floor, 5},
                                             {Roof, 10},        {Transmission, 50},    {Leakage, 15},
                                             {Ventilation, 25}, {Drain, 10},           {WallEast, 15},
                                             {WallWest, 0},     {WindowEast, 10},      {OpaqueRoof, 7.5}};
    for (auto [row, share] : shares) EXPECT_DOUBLE_EQ(*table.value(row, WholeDay), share) << row;

    double bar = 0;
    // The bar reaches exactly 100 only if no loss is counted twice: 25 + 10 + 5 + 10 for the
    // building's elements, then 15, 25 and 10 for leakage, ventilation and drained water.
    // Transmission's 50 is the sum of the first four and must stay out.
    for (LossPart part : barParts({})) bar += table.barValue(rowOfPart(part, false), WholeDay);
    EXPECT_DOUBLE_EQ(bar, 100);
    const std::array<double, 4> pie = table.pie();
    EXPECT_DOUBLE_EQ(pie[0] + pie[1] + pie[2] + pie[3], 100);
    // Leakage takes 15 %, so half its slice is 7.5 %; at 3.6° for each percent the start lies 27°
    // before -180°, at -207°.
    EXPECT_DOUBLE_EQ(table.pieStart(), -180 - 3.6 * 7.5);
}

// In Wh/m² the pie has the same slices as in percent, but begins back from the bottom by half the leakage's
// 300 Wh/m² taken as a share: 540°, a whole turn and a half.
TEST(EnergyDistribution, ThePieInWattHoursTurnsByTheLeakagesWattHours) {
    const LossTable percent(building(), {}), energies(building(), {.energies = true});
    EXPECT_EQ(energies.pie(), percent.pie());
    EXPECT_DOUBLE_EQ(percent.pieStart(), -180 - 3.6 * 7.5);
    EXPECT_DOUBLE_EQ(energies.pieStart(), -180 - 3.6 * 150);
}

TEST(EnergyDistribution, DayAndNightAddUpToTheWholeDay) {
    for (bool energies : {false, true}) {
        const LossTable table(building(), {.detailed = true, .dayAndNight = true, .energies = energies});
        // Going through every row number also covers the group sums. The three shares are divided
        // separately and may differ in their last bits, hence the tolerance.
        for (int row = 0; row < lossRowCount; ++row)
            EXPECT_NEAR(*table.value(row, Day) + *table.value(row, Night), *table.value(row, WholeDay), 1e-9)
                << row << (energies ? " in Wh/m²" : " in %");
    }
    EXPECT_DOUBLE_EQ(*LossTable(building(), {.dayAndNight = true}).value(WallEast, Day), 5);  // 100 of 2000
}

TEST(EnergyDistribution, WithoutVentilationTheRestMakesTheWhole) {
    const LossTable table(building(), {.ventilation = false, .detailed = true});
    // With the 500 of ventilation gone the whole is 1500, and the walls rise from 25 % to 33.3 %.
    EXPECT_DOUBLE_EQ(*table.value(WallsTotal, WholeDay), 100.0 * 500 / 1500);
    EXPECT_FALSE(barParts(table.choice()).contains(LossPart::Ventilation));
    // The order of the parts matters as well as their number: drained water comes first and the
    // walls last.
    EXPECT_EQ(barParts(table.choice()).front(), LossPart::Drain);
    EXPECT_EQ(barParts(table.choice()).back(), LossPart::Walls);
    const std::array<double, 4> pie = table.pie();
    // The pie keeps its four places whatever is chosen. A loss left out gives 0 in its own place,
    // [1] for ventilation and [3] for drained water, so the others do not move up.
    EXPECT_EQ(pie[1], 0);
    EXPECT_DOUBLE_EQ(pie[0] + pie[2] + pie[3], 100);
}

TEST(EnergyDistribution, WithoutTheDrainedWaterTheRestMakesTheWholeAndItKeepsItsRow) {
    // Without the 200 Wh/m² of drained hot water the whole is 1800.
    const LossTable table(building(), {.drain = false});
    EXPECT_DOUBLE_EQ(*table.value(Transmission, WholeDay), 100.0 * 1000 / 1800);
    // The 200 is set against a whole that does not include it, which gives 11.1 %. This row
    // therefore comes on top of the 100 % and must not be added to the others.
    EXPECT_DOUBLE_EQ(*table.value(Drain, WholeDay), 100.0 * 200 / 1800) << "its own row still shows it";
    EXPECT_FALSE(barParts(table.choice()).contains(LossPart::Drain));
    double bar = 0;
    for (LossPart part : barParts(table.choice())) bar += table.barValue(rowOfPart(part, false), WholeDay);
    EXPECT_DOUBLE_EQ(bar, 100);
    const std::array<double, 4> pie = table.pie();
    EXPECT_EQ(pie[3], 0);
    EXPECT_DOUBLE_EQ(pie[0] + pie[1] + pie[2], 100);
}

TEST(EnergyDistribution, WithoutLossesThereAreNoShares) {
    const LossTable shares(ResultatClass{}, {.detailed = true});
    // With a whole of 0 there is nothing to divide by, and the text then depends on the row: one
    // that is a piece of the bars reads "0", another reads "*".
    EXPECT_EQ(shares.text(WallsTotal, WholeDay), "0");          // a piece of the bars
    EXPECT_EQ(shares.text(DetailTransmission, WholeDay), "*");  // no piece
    EXPECT_EQ(shares.text(WallEast, WholeDay), "*");
    EXPECT_EQ(shares.barValue(WallsTotal, WholeDay), 0);
    // The slices must come out as plain zeros; a 0 / 0 would give NaN, which equals nothing and
    // would fail here.
    EXPECT_EQ(shares.pie(), (std::array<double, 4>{}));
    const LossTable energies(ResultatClass{}, {.energies = true});
    for (int row : {Walls, Transmission, WallEast}) EXPECT_EQ(energies.text(row, WholeDay), "00 *");
}

TEST(EnergyDistribution, SharesAreWrittenByTheirSize) {
    // The number of decimals grows as the share shrinks, and the two styles change at different
    // sizes: 5 % on the sheet still has a decimal while 45.6 % has none. Negative shares are
    // written like the smallest ones, so -3 gets two decimals in both styles, and an exact 0 loses
    // its percent sign.
    const std::tuple<double, ShareStyle, const char*> cases[] = {
        {10, ShareStyle::Window, "10.0%"},  {0.5, ShareStyle::Window, "0.5%"},
        {0.1, ShareStyle::Window, "0.10%"}, {-3, ShareStyle::Window, "-3.00%"},
        {0, ShareStyle::Window, "0"},       {45.6, ShareStyle::Sheet, "46%"},
        {5, ShareStyle::Sheet, "5.0%"},     {0.05, ShareStyle::Sheet, "0.05%"},
        {-3, ShareStyle::Sheet, "-3.00%"},  {0, ShareStyle::Sheet, "0"}};
    for (auto [value, style, text] : cases) EXPECT_EQ(ResV(value, false, style), decimal(text)) << value;
    // Energies are rounded to whole numbers and filled up to at least two digits, which is why 7
    // reads "07" and a zero loss above reads "00".
    EXPECT_EQ(ResV(1234.4, true), "1234 *");
    EXPECT_EQ(ResV(7, true), "07 *");
}

TEST(EnergyDistribution, TextFollowsTheTable) {
    const QString summary = distributionText(LossTable(building(), {}));
    const QStringList lines = summary.split("\r\n");
    // An ASSERT, since the lines are indexed below and a shorter list must end the test first.
    ASSERT_EQ(lines.size(), 11);  // seven rows, three empty lines, and nothing after the last end
    EXPECT_EQ(lines[0], lossRowName(Walls) + "\t25" + decimalSign() + "0%\t[%]");
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[9], lossRowName(Ventilation) + "\t25" + decimalSign() + "0%\t[%]");

    const QString detailed = distributionText(LossTable(building(), {.detailed = true, .dayAndNight = true}));
    EXPECT_TRUE(detailed.startsWith("\t" + Strings(481) + "\t" + Strings(480) + "\t" + Strings(479) + "\r\n" +
                                    groupHead(0) + "\r\n"));
    // Within a group: south, west, east, north; the east wall has 5 % by day, 10 % by night.
    const QString walls = "\r\n" + lossRowName(WallSouth) + "\t2" + decimalSign() + "0%\t3" + decimalSign() +
                          "0%\t5" + decimalSign() + "0%\t[%]\r\n" + lossRowName(WallWest) +
                          "\t0\t0\t0\t[%]\r\n" + lossRowName(WallEast) + "\t5" + decimalSign() + "0%\t10" +
                          decimalSign() + "0%\t15" + decimalSign() + "0%\t[%]\r\n";
    EXPECT_TRUE(detailed.contains(walls)) << detailed.toStdString();
    // Drained water has no row in the text, yet it still counts in the whole: ventilation's 25 %
    // below is 500 of 2000, not of 1800.
    EXPECT_FALSE(detailed.contains(lossRowName(Drain)));
    EXPECT_TRUE(detailed.endsWith(lossRowName(DetailVentilation) + "\t10" + decimalSign() + "0%\t15" +
                                  decimalSign() + "0%\t25" + decimalSign() + "0%\t[%]\r\n"));
}

}  // namespace

TEST(EnergyDistribution, TheDrainLossesAreNamedAlikeInEveryLanguage) {
    // Held in a named variable so that it lives until the test ends; a temporary would be gone
    // before the names are read.
    const InEnglish english;
    EXPECT_EQ(lossRowName(Drain), "Avloppsförluster");
    EXPECT_EQ(lossRowName(DetailDrain), "Avloppsförluster");
    EXPECT_EQ(lossRowName(Ventilation), Strings(7309));  // a numbered text stays the language's
}
