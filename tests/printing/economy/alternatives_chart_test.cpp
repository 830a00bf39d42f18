/*
 * Runs Calc on small models and checks the bar chart made from the results: its series, fills,
 * values and category names. ShowGraph picks the costs to stack and NrCol the number of
 * categories. Both are read from the model when the chart is made, so one set of results serves
 * several charts.
 */
#include "printing/economy/alternatives_chart.h"

#include <gmock/gmock.h>

#include "core/texts.h"

namespace {

struct ChartCase {
    AlternativesChart kind;
    int series;
    QColor second;  ///< the fill of the second series
    // The values of the last series, one for each alternative.
    QList<double> investments;
};

TEST(AlternativesChart, StacksTheChosenCostsWithTheInvestmentOnTop) {
    MultiCalkyl model;
    model.NrCol = 2;
    // Alternatives count from 0, so this is the second; the first keeps its default of 1, hence
    // {1, 500} below.
    model.alternatives(1).InvestCost = 500;
    const AlternativeResults results = Calc(model);
    const ChartCase cases[]{{AlternativesChart::TotalPresentValues, 2, {255, 255, 192}, {1, 500}},
                            {AlternativesChart::RunningPresentValues, 5, {128, 255, 128}, {1, 500}},
                            {AlternativesChart::YearlyRunningCosts, 5, {128, 255, 128}, {1, 500}},
                            {AlternativesChart::None, 5, {128, 255, 128}, {0, 0}}};  // bars without values
    for (const ChartCase& c : cases) {
        model.ShowGraph = static_cast<std::int16_t>(c.kind);
        const Chart chart = alternativesChart(model, results, "Investering");
        // A wrong count stops the test here, since bars[1] needs at least two series.
        ASSERT_EQ(chart.bars.size(), c.series);
        EXPECT_EQ(chart.bars[1].fill.colour, c.second);
        EXPECT_EQ(chart.bars.last().name, "Investering");
        EXPECT_EQ(chart.bars.last().values, c.investments);
        EXPECT_EQ(chart.categories.size(), 2);
        EXPECT_TRUE(chart.x.title.isEmpty() && chart.y.title.isEmpty()) << "the grid names no axis";
    }
    model.ShowGraph = 1;
    // 1 MWh of heat at 1 kr/kWh over five years at 5 %: 4329, and 1 invested
    EXPECT_EQ(alternativesChart(model, results, "").bars[0].values[0], 4329);
    // The same heat undiscounted, 1000 kWh at 1 kr; five years at 5 % multiply it by about 4.3295,
    // which gives the 4329 above.
    model.ShowGraph = 3;
    EXPECT_EQ(alternativesChart(model, results, "").bars[0].values[0], 1000) << "the heat a year";
}

TEST(AlternativesChart, ABarIsNamedByItsDescriptionOrAlone) {
    MultiCalkyl model;
    model.NrCol = 1;
    model.ShowGraph = 2;
    model.alternatives(0).Descript = "Simulering";
    const AlternativeResults results = Calc(model);
    // "Simulering" is not shown as it stands but replaced by a text from the string table, whereas
    // "2020" is kept behind a blank.
    EXPECT_EQ(alternativesChart(model, results, "").categories, QStringList{Strings(3661)});
    model.alternatives(0).Descript = "2020";
    EXPECT_EQ(alternativesChart(model, results, "").categories, QStringList{" 2020"});
    model.NrCol = 2;
    model.alternatives(1).Descript = "Värmepump";
    EXPECT_EQ(alternativesChart(model, results, "").categories, (QStringList{" 2020", "Värmepump"}));
    // A count of none draws no bar, and one beyond the five alternatives draws the five.
    model.NrCol = 0;
    EXPECT_EQ(alternativesChart(model, results, "").categories, QStringList());
    EXPECT_EQ(alternativesChart(model, results, "").bars[0].values, QList<double>());
    // The results still come from the run with one alternative; only the model's count has
    // changed.
    model.NrCol = 9;
    EXPECT_EQ(alternativesChart(model, results, "").categories.size(), 5);
}

TEST(AlternativesChart, ColoursArePackedRedGreenBlue) {
    // Red is the lowest byte: 255 + 32768 + 4194304 = 4227327 comes apart as 255, 128 and 64.
    EXPECT_EQ(Colorit(255 + 256 * 128 + 65536 * 64), QColor(255, 128, 64));
    EXPECT_EQ(Colorit(0), QColor(0, 0, 0));
}

}  // namespace
