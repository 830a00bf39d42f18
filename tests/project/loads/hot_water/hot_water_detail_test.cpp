/*
 * Checks the hot-water calculation from the bottom up: the number formatters, the table of
 * probable flows and the season shares first, then whole runs of Calc, CalcAndUpdate and PreSet
 * against figures worked out by hand. Most tests start from defaultModel and evenSite, whose level
 * spread of hours turns a share of the year into a count of classes out of 41. The calculations
 * return their results but also write to the model they are given, so where a test uses one model
 * several times, the order of its steps matters.
 */
#include "project/loads/hot_water/hot_water_detail.h"

#include <gmock/gmock.h>

#include "core/number_format.h"
#include "core/texts.h"
#include "project/envelope/building.h"
#include "project/loads/hot_water/hot_water_losses.h"
#include "project/loads/hot_water/hot_water_numbers.h"
#include "project/loads/hot_water/hot_water_preset.h"
#include "support/common/scoped_language.h"

namespace {

// Puts a point in place of the decimal sign in force, so that the expected texts do not depend on
// the language. The text is taken by value because replace changes it in place.
QString plain(QString text) { return text.replace(decimalSign(), '.'); }

/// A site whose classes from -10 to +10 °C hold equally many hours: 8760 / 41 each, split 10 to 14.
HotWaterSite evenSite() {
    HotWaterSite site;
    site.lowClass = -20;
    site.highClass = 20;
    float below = 0;
    for (int c : tempClasses) {
        const bool inside = c >= site.lowClass && c <= site.highClass;
        site.classPercent(c) = inside ? 100.0f / 41 : 0;
        below += site.classPercent(c);
        // Forty-one additions of 100 / 41 in single precision may end slightly above 100, so the
        // running sum is capped. Classes above the highest one in use keep the full sum.
        site.cumulativePercent(c) = std::min(below, 100.0f);
        const float hours = inside ? 8760.0f / 41 : 0;
        site.runHours(DayPart::WholeDay, c) = hours;
        // Day and night must add up to the whole day: 8760 / 41 is about 213.7 hours, of which
        // 89.0 fall by day and 124.6 by night.
        site.runHours(DayPart::Day, c) = hours * 10 / 24;
        site.runHours(DayPart::Night, c) = hours * 14 / 24;
        // Classes without hours get their temperature too, so the table has no gaps outside the
        // range in use.
        site.outdoorTemp(c) = classTemperature(c);
    }
    return site;
}

// The figures that the tests below count on: cold water at (15 + 5) / 2 = 10 °C on average and hot
// water at 60 °C give a rise of 50 K, and a coefficient of 5 W/K gives the tank its standing loss.
HotWater_Class defaultModel() {
    HotWater_Class model;
    model.Consume = 100;
    model.ColdWaterTempSummer = 15;
    model.ColdWaterTempWinter = 5;
    model.HotWatertemp = 60;
    model.PartNightTimeAuto = model.PartSummerTimeAuto = model.PartWeekendTimeAuto = true;
    model.Volume = 500;
    model.UA = 5;
    model.SommerTemp = 14;
    model.WinterTemp = 0;
    return model;
}

const BuildingUse flats{BuildingKind::Dwelling, 20};

}  // namespace

TEST(HotWaterModel, FormattersTakeTheFirstRowThatApplies) {
    const std::vector<std::pair<double, QString>> powers{{0.00005, "0"},    {0.0005, "0.5 W"}, {0.05, "50 W"},
                                                         {0.5, "0.50 kW"},  {5, "5.0 kW"},     {9, "9 kW"},
                                                         {9999, "9999 kW"}, {12000, "12 MW"}};
    // The power goes in as kW and the unit follows its size: 0.0005 reads as 0.5 W and 12000 as 12
    // MW. Below the smallest row the text is a bare 0 without a unit.
    for (const auto& [power, text] : powers) EXPECT_EQ(plain(ShowPower(power)), text) << power;
    EXPECT_EQ(plain(PowerC(0.0005)), "0.0005");
    EXPECT_EQ(plain(PowerC(0.05)), "0.050");
    EXPECT_EQ(plain(PowerC(8.96)), "9.0");
    EXPECT_EQ(plain(WaterFlow(0)), "0 l/m");
    EXPECT_EQ(plain(WaterFlow(12.3)), "12 l/m");
    // The flow goes in as litres per minute: 1000 of them are 60 000 litres an hour, which is 60
    // m³/h.
    EXPECT_EQ(plain(WaterFlow(1000)), "60 m3/h");
    EXPECT_EQ(plain(FlowC(0.5)), "0.50");
    EXPECT_EQ(plain(FormatSignificantDecimals(123, 3)), "123");
    EXPECT_EQ(plain(FormatSignificantDecimals(0.5, 3)), "0.500");
    // Here the decimals end at three, although that leaves only two significant digits of 0.0123.
    EXPECT_EQ(plain(FormatSignificantDecimals(0.0123, 3)), "0.012");
    EXPECT_EQ(plain(FormatSignificantDecimals(1e-11, 2)), "0.00");
    EXPECT_EQ(plain(MyFormat(0.05, -2)), "0.05");
    EXPECT_EQ(plain(MyFormat(12.6, 1)), "13");
    // With 3 as its second argument the result is in tens, and the tie at 25 goes down to 20; 150
    // is in tens already and stays.
    EXPECT_EQ(plain(MyFormat(25, 3)), "20");
    EXPECT_EQ(plain(MyFormat(150, 3)), "150");
}

TEST(HotWaterModel, ProbableFlowFollowsTheTable) {
    // No tapping points give 1e10 and not 0, so a caller has to look at the count before using the
    // result as a flow.
    EXPECT_EQ(Flow(0), 1e10);
    EXPECT_NEAR(Flow(1), 0.202, 1e-6);
    EXPECT_NEAR(Flow(15), 0.355, 1e-6);
    EXPECT_NEAR(Flow(200), 1.375, 1e-6);
    EXPECT_NEAR(Flow(290), 1.75, 1e-6);

    // A count of 0 makes the basis follow from the floor area: 1200 m² give 12 tapping points in
    // an office, one per 100 m², and 20 flats in a dwelling, one per 60 m².
    const TapBasis office = SelTappStällen(1200, {BuildingKind::Office, 0});
    EXPECT_FLOAT_EQ(office.TappingPoints, 12);
    EXPECT_NEAR(office.ProbableFlow, 0.238, 1e-6);
    const TapBasis dwelling = SelTappStällen(1200, {BuildingKind::Dwelling, 0});
    EXPECT_FLOAT_EQ(dwelling.ApartmentCount, 20);
    EXPECT_NEAR(dwelling.ProbableFlow, 0.4, 1e-6);
}

TEST(HotWaterModel, AccumulatorLowersTheDirectPower) {
    EXPECT_NEAR(AccumulatorPower(100, 0, 1), 100 / 1.8225, 0.01);
    EXPECT_NEAR(AccumulatorPower(100, 0, 3), 7.55, 0.01);
    // At 700 the power comes back exactly as it went in, where 100 with the same other arguments
    // fell to 7.55.
    EXPECT_EQ(AccumulatorPower(700, 0, 3), 700);
    EXPECT_EQ(AccumulatorPower(700, 1, 2), 700);
}

TEST(HotWaterModel, TheTapBasisNamesItsCountBeforeItsKind) {
    EXPECT_EQ(SelTappStällen(1200, flats).TappingText, "20st lägenheter");
    EXPECT_EQ(SelTappStällen(1200, {BuildingKind::Office, 0}).TappingText, "12st tappställen");
}

// Sizing a tank from a typed design power leaves the power as typed, whatever the tank's type.
TEST(HotWaterModel, ATypedDesignPowerOutlivesTheSizingOfTheTank) {
    for (int type : {1, 2, 3}) {
        HotWater_Class model = defaultModel();
        model.DetaledInputs = true;
        // With the automatic choice off, 100 is an input. Calc can write to the model, so both the
        // model and the result are checked, and each type gets a fresh model so that nothing
        // carries over.
        model.DimEffektAuto = false;
        model.DimEffekt = 100;
        model.Ackumlatorberäkning = type;
        const HotWaterDetail detail = Calc(model, evenSite(), 1200, flats);
        EXPECT_EQ(model.DimEffekt, 100) << type;
        EXPECT_EQ(detail.DimPowerCalc, 100) << type;
    }
}

TEST(HotWaterModel, SeasonsComeFromTheSiteHours) {
    HotWater_Class model = defaultModel();
    GetSommerPart(model, evenSite());
    // 0 °C is class 0: 21 of the 41 classes lie at or below it; above 14 °C lies nothing.
    EXPECT_NEAR(model.WinterTempAndel, 21.0 / 41, 1e-5);
    EXPECT_NEAR(model.SommerTempAndel, 0, 1e-5);
    // The 20 classes above 0 °C lie between the two limits and are shared equally by the seasons,
    // so winter gets 10 of them on top of its 21: 31 / 41, about 0.756.
    EXPECT_NEAR(model.WinterPart, 21.0 / 41 + 10.0 / 41, 1e-5);

    model.SommerTemp = 60;
    model.WinterTemp = -75;
    GetSommerPart(model, evenSite());
    EXPECT_EQ(model.SommerTemp, 49) << "limits beyond the classes are set to the bound";
    EXPECT_EQ(model.WinterTemp, -49);

    model.SommerTemp = HotWater_Class::notSet;
    GetSommerPart(model, evenSite());
    // Without a summer limit there is nothing to count hours against, and the year is halved.
    EXPECT_EQ(model.SommerPart, 0.5f);
}

TEST(HotWaterModel, TheYearsDemandIsTheSumOfItsDistribution) {
    HotWater_Class model = defaultModel();
    const float area = 1200;
    const HotWaterDetail detail = CalcAndUpdate(model, evenSite(), area, flats);
    // 100 m³ warmed by 60 − (15 + 5) / 2 = 50 K
    EXPECT_NEAR(detail.YearHeat, 100 * 4.181 / 3.6 * 50, 0.5);

    // Power per m² times hours, summed over the classes, both kinds of day and both parts of the
    // day, gives Wh per m². Times the area and divided by 1000 that is kWh, and it must come back
    // to the year's heat.
    double classes = 0;
    for (int c : tempClasses)
        for (int w = 1; w <= 2; ++w)
            for (int d = 1; d <= 2; ++d) classes += detail.AveragePower(w, d, c) * detail.RunTime(w, d, c);
    EXPECT_NEAR(classes * area / 1000, detail.YearHeat, 0.5);

    double shares = 0, energy = 0;
    for (int y = 1; y <= 2; ++y)
        for (int w = 1; w <= 2; ++w)
            for (int d = 1; d <= 2; ++d) {
                // The eight shares of season, kind of day and part of the day are percentages of
                // one whole, while the energies beside them are kWh per m² and need the area to
                // give the year's heat.
                shares += detail.GetDistrubFactorsShow(y, w, d);
                energy += detail.DistrubPower(y, w, d);
            }
    EXPECT_NEAR(shares, 100, 1e-3);
    EXPECT_NEAR(energy * area, detail.YearHeat, 0.5);
    // An even week: working days and weekends draw the same power.
    EXPECT_NEAR(detail.GetPartOfFactors(1, 1, 1), detail.GetPartOfFactors(1, 2, 1), 1e-5);
}

TEST(HotWaterModel, TheStandingLossCountsOverTheYear) {
    HotWater_Class model = defaultModel();
    const HotWaterDetail detail = Calc(model, evenSite(), 1200, flats);
    // 5 W/K times 40 K is 200 W; with water at 60 °C this puts the tank's surroundings at 20 °C.
    EXPECT_FLOAT_EQ(detail.StandingLoss, 5 * 40);
    // 200 W through 8.76 thousand hours are 1752 kWh, which come on top of the heat in the water
    // used.
    EXPECT_NEAR(detail.HotWaterEnergy, detail.YearHeat + 200 * 8.76, 0.5);
}

// Water that leaves as cold as it came takes no heat, so no volume of it stands for a heat: the year's
// 10 000 kWh read as no water, and the mean flow as none.
TEST(HotWaterModel, AHeatWithNoRiseInTemperatureIsNoWater) {
    HotWater_Class model = defaultModel();
    model.ColdWaterTempSummer = model.ColdWaterTempWinter = model.HotWatertemp;
    model.ConsumeSort = ConsumptionUnit::Kwh;
    model.Consume = 10000;
    const HotWaterDetail detail = Calc(model, evenSite(), 1200, flats);
    EXPECT_EQ(detail.TempRise, 0);
    EXPECT_EQ(detail.YearWater, 0);
    EXPECT_TRUE(detail.ShowAverageFlow.startsWith(u"(0m³/år)")) << detail.ShowAverageFlow.toStdString();
}

TEST(HotWaterModel, ItsSwedishWordsStandAsWrittenAndAreSpeltRight) {
    // Has to stand before the first text is fetched and last to the end of the test, because Calc
    // also puts its texts together in the language and with the decimal sign then in force.
    const InLanguage shown(swedishLanguage, ',');
    const std::pair<int, QString> texts[] = {
        {31160, "Varmvattnet ger inget tillskott till värme i byggnadszonen_"},
        {31161, "Varmvattnet ger %1 värme till byggnaden_"},
        {31162, "(%1m³/år) medelflödet över året är %2l/h eller %3"},
        {31167, "Dimensionerande effekt för ackumulatorvärme är %1"},
        {31169, " och %1 timmar vid minflöde_ (%2)"},
        {31180, "Vattentemp[°C]"},
        {31181, "Förluster[W/m²]"},
        {31183, "Förbrukningen [kWh/m2]"},
        {31184, "Utetemp[°C]"},
        {31258, "Extra förluster från ackumulatorn på %1 W/°C"},
    };
    for (const auto& [number, words] : texts) EXPECT_EQ(Strings(number), words) << number;

    // Figures are told with one decimal, not with a literal "_" in place of digits.
    HotWater_Class model = defaultModel();
    const HotWaterDetail detail = Calc(model, evenSite(), 1200, flats);
    // m³ a year divided by 8.76 are litres an hour: 100 m³ give about 11.4 l/h.
    EXPECT_THAT(detail.ShowAverageFlow.toStdString(),
                testing::HasSubstr(formatNumber(detail.YearWater / 8.76f, u"0.0").toStdString() + "l/h"));
    EXPECT_FALSE(detail.ShowAverageFlow.contains(u"_"));
}

TEST(HotWaterModel, AMaximumFlowOfTenHoursSizesTheTank) {
    HotWater_Class model = defaultModel();
    model.DetaledInputs = true;
    model.MaxFlow = 6;
    model.Ackumlatorberäkning = 4;
    model.DurationOfMaxflow = 300;
    const float fiveHours = Calc(model, evenSite(), 1200, flats).DimPowerCalc;
    model.DurationOfMaxflow = 600;  // 36 000 s, more than a 16-bit count of seconds holds
    const float tenHours = Calc(model, evenSite(), 1200, flats).DimPowerCalc;
    EXPECT_TRUE(std::isfinite(tenHours));
    // At 6 litres a minute the draw grows from 1800 to 3600 litres, so the longer one must need
    // more power. A count of seconds that wrapped round could turn this about.
    EXPECT_GT(tenHours, fiveHours);
}

// A tank drawn at no flow, and a tank (or none) with neither use nor losses to make up: each divides by a
// zero on the way to the design power (the refill time, the recovery time, the tank's mixed temperature), and
// each must still give figures that are numbers.
TEST(HotWaterModel, NoFlowOrNoUseStillGivesFiguresThatAreNumbers) {
    struct Case {
        const char* what;
        int type;
        bool autoPower;
        float maxFlow, volume, consume, ua;
    };
    const Case cases[] = {
        {"a tank sized from no maximum flow", 4, true, 0, 500, 100, 5},
        {"a tank with no use and no losses", 0, true, 6, 500, 0, 0},
        {"no tank, no use and no flow", 0, true, 0, 0, 0, 0},
    };
    // Matches inf and nan as whole words in upper or lower case, so a longer word that merely
    // contains these letters does not set it off.
    const QRegularExpression notANumber(R"(\b(inf|nan)\b)", QRegularExpression::CaseInsensitiveOption);
    for (const Case& c : cases) {
        HotWater_Class model = defaultModel();
        model.DetaledInputs = true;
        model.Ackumlatorberäkning = c.type;
        model.DimEffektAuto = c.autoPower;
        model.DimEffekt = 100;
        model.MaxFlow = c.maxFlow;
        model.DurationOfMaxflow = 10;
        model.Volume = c.volume;
        model.UA = c.ua;
        model.Consume = c.consume;
        const HotWaterDetail detail = Calc(model, evenSite(), 1200, flats);
        EXPECT_TRUE(std::isfinite(detail.DimPowerCalc)) << c.what << ": " << detail.DimPowerCalc;
        EXPECT_TRUE(std::isfinite(detail.HeaterMinutes)) << c.what;
        // The volume flow and the design power may be absent, and an absent one counts as 0 here.
        // Only a value that is present can fail the check.
        EXPECT_TRUE(std::isfinite(detail.maxFlow.value_or(0))) << c.what;
        EXPECT_TRUE(std::isfinite(detail.dimPower.value_or(0))) << c.what;
        // The texts are searched as well, since a division on the way to a text need not leave its
        // result in one of the fields above.
        for (const QString& text : {detail.ShowDimPw, detail.ShowAckTime, detail.ShowResult})
            EXPECT_FALSE(text.contains(notANumber)) << c.what << ": " << text.toStdString();
    }
}

TEST(HotWaterModel, AFlowGivesOffWhatItLosesThroughItsCoefficients) {
    // With no flow the outlet is 2·Ta − Ti, but never below the ambient.
    EXPECT_FLOAT_EQ(GetBalans_2(10, 20, 5, 0), 30);
    // 2 · 20 − 50 would be −10, so the outlet is raised to the ambient 20. In the line before, 2 ·
    // 20 − 10 = 30 already lies above it.
    EXPECT_FLOAT_EQ(GetBalans_2(50, 20, 5, 0), 20);
    const float out = GetBalans_2(55, 20, 10, 0.01f);
    // What the water gives up equals what passes out at its mean temperature: the outlet comes to
    // about 47.5 °C, with some 313 W on either side of the equation.
    EXPECT_NEAR(0.01f * 4170 * (55 - out), 10 * ((55 + out) / 2 - 20), 0.01);

    // Both sides start with 7 as given heat, so the zero checked below shows that SetBalans writes
    // the figure even when nothing is lost.
    BalanceSide pipe{.ambient = 20, .UA = 0, .given = 7}, tank{.ambient = 5, .UA = 0, .given = 7};
    float inlet = 55, outlet = 0;
    SetBalans(1, 55, inlet, outlet, pipe, tank, 6);
    EXPECT_EQ(outlet, 55) << "no coefficient passes the inlet through";
    EXPECT_EQ(pipe.given + tank.given, 0);
    pipe.UA = 10;
    SetBalans(1, 55, inlet, outlet, pipe, tank, 6);
    EXPECT_LT(outlet, 55);
    // 6 litres a minute are 0.1 l/s, hence the division by 60. The tank still has no coefficient,
    // so the whole loss must be booked on the pipe.
    EXPECT_NEAR(6.0f / 60 * 4170 * (55 - outlet), pipe.given, 0.01);
    EXPECT_EQ(tank.given, 0);
}

// The accumulator's and the circulation's layers: an energy shared out over the time and put together again,
// and a power, each per m² of floor.
TEST(HotWaterModel, TheLossLayersOfTheTankAndTheLoopArePerSquareMetre) {
    // 2 · 50 / 100 = 1: the two shares in the middle cancel out once the energy is put together
    // again. With both at 0 the next line still gets its full 175 / 100.
    EXPECT_FLOAT_EQ(GetLoss_3(2, 0.3f, 0.6f, 50, 100), 1);
    EXPECT_FLOAT_EQ(GetLoss_3(1, 0, 0, 175, 100), 1.75f);
    EXPECT_FLOAT_EQ(GetLoss_4(40, 200), 0.2f);
}

TEST(HotWaterModel, TheHeaterIsSizedByItsType) {
    HotWater_Class model = defaultModel();
    model.DetaledInputs = true;
    model.MaxFlow = 60;
    model.DimEffektAuto = true;
    model.Ackumlatorberäkning = 0;  // direct: 1 l/s through 50 K
    // 50 K times 4.181 kJ per litre and kelvin at 1 l/s is about 209 kW. The power is an optional
    // value, and reading it like this requires that a direct heater has set it.
    EXPECT_NEAR(*Calc(model, evenSite(), 1200, flats).dimPower, 50 * 4.181, 0.5);

    model.Ackumlatorberäkning = 4;
    model.Volume = 0;
    const HotWaterDetail none = Calc(model, evenSite(), 1200, flats);
    EXPECT_EQ(none.ShowAckTime, Strings(31166));
    // Without a volume the tank falls away, and the heater has to meet the maximum flow by itself.
    EXPECT_NEAR(none.DimPowerCalc, none.MaxFlowPower, 1e-4);
    // Calc clears the coefficient in the model itself, so it is still 0 in the next calculation,
    // although a volume is given again there.
    EXPECT_EQ(model.UA, 0);  // no tank, no tank losses

    model.Ackumlatorberäkning = 5;
    model.Volume = 500;
    model.DurationOfMaxflow = 10;
    model.DimEffekt = 100;
    // 600 l over 10 minutes need 125.4 MJ; at 100 kW that takes 1254 s, in which 1254 l run out.
    const HotWaterDetail sized = Calc(model, evenSite(), 1200, flats);
    const double power = 100, heat = 50 * 600 * 4.181;
    // 125 430 kJ at 100 kW take 1254 s; less the 600 s of the draw this gives 654 litres. The tank
    // is thus sized by the calculation and does not keep the 500 set above.
    EXPECT_NEAR(*sized.volume, std::round(heat / power - 600), 1);
}

TEST(HotWaterModel, PreSetWaitsForTheModelToBeInUse) {
    HotWater_Class model = defaultModel();
    HotWaterRunTables tables;
    // Menu has not been set yet, so PreSet reports that it is not complete.
    EXPECT_FALSE(PreSet(model, tables, 1200).complete);
    EXPECT_FALSE(model.PartSummerTime == 50);

    // A level year: equal cold water all year round.
    model.Menu = 1;
    model.ColdWaterTempSummer = model.ColdWaterTempWinter = 10;
    // Without a tank coefficient there is no standing loss, so the class power below comes from
    // the water used alone.
    model.UA = 0;
    model.DimEffekt = 12;
    const HotWaterSite site = evenSite();
    for (int c : tempClasses)
        for (DayPart part : dayParts) {
            tables.Kv_ClassRunHours(part, c) = site.runHours(part, c);
            tables.Lv_ClassIndoorTemp(part, c) = 20;
        }
    const HotWaterPreset preset = PreSet(model, tables, 1200);
    // The test ends here if the preset is not complete, because the figures below would mean
    // nothing then.
    ASSERT_TRUE(preset.complete);
    // 100 m³ warmed by 50 K, half of it in winter, over the year's 8760 hours
    const float power = 100 * 50 * 4177.43f / 3.6f / 1000 * 50 / 100 / 8.76f / 1200;
    // About 0.276 W/m²: 5802 kWh, halved and divided by 8.76 thousand hours, are 331 W over 1200
    // m². PreSet counts with 4177.43 J/(kg·K) and not the 4181 used for Calc; the difference is
    // some 0.0002, which this tolerance would catch.
    EXPECT_NEAR(preset.Lv_HotWaterClassPower(0, DayPart::Day, 0), power, 1e-5);
    // 12 kW over 1200 m² are 10 W/m².
    EXPECT_FLOAT_EQ(model.q(HotWaterFigure::DayPower), 10);
}
