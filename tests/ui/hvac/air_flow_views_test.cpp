/*
 * Feeds prepared runs to the air-flow profile and to the table of mean flows. The profile cases
 * copy a calculated run, overwrite the temperature classes or flows that the chart is built from,
 * and compare its axes and line pieces. The table is shown from a run filled in by hand, and two
 * gallery entries register the windows.
 */
#include "ui/hvac/air_flow_views.h"

#include <algorithm>
#include "results/run.h"
#include "support/common/scoped_language.h"
#include "support/gui/gallery.h"
#include "support/gui/steps.h"
#include "support/gui/user.h"

using enum DayPart;

TEST(AirFlowViews, TheFlowAxisEndsOnTheRoundValueAboveTheLargestFlow) {
    struct Case {
        double largest, top, step;
    };
    // The top is 1 or 5 times a power of ten, and a flow already on such a value keeps it, as 1.0
    // does. The step is the power of ten below the top: 2.3 gives 5 in steps of 1, and 75 gives
    // 100 in steps of 10. The smallest case, 0.005, stands apart with a step larger than its top.
    for (const Case& expected : {Case{0.35, 0.5, 0.1}, Case{2.3, 5, 1}, Case{1.0, 1, 0.1},
                                 Case{0.011, 0.05, 0.01}, Case{75, 100, 10}, Case{0.005, 0.005, 1}}) {
        const FlowAxis axis = flowAxisFor(expected.largest);
        EXPECT_EQ(axis.top, expected.top) << expected.largest;
        EXPECT_EQ(axis.step, expected.step) << expected.largest;
    }
}

TEST(AirFlowViews, TheProfileSpansTheWhole5DegreeMarksAroundTheSite) {
    TestWorkspace workspace;
    ::Run run = *workspace.run();
    // Classes are half a degree apart, so the next 5-degree marks outside -21 and 31 °C are -25
    // and 35.
    run.statistics.Kl_LowClass(WholeDay) = -42;  // -21 °C
    run.statistics.Kl_HighClass(WholeDay) = 62;  // +31 °C
    const Chart chart = airFlowProfile(&run);
    ASSERT_TRUE(chart.x.scale);
    EXPECT_EQ(chart.x.scale->min, -25);
    EXPECT_EQ(chart.x.scale->max, 35);
    // One piece for each class above the lowest, in each curve; the first piece names its curve.
    const qsizetype named =
        std::ranges::count_if(chart.lines, [](const LineSeries& l) { return !l.name.isEmpty(); });
    EXPECT_EQ(named, run.Pl_DayTypeSplit ? 4 : 2);
    EXPECT_EQ(chart.lines.size(), named * (62 - -42));

    for (DayTypeTables& day : run.dayTypeTables) day.system.Lv_ClassAirFlow = {};
    EXPECT_TRUE(airFlowProfile(&run).lines.empty());
}

// Each class's piece rises from half a degree below its mean temperature, at the flow of the class below;
// a flow of 0.8 l/s·m² tops the axis at 1. The texts stay Swedish.
TEST(AirFlowViews, TheProfileDrawsAPieceForEachClassUnderTheRoundTop) {
    const InEnglish english;
    TestWorkspace workspace;
    ::Run run = *workspace.run();
    for (DayTypeTables& day : run.dayTypeTables)
        for (DayPart part : dayParts)
            for (int c = -100; c <= 100; ++c) day.system.Lv_ClassAirFlow(part, c) = c < 0 ? 0.5F : 0.8F;
    const Chart chart = airFlowProfile(&run);
    ASSERT_TRUE(chart.y.scale);
    EXPECT_EQ(chart.y.scale->max, 1);
    EXPECT_EQ(chart.x.title, "Utetemperatur [°C]");
    EXPECT_EQ(chart.y.title, "LuftFlöde [l/s m²]");
    const int low = run.statistics.Kl_LowClass(WholeDay), high = run.statistics.Kl_HighClass(WholeDay);
    ASSERT_LT(low, 0);
    const qsizetype first = chart.lines.size() - (high - low);  // the night curve's first piece
    EXPECT_EQ(chart.lines[first].name, run.Pl_DayTypeSplit ? "LuftFlöde nattid vardag" : "LuftFlöde nattid");
    const double temp = run.statistics.Kv_ClassTemp(Night, 0);
    // Pieces start at class low + 1, so class 0 sits -(low + 1) places from the curve's start; a
    // low of -42 gives 41. The assertion above makes sure that class 0 has a class below it.
    const LineSeries& piece = chart.lines[first + (0 - (low + 1))];  // the piece of class 0, alone
    // The F matters: the flow was set as a float, and widened to double it differs from 0.8.
    EXPECT_EQ(piece.points, QList<QPointF>({QPointF(temp - 0.5, 0.5), QPointF(temp, 0.8F)}));
}

TEST(AirFlowViews, TheMeansShowTheKindChosen) {
    ::Run run;
    // Different numbers for each part and kind reveal a mix-up: Value1_0 must show the second of
    // these, Value2_2 the first of the next line.
    run.day(DayType::Workday).means.Lv_AverageFlow(FlowAverage::Year) = {0.9F, 1, 0.8F};
    run.day(DayType::Workday).means.Lv_AverageFlow(FlowAverage::HeatingNeed) = {0.5F, 0.6F, 0.4F};
    run.means = run.day(DayType::Workday).means;
    AverageFlowDialog dialog(&run, nullptr);
    dialog.show();
    EXPECT_EQ(numberIn(shownText(dialog, "Value1_0")), 1);  // weekends repeat the working days
    choose(dialog, "TypeOfFlowS", static_cast<int>(FlowAverage::HeatingNeed));
    EXPECT_EQ(numberIn(shownText(dialog, "Value2_2")), 0.5);
    {
        const InEnglish english;
        AverageFlowDialog swedish(&run, nullptr);
        swedish.show();
        const QStringList captions = captionsIn(swedish);
        for (const char* caption : {"Typ av medelvärde", "Vardagar", "Dygnsvärde", "l/s,m²", "Avbryt"})
            EXPECT_TRUE(captions.contains(caption)) << caption;
    }
}

GALLERY_WINDOW(AirAverageFlow, new AverageFlowDialog(workspace.run(), nullptr))
GALLERY_WINDOW(AirFlowProfile, new AirFlowProfileWindow(workspace, nullptr))
