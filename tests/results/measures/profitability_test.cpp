#include "results/measures/profitability.h"

#include <gmock/gmock.h>

#include "platform/error.h"
#include "results/economy/present_value.h"

namespace {

using Calculation = TotalAnalysCalcylClass;

TEST(Floor, GivesTheWholeNumberBelow) {
    EXPECT_EQ(Calculation::FLOOR(2.5), 2);
    EXPECT_EQ(Calculation::FLOOR(-2.5), -3);
    EXPECT_EQ(Calculation::FLOOR(4), 4);
    EXPECT_THROW(Calculation::FLOOR(40000), Error);
}

struct InvestmentCase {
    float years, lifetime, rate;
    std::int16_t restValue;
    float expected;  ///< of 1000 invested
    const char* why;
};

TEST(PresentValueOfInvestment, ReinvestsAfterEachLifetimeAndDeductsWhatIsLeft) {
    const InvestmentCase cases[]{
        {25, 10, 0, 1, 2500, "two reinvestments, half of the last left over"},
        {25, 10, 0, 0, 3000, "without the residual value"},
        {30, 10, 5, 1, 2227.83F, "1000 + 2 x 1000 / 1.05^10: each discounted over one lifetime"},
        {30, 10, 5, 0, 2227.83F, "a reinvestment used up has no residual value"},
        {5, 10, 5, 1, 608.24F, "1000 - 500 / 1.05^5: half the life left at the end"},
        {5, 10, 5, 0, 1000, "no residual value asked for"},
        {10, 10, 5, 1, 1000, "the period is the lifetime"},
        {0, 10, 5, 1, 0, "no period"},
        {0, -10, 5, 1, 1000, "no period, and no reinvestment"},
        {5, -10, 5, 1, 608.24F, "a negative lifetime keeps the residual value"},
        {30, -10, 5, 1, 1000, "and takes no reinvestments"},
    };
    for (const InvestmentCase& c : cases)
        EXPECT_NEAR(Calculation::NuValueInvest(c.years, 1000, c.lifetime, c.rate, c.restValue, 0), c.expected,
                    0.01)
            << c.why;
    // The real rate is the rate less inflation: 7 % with 2 % inflation is 5 %.
    EXPECT_NEAR(Calculation::NuValueInvest(5, 1000, 10, 7, 1, 2), 608.24, 0.01);
}

TEST(PresentValueOfYearlyAmount, DiscountsOverThePeriod) {
    // 1000 a year at 5 % is worth 7721 over 10 years and 4329 over 5, in whole kronor.
    EXPECT_EQ(std::floor(Calculation::NuValueEnergykost(10, 1000, 5, 0, 0)), 7721);
    EXPECT_EQ(std::floor(Calculation::NuValueEnergykost(5, 1000, 5, 0, 0)), 4329);
    EXPECT_NEAR(Calculation::NuValueEnergykost(10, 100, 5, 0, 0), 772.17, 0.01);
    EXPECT_NEAR(Calculation::NuValueEnergykost(10, 100, 7, 0, 2), 772.17, 0.01) << "the real rate";
    // With a price increase of 2 % each year's amount is raised before it is discounted: 100 (k + k²),
    // k = 1.02 / 1.05.
    EXPECT_NEAR(Calculation::NuValueEnergykost(2, 100, 5, 2, 0), 191.51, 0.01);
    EXPECT_EQ(Calculation::NuValueEnergykost(10, 100, 3, 0, 3), 100) << "no real rate: one year's amount";
    EXPECT_EQ(Calculation::NuValueEnergykost(0, 100, 5, 0, 0), 100);
    EXPECT_THROW(Calculation::NuValueEnergykost(10, 100, 5, 5, 0), Error) << "increase equal to the rate";
}

struct RateCase {
    float investment, saving, years;
    float rate;  ///< by hand: the rate at which saving x (1 - (1 + r)^-n) / r = investment
};

TEST(InternalRate, EqualsThePresentValuesOfInvestmentAndSaving) {
    const RateCase alternatives[]{
        {1000, 200, 10, 15.098F}, {1000, 100, 20, 7.7547F}, {1000, 300, 5, 15.238F}};
    for (const RateCase& c : alternatives) {
        const InternalRate rate =
            Calculation::Itteration_1(c.investment, c.saving, c.years, c.years, 0, 0, 0, 0);
        EXPECT_FALSE(rate.marker);
        EXPECT_NEAR(rate.value, c.rate, 0.02) << c.investment << " " << c.saving << " " << c.years;
    }
    // A reinvestment at 0 % after 10 of 20 years doubles the investment: 200 a year then pays 7.75 %.
    EXPECT_NEAR(Calculation::Itteration_1(1000, 200, 20, 10, 0, 1, 1, 0).value, 7.7547, 0.02);
    // Without reinvestments 500 is invested once, however short its life: 100 a year over 20 years.
    EXPECT_NEAR(Calculation::Itteration_1(500, 100, 20, 10, 0, 1, 0, 0).value, 19.426, 0.02);
}

TEST(InternalRate, SettlesAtTheFirstTrialWhereThePresentValuesMeetToATenThousandth) {
    // The chain of a roof, windows and a heat pump over 30 years, step by step. Halving from 1000 % by hand,
    // the first trial rate whose two present values lie within 0.01 % of the investment's stands, not the
    // solution: the whole chain settles at 9.30786 % (shown 9.308 %) where the solution is 9.30734 %, the
    // windows' step at 8.75664 % for 8.75609 %.
    const RateCase chain[]{
        {60000, 9000, 30, 14.75906F}, {210000, 20000, 30, 8.75664F}, {330000, 33000, 30, 9.30786F}};
    for (const RateCase& c : chain)
        EXPECT_NEAR(Calculation::Itteration_1(c.investment, c.saving, c.years, c.years, 0, 0, 0, 0).value,
                    c.rate, 0.00001)
            << c.investment;
    // Savings worth more than 1e19 at 1000 % take the rate down to 100 % and are tested once more with the
    // same present values: against a negative investment that holds at once, also for one that all but
    // vanishes.
    EXPECT_EQ(Calculation::Itteration_1(-1000, 1e21F, 30, 30, 0, 0, 0, 0).value, 100);
    EXPECT_EQ(Calculation::Itteration_1(-1e-13F, 1e21F, 30, 30, 0, 0, 0, 0).value, 100);
}

TEST(InternalRate, HasMarkersWhereThereIsNone) {
    EXPECT_EQ(Calculation::Itteration_1(1000, 0, 10, 10, 0, 0, 0, 0), (InternalRate{0, true}));
    EXPECT_EQ(Calculation::Itteration_1(1000, 50, 10, 10, 0, 0, 0, 0), (InternalRate{0, true}))
        << "not paid back even without interest";
    EXPECT_EQ(Calculation::Itteration_1(-1000, 100, 10, 10, 0, 0, 0, 0).value, 1000)
        << "a negative investment";
    // Nothing saved for nothing spent: the investment counts as 1e-9, the saving falls short of it at every
    // rate, and the search goes down to no positive rate, in both precisions.
    EXPECT_EQ(Calculation::Itteration_1(0, 0, 10, 10, 0, 0, 0, 0), (InternalRate{0, true}));
    for (const bool inSingles : {false, true})
        EXPECT_EQ(searchInternalRate({.period = 10, .inSingles = inSingles}).kind,
                  InternalRateResult::Kind::NoPositiveRate)
            << inSingles;
}

TEST(FormReaders, ReadTheMeasures) {
    ProfitabilityForm form;
    form.measures.push_back({.MyName = "Tak", .My_Kost = 800, .MyTBesp = 120});
    form.Nro = "2,5";
    EXPECT_EQ(Calculation::cName_(form, 0), "Tak");
    EXPECT_EQ(Calculation::cCost(form, 0), 800);
    EXPECT_EQ(Calculation::cBruk(form, 0), Calculation::cBesp(form, 0));
    EXPECT_EQ(Calculation::cNro(form), 2) << "half to even";
    EXPECT_THROW(Calculation::cCost(form, 1), Error);
    form.Nro = "99999";
    EXPECT_THROW(Calculation::cNro(form), Error);
}

TEST(AnnuityFactor, PaysBackOne) {
    EXPECT_NEAR(annuityFactor(2, 10), 0.11133, 1e-5);
    EXPECT_NEAR(annuityFactor(2, 30), 0.04465, 1e-5);
    EXPECT_EQ(annuityFactor(5, 0), 1e25);
}

}  // namespace
