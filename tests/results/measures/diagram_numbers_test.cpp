/*
 * Checks how the comparison diagrams turn raw figures into short texts, scale levels and axis
 * ranges, and how a list of measures becomes the view that is drawn. The list tests build their
 * input with seriesOf and pass it to Autos_Click together with a MeasureListState. They then check
 * the returned view and also what the call left behind in the state and the series. The decimal
 * sign is a shared setting, so the tests depend on which one is in force when they run.
 */
#include "results/measures/comparison_diagram_numbers.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "core/number_format.h"

namespace {

class DiagramNumbers : public testing::Test {
protected:
    void SetUp() override { setDecimalSign('.'); }
    // The comma must be back afterwards, because DiagramNumbersInSwedish has no fixture of its own
    // and expects "0,500".
    void TearDown() override { setDecimalSign(','); }
};

TEST_F(DiagramNumbers, ShortFigures) {
    // Three significant digits are kept, with exponents in multiples of three: 2500000 gives
    // 2.50E+6 and 25000000 gives 25.0E+6. Below 1 the decimals grow three at a time instead.
    const std::pair<double, const char*> cases[]{
        {0, "0"},
        {0.5, "0.500"},
        {-0.5, "-0.500"},
        {12.345, "12.3"},
        {123456, "123E+3"},
        {2500000, "2.50E+6"},
        {25000000, "25.0E+6"},
        {2.5e12, "2.50E+12"},
        {0.00005, "0.000050000"},  // nine decimals
        {0.0005, "0.000500"},      // six
        {2.5e9, "2.50E+9"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(NStr(value), text) << value;
}

TEST(DiagramNumbersInSwedish, HaveTheUsersDecimalSign) {
    EXPECT_EQ(NStr(0.5), "0,500");
    EXPECT_EQ(NStr(2500000), "2,50E+6");
}

TEST_F(DiagramNumbers, RateLevelsAndUnits) {
    // The second argument sets how coarse the levels are: after 30 comes 40 with 0.001 but 50 with
    // 0.002.
    EXPECT_EQ(NextNiceScaleValue(6, 0.001F), 8);
    EXPECT_EQ(NextNiceScaleValue(30, 0.001F), 40);
    EXPECT_EQ(NextNiceScaleValue(2, 0.002F), 5);
    EXPECT_EQ(NextNiceScaleValue(20, 0.002F), 30);
    EXPECT_EQ(NextNiceScaleValue(30, 0.002F), 50);
    std::vector<int> levels{0};
    while (levels.back() < 90) levels.push_back(NextNiceScaleValue(levels.back(), 0.01F));
    EXPECT_THAT(levels, testing::ElementsAre(0, 1, 2, 5, 10, 15, 20, 30, 50, 70, 90));
    // Levels are 16-bit: the last one below the bound is given, one beyond it is an overflow.
    EXPECT_EQ(NextNiceScaleValue(32740, 0.01F), 32760);
    // The largest 16-bit value is 32767: 32740 + 20 still fits, but 20 more than 32750 would be
    // 32770.
    EXPECT_THROW(NextNiceScaleValue(32750, 0.01F), std::overflow_error);
    EXPECT_THROW(NextNiceScaleValue(32760, 0.001F), std::overflow_error);

    // Unit 0 counts in thousands and unit 1 in millions; an index without a unit returns
    // unknownUnit instead of throwing.
    EXPECT_EQ(fromShownUnit(0, 2.5F), 2500);
    EXPECT_EQ(toShownUnit(1, 3000000), 3);
    EXPECT_EQ(fromShownUnit(5, 1), unknownUnit);
    EXPECT_EQ(toShownUnit(5, 1), unknownUnit);
}

TEST_F(DiagramNumbers, AxisScales) {
    // The step is a power of ten and the extent the next multiple strictly above the sum, so 3700
    // and 3000 both end at 4000. Zero and negative sums get the fixed axis 1 by 0.1.
    const std::pair<double, AxisExtent> cases[]{
        {3700, {4000, 1000}}, {3000, {4000, 1000}}, {0.042, {0.05F, 0.01F}}, {0, {1, 0.1F}},
        {-5, {1, 0.1F}},      {100, {200, 100}},    {1000, {1100, 100}},  // ln 1000 / ln 10 falls just below
                                                                          // 3
    };
    for (const auto& [sum, scale] : cases) {
        EXPECT_FLOAT_EQ(axisExtent(sum).extent, scale.extent) << sum;
        EXPECT_FLOAT_EQ(axisExtent(sum).step, scale.step) << sum;
    }
}

MeasureListSeries seriesOf(std::vector<float> lifetimes) {
    MeasureListSeries series;
    // Counted before the move below, after which lifetimes can no longer be relied on for its
    // size.
    const std::size_t n = lifetimes.size();
    series.MyBruk = std::move(lifetimes);
    series.MyKost.assign(n, 2);  // thousands
    series.MyTBesp.assign(n, 500);
    series.MyProc.assign(n, 100);
    // Needs at least one lifetime, since an empty list has no first element to write.
    series.MyProc[0] = 99.5F;
    series.MyVBesp.assign(n, 300);
    series.nameTops = {0, 300, 600, 900, 1200, 1500};
    return series;
}

TEST_F(DiagramNumbers, LifetimeClassesOfTheList) {
    struct Case {
        std::vector<float> lifetimes;
        int classes;
        std::vector<int> classOf;
        std::array<float, 3> captions;
    };
    // Classes count from 1 and a repeated lifetime reuses its class. With four lifetimes, 40 joins
    // 30 in class 3 and replaces its caption; unused captions stay 0.
    const Case cases[]{
        {{20, 20, 40}, 2, {1, 1, 2}, {20, 40, 0}},
        {{10, 20, 30, 40}, 3, {1, 2, 3, 3}, {10, 20, 40}},  // a fourth lifetime takes the third's place
        {{25, 25}, 1, {1, 1}, {25, 0, 0}},
    };
    for (const Case& c : cases) {
        MeasureListState state;
        MeasureListSeries series = seriesOf(c.lifetimes);
        const MeasureListView view = Autos_Click(state, static_cast<double>(c.lifetimes.size()), series, {});
        EXPECT_EQ(view.lifetimeClassCount, c.classes);
        EXPECT_EQ(view.UseLiftimeColor, c.classes > 1 ? 1 : 0);
        EXPECT_EQ(view.lifetimeLabels, c.classes > 1);
        EXPECT_EQ(view.thirdLifetimeLabel, c.classes > 2);
        EXPECT_EQ(view.lifetimeCaptions, c.captions);
        EXPECT_TRUE(view.countCaption.endsWith(" = " + QString::number(c.classes)));
        // The caption is set even when no second class exists: {25, 25} gives "Kurva för 0 år".
        EXPECT_EQ(view.curveCaptions[1], "Kurva för " + QString::number(c.captions[1]) + " år");
        for (std::size_t k = 0; k < c.classOf.size(); ++k) EXPECT_EQ(state.LifetimeClassOf[k], c.classOf[k]);
    }
    // A later new lifetime of 0 becomes 1; the first keeps its 0.
    MeasureListState state;
    MeasureListSeries series = seriesOf({0, 0, 20});
    // The replacement is written into MyBruk itself, so the series is checked after the call. Here
    // the second 0 is not new, as it matches the first.
    Autos_Click(state, 3, series, {});
    EXPECT_THAT(series.MyBruk, testing::ElementsAre(0, 0, 20));
    series = seriesOf({20, 0});
    Autos_Click(state, 2, series, {});
    EXPECT_THAT(series.MyBruk, testing::ElementsAre(20, 1));
}

TEST_F(DiagramNumbers, RowsTotalsAndAxesOfTheList) {
    MeasureListState state;
    MeasureListSeries series = seriesOf({20, 20, 40, 40});
    const MeasureListView view = Autos_Click(state, 4, series, {});
    // Mean lifetime weighted by investment: all alike, (20 + 20 + 40 + 40) / 4.
    EXPECT_EQ(view.meanLifetime, "30");
    // A mean that does not come out even shows a float's seven digits: 50 / 3 years.
    MeasureListState uneven;
    MeasureListSeries thirds = seriesOf({10, 20, 20});
    const std::optional<QString> mean = Autos_Click(uneven, 3, thirds, {}).meanLifetime;
    EXPECT_EQ(mean.value_or("").replace(',', '.'), "16.66667");
    EXPECT_EQ(view.savingAxis, (AxisExtent{3000, 1000}));      // 4 × 500
    EXPECT_EQ(view.investmentAxis, (AxisExtent{9000, 1000}));  // 4 × 2000
    EXPECT_EQ(view.rows[0].LV, "99.50");
    EXPECT_EQ(view.rows[1].LV, "100");
    EXPECT_EQ(view.rows[0].besp, "0.50");
    EXPECT_EQ(view.totalsTop, 1300);  // below the name of row 4
    EXPECT_EQ(view.totals[1], "8.00");
    // Sums over the four rows: 4 × 2 gives the 8.00 above, and 4 × 300 gives 1200.
    EXPECT_EQ(view.totals[2], "1200");
    EXPECT_EQ(view.totals[8], "-");
    EXPECT_FALSE(view.totals[9]);

    series = seriesOf(std::vector<float>(12, 20));
    // Twelve rows are more than the six name tops that seriesOf supplies, so this position cannot
    // come from a top stored for row 12.
    EXPECT_EQ(Autos_Click(state, 12, series, {}).totalsTop, 3360);

    // A count below 1 is told once, until a valid count clears it.
    EXPECT_TRUE(Autos_Click(state, 0, series, {}).showCountError);
    // What has been told is remembered in state, so these calls must share it and keep their
    // order.
    EXPECT_FALSE(Autos_Click(state, 0, series, {}).showCountError);
    Autos_Click(state, 1, series, {});
    EXPECT_TRUE(Autos_Click(state, -1, series, {}).showCountError);
}

}  // namespace
