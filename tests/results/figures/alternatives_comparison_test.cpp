/*
 * Checks the comparison of several building alternatives by yearly cost, present value and payback
 * time. A test fills a MultiCalkyl and passes it to Calc, which returns the results and also
 * writes into the model: the energy costs it works out, and alternative A's values wherever a
 * same-value option is on. A model that has been through Calc is therefore no longer the one that
 * was filled in, which matters where a test changes it and calculates again.
 */
#include "results/economy/alternatives_comparison.h"

#include <gmock/gmock.h>

namespace {

/// Is the heat pump worth it over 20 years? A keeps district heating, B takes a heat pump, C a pellet
/// boiler; 5 % interest, no real price change.
MultiCalkyl heatPumpQuestion() {
    MultiCalkyl model;
    model.NrCol = 3;
    Alternative& a = model.alternatives(0);
    a = {.Descript = "Fjärrvärme",
         .InvestCost = 0,
         .Kalkylränta = 5,
         .Kalkylperiod = 20,
         .energivh = 100,
         .EnergyCostH = 0.8f,
         .energivE = 20,
         .EnergyCostE = 1.5f};
    // Neither rate nor period is given for B and C; Calc takes them over from A. The prices do
    // differ, so the option that would make them equal is switched off below.
    model.alternatives(1) = {
        .Descript = "Värmepump", .InvestCost = 300'000, .energivh = 0, .energivE = 50, .kostnadt = 5000};
    model.alternatives(2) = {
        .Descript = "Pellets", .InvestCost = 150'000, .energivh = 110, .energivE = 22, .kostnadt = 8000};
    model.EqualEnergyprice = 0;
    model.alternatives(2).EnergyCostH = 0.6f;
    model.alternatives(1).EnergyCostE = model.alternatives(2).EnergyCostE = 1.5f;
    return model;
}

TEST(AlternativesComparison, TheHeatPumpPaysBackInTenYears) {
    MultiCalkyl model = heatPumpQuestion();
    const AlternativeResults r = Calc(model);
    // The factor (1 - a^-20) / (a - 1) with a = 1.05 in single precision, 12.46222, floored row by row.
    EXPECT_EQ(model.alternatives(1).Kalkylperiod, 20) << "the same period as A";
    // 100 MWh at 0.8 kr/kWh is 80 000 kr; the step from MWh to kWh brings the factor 1000.
    EXPECT_EQ(model.alternatives(0).kostnadh, 80'000);
    EXPECT_EQ(r(0).summakostnad, 110'000);
    // 80 000 and 30 000 times 12.46222 are floored separately before they are added. Flooring the
    // sum instead could give a krona more.
    EXPECT_EQ(r(0).NuvärdeTotalt, 996'977 + 373'866);
    EXPECT_EQ(r(1).summakostnad, 75'000 + 5000);
    EXPECT_EQ(r(1).NuvärdeTotalt, 934'666 + 62'311 + 300'000);
    EXPECT_EQ(r(2).NuvärdeTotalt, 822'506 + 411'253 + 99'697 + 150'000);

    EXPECT_EQ(r(1).RefkostnadDrift, -30'000);
    EXPECT_EQ(r(1).RefkostnadInvest, 300'000);
    // Payback is the difference in investment over the difference in yearly cost with its sign
    // turned: -300 000 / -30 000 = 10.
    EXPECT_EQ(r(1).PayOff, 10) << "300 000 more to build, 30 000 less a year to run";
    EXPECT_EQ(r(1).Refkostnad, 1'296'977 - 1'370'843) << "over 20 years the heat pump gains 73 866";
    // The pellet boiler costs 107 000 a year, only 3000 less than A, so its extra 150 000 takes 50
    // years.
    EXPECT_EQ(r(2).PayOff, 50);
    EXPECT_EQ(r(2).Refkostnad, 1'483'456 - 1'370'843);
    EXPECT_EQ(r(0).PayOff, 0);
    EXPECT_EQ(r(0).Refkostnad, 0);

    model.Reference = 1;
    const AlternativeResults againstB = Calc(model);
    EXPECT_EQ(againstB(1).NuvärdeTotalt, r(1).NuvärdeTotalt) << "the reference moves only the differences";
    EXPECT_EQ(againstB(0).PayOff, 10);
    // Seen from B, C is 150 000 cheaper to build and 27 000 dearer a year, so the result, about
    // 5.6 years, is when the cheaper building has been used up.
    EXPECT_EQ(againstB(2).PayOff, -150'000 / -27'000.f);
}

TEST(AlternativesComparison, HeatIsPricedByTheChosenSourceAndTypedCostsStay) {
    MultiCalkyl model;
    model.EqualEnergyprice = 0;
    // Four ways to a heat cost: with -1 the quantity itself passes as the cost, a positive
    // EnergyCostHPrim multiplies it without the factor 1000, EnergyCostH multiplies it with that
    // factor, and typedCost in the quantity leaves the entered cost alone.
    model.alternatives(0) = {.energivh = 12345, .EnergyCostHPrim = -1};
    model.alternatives(1) = {.energivh = 100, .EnergyCostHPrim = 0.9f};
    model.alternatives(2) = {.energivh = 100, .EnergyCostH = 0.9f};
    model.alternatives(3) = {.energivh = typedCost, .kostnadh = 777, .energivE = typedCost, .kostnadE = 5};
    Calc(model);
    EXPECT_EQ(model.alternatives(0).kostnadh, 12345);
    EXPECT_FLOAT_EQ(model.alternatives(1).kostnadh, 90);
    EXPECT_FLOAT_EQ(model.alternatives(2).kostnadh, 90'000);
    EXPECT_EQ(model.alternatives(3).kostnadh, 777);
    EXPECT_EQ(model.alternatives(3).kostnadE, 5);
}

TEST(AlternativesComparison, TheSameValueOptionsCopyAlternativeA) {
    MultiCalkyl model;
    model.alternatives(0).Kalkylränta = 7;
    model.alternatives(2).Kalkylränta = 3;
    model.alternatives(2).EnergiprisökningE = 2;
    model.alternatives(3).EnergyCostC = 4;
    Calc(model);
    // A's untouched values win as well: the 2 and the 4 entered above give way to A's 0 and 1.
    for (int i = 1; i < alternativeCount; ++i) {
        EXPECT_EQ(model.alternatives(i).Kalkylränta, 7);
        EXPECT_EQ(model.alternatives(i).EnergiprisökningE, 0);
        EXPECT_EQ(model.alternatives(i).EnergyCostC, 1);
    }
    model.EqualRänta = 0;
    // The 3 has to be entered again, as the first Calc replaced it with A's 7.
    model.alternatives(2).Kalkylränta = 3;
    Calc(model);
    EXPECT_EQ(model.alternatives(2).Kalkylränta, 3);

    // A yearly difference of a thousandth is no difference.
    MultiCalkyl tiny;
    tiny.alternatives(0).energivh = tiny.alternatives(1).energivh = 0;
    tiny.alternatives(1).kostnadt = 0.001f;
    tiny.alternatives(1).InvestCost = 2;
    EXPECT_EQ(Calc(tiny)(1).PayOff, 0);
    tiny.alternatives(1).kostnadt = 0.0011f;
    // Just above the limit the division is made. The negative result marks an alternative that
    // costs more both to build and to run.
    EXPECT_FLOAT_EQ(Calc(tiny)(1).PayOff, -1 / 0.0011f);
}

}  // namespace
