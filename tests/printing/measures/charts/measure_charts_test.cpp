#include <gmock/gmock.h>

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <cmath>

#include "core/number_format.h"
#include "measures/analysis_state.h"
#include "printing/charts/draw_chart.h"
#include "printing/measures/charts/measure_charts.h"
#include "project/measures/measure_package.h"
#include "support/common/scoped_language.h"
#include "support/gui/text_paper.h"

namespace {

using testing::ElementsAre;
using testing::FloatNear;

TEST(PresentValueFactor, ByHand) {
    EXPECT_FLOAT_EQ(PresentValueFactor(0, 10), 10);
    EXPECT_FLOAT_EQ(PresentValueFactor(0.00005f, 0), 0);
    EXPECT_FLOAT_EQ(PresentValueFactor(5, 0.000001f), 0);
    // (1 - 1.05^-10) / 0.05 = (1 - 0.6139133) / 0.05
    EXPECT_NEAR(PresentValueFactor(5, 10), 7.721735, 1e-5);
}

TEST(CalcInternalRate, FindsTheRateOfTheAnnuity) {
    struct Case {
        float p;
        double n;
        float rate;
        float within;
    };
    for (const Case& c :
         {Case{7.7217f, 10, 5.0001f, 0.0002f}, Case{3, 20, 33.226f, 0.001f}, Case{12, 10, -3.1846f, 0.0002f},
          Case{5, 61, 19.9997f, 0.0002f}, Case{10, 10, 0, 0}}) {
        const std::optional<float> rate = CalcInternalRate(c.p, c.n);
        ASSERT_TRUE(rate) << c.p << " over " << c.n;
        EXPECT_NEAR(*rate, c.rate, c.within) << c.p << " over " << c.n;
    }
    EXPECT_EQ(CalcInternalRate(5, 0), -9999);
    EXPECT_EQ(CalcInternalRate(5, 0.0005), -1e25f);
    EXPECT_EQ(CalcInternalRate(0.0005f, 10), 99999);
    // Over long periods the search once stopped near 0 %, taking small negative rates for ones whose factor
    // would overflow: 5 over 61 years gave -0.0099 %, where (1 - 1.2^-61) / 0.2 = 4.9999 gives 20 %.
}

TEST(CalcInternalRate, ABrokenSearchGivesNoRateInsteadOfEnding) {
    // A ratio far above a fractional period: the scan below -100 % takes powers of negative numbers.
    EXPECT_EQ(CalcInternalRate(1e30f, 10.5), std::nullopt);
}

TEST(AxisTopAndSteps, RoundsUpToOneTwoOrFive) {
    struct Case {
        float v, top, major, minor;
    };
    for (const Case& c : {Case{0.00005f, 1, 0.1f, 0.01f}, Case{150, 200, 100, 10}, Case{250, 500, 100, 10},
                          Case{600, 1000, 100, 10}, Case{0.05f, 0.1f, 0.01f, 0.001f}, Case{-50, 20, 10, 1}}) {
        const BarAxis steps = AxisTopAndSteps(c.v);
        EXPECT_FLOAT_EQ(steps.top, c.top) << c.v;
        EXPECT_FLOAT_EQ(steps.major, c.major) << c.v;
        EXPECT_FLOAT_EQ(steps.minor, c.minor) << c.v;
    }
}

TEST(NiceAxisSteps, TopStepsAndStart) {
    struct Case {
        float maximum, minimum, top, major, minor, start;
    };
    for (const Case& c :
         {Case{1, 0, 2, 1, 0.2f, 0}, Case{350, 0, 500, 100, 50, 0}, Case{150, 0, 200, 100, 20, 0},
          Case{700, 0, 1000, 100, 50, 0}, Case{1000, 0, 2000, 1000, 200, 0},
          Case{350, -150, 500, 100, 50, -200}, Case{0, 0, 1, 0.1f, 0.05f, 0}}) {
        const NiceAxis axis = NiceAxisSteps(c.maximum, c.minimum);
        EXPECT_FLOAT_EQ(axis.top, c.top) << c.maximum;
        EXPECT_FLOAT_EQ(axis.major, c.major) << c.maximum;
        EXPECT_FLOAT_EQ(axis.minor, c.minor) << c.maximum;
        EXPECT_FLOAT_EQ(axis.start, c.start) << c.maximum;
    }
}

TEST(NiceScaleTable, TheTwoSequences) {
    const std::vector<float> chart = BuildNiceScaleTable(9);
    EXPECT_THAT(std::vector<float>(chart.begin(), chart.begin() + 12),
                ElementsAre(0, 1, 2, 5, 10, 15, 20, 30, 50, 70, 90, 110));
    EXPECT_EQ(chart[100], 1890);
    const std::vector<float> fine = BuildNiceScaleTable(0.001f);
    EXPECT_THAT(std::vector<float>(fine.begin(), fine.begin() + 16),
                ElementsAre(0, 1, 2, 3, 4, 5, 6, 8, 10, 15, 20, 25, 30, 40, 50, 60));
}

TotalAnalysClass packageOf(int measures, float requiredRate = 0) {
    TotalAnalysClass package;
    package.measures.clear();
    for (int m = 1; m <= measures; ++m) {
        TotalAnalysÅtgärdClass& measure = package.measures.emplace_back();
        measure.nr = static_cast<std::int16_t>(m);
        measure.Namn = QString("Åtgärd %1").arg(m);
    }
    package.LägstaLönsamhetInd = requiredRate;
    return package;
}

struct Step {
    int measure;
    float investment, saving, lifetime, rate;
};

AnalysisState analysed(const std::vector<Step>& steps) {
    AnalysisState state;
    float C = 0, S = 0;
    int s = 0;
    for (const Step& step : steps) {
        SlotResults& slot = state.slot(++s);
        slot.ValdÅtgärd = static_cast<std::int16_t>(step.measure);
        slot.kostnad = step.investment;
        slot.Besparing(0) = step.saving;
        slot.Brukstid = step.lifetime;
        slot.KostnadTot = C += step.investment;
        slot.BesparingTot(0) = S += step.saving;
        slot.IntRäntaTot = step.rate;
    }
    state.AntalImplementeringar = state.AntalÅtgärderValda = static_cast<std::int16_t>(s);
    return state;
}

TEST(StepCaptions, NameTheMeasuresSoFar) {
    const TotalAnalysClass package = packageOf(9);
    const AnalysisState state = analysed({{4, 1, 1, 1, 0}, {2, 1, 1, 1, 0}, {7, 1, 1, 1, 0}});
    StepCaptions captions;
    EXPECT_EQ(captions.caption(package, state, 0), "Före åtgärder");
    EXPECT_EQ(captions.caption(package, state, 1), "Efter åtgärd 4");
    EXPECT_EQ(captions.caption(package, state, 2), "Efter åtgärder 2 och 4");
    EXPECT_EQ(captions.caption(package, state, 3), "Efter åtgärder 2, 4 och 7");

    const AnalysisState five =
        analysed({{9, 1, 1, 1, 0}, {1, 1, 1, 1, 0}, {6, 1, 1, 1, 0}, {3, 1, 1, 1, 0}, {4, 1, 1, 1, 0}});
    StepCaptions again;
    for (int s = 0; s < 5; ++s) again.caption(package, five, s);
    EXPECT_EQ(again.caption(package, five, 5), "Efter åtgärder 1, 3, 4, 6 och 9");

    const AnalysisState none = analysed({{0, 1, 1, 1, 0}});
    EXPECT_EQ(StepCaptions().caption(package, none, 1), "Efter åtgärd 0");

    // A measure of a group that excludes each other names itself, not the measures of the groups after it.
    TotalAnalysClass grouped = package;
    grouped.Åtgärd(4).EjKombinationsIndex = 1;
    grouped.Åtgärd(7).EjKombinationsIndex = 2;
    EXPECT_EQ(StepCaptions().caption(grouped, state, 1), "Efter åtgärd 4");
}

// The charts' captions are the analysis's own Swedish, in German as well.
TEST(StepCaptions, KeepTheirSwedishInEveryLanguageAsTheAxesDo) {
    const InLanguage german(germanLanguage, ',');
    const TotalAnalysClass package = packageOf(9);
    const AnalysisState state = analysed({{4, 1, 1, 1, 0}, {2, 1, 1, 1, 0}});
    StepCaptions captions;
    EXPECT_EQ(captions.caption(package, state, 0), "Före åtgärder");
    EXPECT_EQ(captions.caption(package, state, 1), "Efter åtgärd 4");
    EXPECT_EQ(captions.caption(package, state, 2), "Efter åtgärder 2 och 4");
    const Chart total = totalDiagramChart(totalDiagramOf(package, state));
    EXPECT_EQ(total.x.title, "Investering [kr]");
    EXPECT_EQ(total.y.title, "Besparing [kr/år]");
    EXPECT_EQ(boughtEnergyChart(package, state).y.title, "Energiförbrukning [MWh/år]");
    EXPECT_EQ(runningCostChart(package, state).y.title, "Driftkostnad [Kkr/år]");
}

TEST(TotalDiagram, RateLinesMoveEachStepByThePresentValueOfItsSaving) {
    // Two steps: 10 000 kr saving 1 000 kr/year over 20 years, then 20 000 kr saving 1 500 kr/year over 30.
    const TotalAnalysClass package = packageOf(2, 8);
    const AnalysisState state = analysed({{2, 10000, 1000, 20, 7.75f}, {1, 20000, 1500, 30, 4.3f}});
    const TotalDiagram diagram = totalDiagramOf(package, state);
    EXPECT_FLOAT_EQ(diagram.investment.top, 50000);  // 30 000 → P 100 000, half of it
    EXPECT_FLOAT_EQ(diagram.saving.top, 5000);       // 2 500 → P 10 000, half of it
    EXPECT_THAT(diagram.path, ElementsAre(QPointF(0, 0), QPointF(10000, 1000), QPointF(30000, 2500)));
    EXPECT_EQ(diagram.stepLabels[0], QString("2 Åtgärd 2  (7") + decimalSign() + "8%)");

    ASSERT_EQ(diagram.rates.size(), 12u);  // 1.0 %, 1 … 90 % and the required 8 %
    EXPECT_EQ(diagram.rates[0].decimals, 1);
    EXPECT_EQ(diagram.rates[1].points, diagram.rates[0].points) << "the 1 % line twice";
    const RateLine& ten = diagram.rates[4];
    EXPECT_FLOAT_EQ(ten.rate, 10);
    // (1 - 1.1^-20) / 0.1 = 8.513564: the first step ends at 8 513.56 kr.
    EXPECT_NEAR(ten.points[1].x(), 8513.56, 0.05);
    EXPECT_NEAR(ten.points[1].y(), 1000, 1e-3);
    // The last step, 1 500 × (1 - 1.1^-30) / 0.1 = 14 140.37 kr for 1 500 kr/year, goes on to the top, 5 000:
    // k = (5 000 - 1 000) / 1 500.
    const double k = 4000.0 / 1500;
    EXPECT_NEAR(ten.points[2].x(), 8513.56 + k * 14140.37, 0.5);
    EXPECT_NEAR(ten.points[2].y(), 5000, 1e-2);

    const RateLine& one = diagram.rates[0];
    EXPECT_FLOAT_EQ(one.rate, 1);
    // At 1 % the line leaves through the right side: (1 - 1.01^-20) / 0.01 = 18.045553, so the first step
    // ends at 18 045.55 kr; the second would add k × 1 500 × 25.807708 = 103 230.8 kr, and is cut at 50 000.
    EXPECT_NEAR(one.points[1].x(), 18045.55, 0.05);
    EXPECT_NEAR(one.points[2].x(), 50000, 1e-2);
    EXPECT_NEAR(one.points[2].y(), 1000 + (50000 - 18045.55) / (k * 38711.56) * k * 1500, 0.5);

    EXPECT_TRUE(diagram.rates.back().required);
    EXPECT_FLOAT_EQ(diagram.rates.back().rate, 8);
    // Guide lines: steps 0 and 1 (those before the last) whose rate is not negative.
    EXPECT_EQ(diagram.guide, QPointF(10000, 1000));
}

TEST(TotalDiagram, EndsAtTheLastStepThatChoseAMeasure) {
    const TotalAnalysClass package = packageOf(2);
    AnalysisState state = analysed({{2, 10000, 1000, 20, 7}, {1, 20000, 1500, 30, 4}, {0, 0, 0, 0, 0}});
    ASSERT_EQ(state.AntalImplementeringar, 3);
    const TotalDiagram diagram = totalDiagramOf(package, state);
    EXPECT_EQ(diagram.path.size(), 3);  // the origin and two steps
    EXPECT_EQ(diagram.stepLabels.size(), 2);
    EXPECT_EQ(diagram.rates.front().points.size(), 3);
}

TEST(TotalDiagram, WithoutStepsOnlyTheFrame) {
    const TotalDiagram diagram = totalDiagramOf(packageOf(0, 5), AnalysisState{});
    EXPECT_TRUE(diagram.rates.empty());
    EXPECT_EQ(diagram.path.size(), 1);
    EXPECT_FLOAT_EQ(diagram.investment.top, 2);
    const Chart chart = totalDiagramChart(diagram);
    EXPECT_EQ(chart.y.scale->places, 2);  // a saving axis below 10 shows two decimals
    EXPECT_EQ(chart.x.title, "Investering [kr]");
    EXPECT_EQ(chart.y.title, "Besparing [kr/år]");
    const QColor silver(192, 192, 192);
    EXPECT_EQ(chart.minorGridColour, silver) << "solid between the major lines";
    EXPECT_EQ(chart.gridColour, silver);
    EXPECT_EQ(chart.gridWidth, 2);
}

// Two round shapes make a marker, its white disc and its dark-red circle: one at the origin, one after each
// step where the package as a whole costs and saves something. Without texts the lines stay and no text is
// written, the axes' numbers neither.
TEST(TotalDiagram, WritesItsTextsAndMarksItsStepsAsAsked) {
    const TotalAnalysClass package = packageOf(2, 8);
    const AnalysisState twoSteps = analysed({{2, 10000, 1000, 20, 7.75f}, {1, 20000, 1500, 30, 4.3f}});
    AnalysisState savingNothing = twoSteps;
    savingNothing.slot(2).BesparingTot(0) = 0;
    struct Case {
        const char* what;
        AnalysisState state;
        bool texts;
        int roundShapes;
    };
    for (const Case& c : {Case{"two steps", twoSteps, true, 6}, Case{"without texts", twoSteps, false, 6},
                          Case{"no saving in all", savingNothing, true, 2}, Case{"no steps", {}, true, 0}}) {
        TextPaper paper;
        {
            QPainter painter(&paper);
            totalDiagram(package, c.state, c.texts)(Canvas(painter, QRect(0, 0, 600, 400)));
        }
        EXPECT_EQ(paper.roundShapes, c.roundShapes) << c.what;
        EXPECT_EQ(paper.texts.isEmpty(), !c.texts) << c.what;
    }
    TextPaper paper;
    {
        QPainter painter(&paper);
        totalDiagram(package, twoSteps)(Canvas(painter, QRect(0, 0, 600, 400)));
    }
    EXPECT_THAT(paper.texts, testing::Contains(QString("1") + decimalSign() + "0%"));
    EXPECT_THAT(paper.texts, testing::Not(testing::Contains(QString("1%")))) << "it would stand on 1.0 %";
}

TEST(StepBars, StandTheCarriersBeforeTheWholeInSilver) {
    const TotalAnalysClass package = packageOf(2);
    AnalysisState state = analysed({{2, 1, 1, 1, 0}});
    state.slot(0).EnergiResult(0) = 150'000;
    state.slot(0).EnergiResult(1) = 40'000;
    state.slot(0).EnergiResult(2) = 100'000;
    state.slot(1).EnergiResult(0) = 120'000;
    state.slot(1).EnergiResult(1) = 40'000;
    state.slot(1).EnergiResult(2) = 70'000;
    state.slot(1).EnergiResult(3) = 5'000;
    state.slot(0).DriftKostnad(0) = 90'000;
    const Chart energy = boughtEnergyChart(package, state);
    EXPECT_THAT(energy.categories, ElementsAre("Före åtgärder", "Efter åtgärd 2"));
    EXPECT_EQ(energy.y.title, "Energiförbrukning [MWh/år]");
    // 150 000 kWh: top 200 000 in steps of 100 000 and 10 000, shown in MWh.
    EXPECT_DOUBLE_EQ(energy.y.scale->max, 200);
    EXPECT_EQ(energy.y.scale->divisions, 2);
    EXPECT_EQ(energy.y.scale->subdivisions, 10);
    ASSERT_EQ(energy.bars.size(), 4);
    // The whole behind, from 0, a little wider than the stack of electricity, heat and cooling before it.
    EXPECT_THAT(energy.bars[0].values, ElementsAre(150, 120));
    EXPECT_THAT(energy.bars[1].values, ElementsAre(40, 40));
    EXPECT_THAT(energy.bars[2].values, ElementsAre(100, 70));
    EXPECT_THAT(energy.bars[3].values, ElementsAre(0, 5));
    const QList<BarPiece> pieces = barPieces(energy);
    ASSERT_EQ(pieces.size(), 7);  // no cooling before the measure
    EXPECT_EQ(pieces[0].series, 0);
    EXPECT_DOUBLE_EQ(pieces[0].from, 0);
    EXPECT_DOUBLE_EQ(pieces[0].to, 150);
    EXPECT_DOUBLE_EQ(pieces[1].right - pieces[1].left, 0.8) << "eight tenths of the step's room";
    EXPECT_DOUBLE_EQ(pieces[0].left, pieces[1].left - 0.002);
    EXPECT_DOUBLE_EQ(pieces[2].from, 40) << "heat on electricity";
    for (const BarSeries& series : energy.bars) EXPECT_EQ(series.edge.style, Qt::NoPen);
    EXPECT_TRUE(energy.rightAxisLine && energy.categoryEdgeTicks && energy.y.titleAbove);
    EXPECT_EQ(energy.gridColour, QColor(Qt::black));
    EXPECT_EQ(energy.minorGridColour, QColor(224, 224, 224));
    const Chart cost = runningCostChart(package, state);
    EXPECT_EQ(cost.y.title, "Driftkostnad [Kkr/år]");
    EXPECT_DOUBLE_EQ(cost.y.scale->max, 100);  // 90 000 kr: top 100 000, in kkr
    state.slot(0).EnergiResult(0) = 900;       // kWh: a top of 1 MWh, each line labelled in whole MWh
    EXPECT_EQ(boughtEnergyChart(package, state).y.scale->label(1), "0");
    const Chart bare = runningCostChart(package, state, false);
    EXPECT_TRUE(bare.y.title.isEmpty() && !bare.xLabels && !bare.valueLabels) << "no text at all";
    EXPECT_EQ(bare.bars.size(), 4);
}

// A step's caption stands in its bar's room: whole where it fits, else broken wherever a letter would run
// over, and as the step's number where not even four letters fit.
TEST(StepBars, CaptionsThatDoNotFitAreBrokenByLettersOrShownByTheirNumber) {
    const TotalAnalysClass package = packageOf(2);
    AnalysisState state = analysed({{2, 1, 1, 1, 0}});
    state.slot(0).EnergiResult(0) = 150'000;
    Chart chart = boughtEnergyChart(package, state);
    const QString longest = "Efter åtgärder 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14 och 15";
    const auto texts = [&chart](const QStringList& categories) {
        chart.categories = categories;
        for (BarSeries& series : chart.bars) series.values = QList<double>(categories.size(), 1);
        TextPaper paper;
        {
            QPainter painter(&paper);
            drawChart(Canvas(painter, QRect(0, 0, 600, 400)), chart);
        }
        return paper.texts;
    };
    const QStringList two = texts({"Före åtgärder", longest});
    EXPECT_TRUE(two.contains("Före åtgärder"));
    EXPECT_FALSE(two.contains(longest));
    QString joined;
    for (const QString& text : two)
        if (longest.startsWith(joined + text)) joined += text;
    EXPECT_EQ(joined, longest) << "its lines, letter by letter";
    const QStringList many = texts(QStringList(60, "Efter åtgärd 5"));
    EXPECT_TRUE(many.contains("7"));
    EXPECT_FALSE(many.contains("Efter åtgärd 5"));
}

}  // namespace

// A package whose first step earns money back draws its grid, frame and numbers from 0 only; the plot reaches
// a tenth of the investment's start to the left and the saving's whole start down.
// Each number and title stands with its upper left corner at its place: the investment's title under the end
// of its axis, the saving's above its axis, their numbers under and left of their lines.
TEST(TotalDiagram, WritesItsAxisTitlesAndNumbersAtTheirPlaces) {
    const TotalAnalysClass package = packageOf(2);
    const AnalysisState state = analysed({{1, 20000, 500, 20, 7}, {2, 60000, 4000, 30, 4}});
    const TotalDiagram diagram = totalDiagramOf(package, state);
    const Chart chart = totalDiagramChart(diagram);
    ASSERT_TRUE(chart.frame);
    const QRect area(0, 0, 650, 400);
    TextPaper paper;
    {
        QPainter painter(&paper);
        totalDiagram(package, state)(Canvas(painter, area));
    }
    const Mapping whole(area, *chart.frame);
    const double topC = diagram.investment.top, topS = diagram.saving.top;
    const auto expectAt = [&](const QString& text, QPointF corner) {
        const qsizetype index = paper.texts.lastIndexOf(text);
        ASSERT_GE(index, 0) << text.toStdString() << " in " << paper.texts.join('|').toStdString();
        const QPointF place = paper.places[index], expected = whole.toPixels(corner);
        EXPECT_NEAR(place.x(), expected.x(), 1) << text.toStdString();
        EXPECT_GT(place.y(), expected.y()) << text.toStdString() << ": its baseline under the corner";
        EXPECT_LT(place.y(), expected.y() + 16) << text.toStdString();
    };
    expectAt("Investering [kr]", {0.85 * topC, -0.1 * topS});
    expectAt("Besparing [kr/år]", {-0.005 * topC, 1.05 * topS});
    expectAt(chart.x.scale->label(chart.x.scale->divisions), {0.95 * topC, -0.025 * topS});
    expectAt(chart.y.scale->label(chart.y.scale->divisions), {-0.1 * topC, 1.02 * topS});
    // A black frame, its top and right side too.
    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        totalDiagram(package, state)(Canvas(painter, area));
    }
    for (const QPointF side : {QPointF(topC / 2, topS), QPointF(topC, topS / 2)}) {
        const QPoint pixel = whole.toPixels(side).toPoint();
        int darkest = 255;
        for (const QPoint near : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(-1, 0), QPoint(0, -1)})
            darkest = std::min(darkest, image.pixelColor(pixel + near).lightness());
        EXPECT_LT(darkest, 128) << side.x() << ", " << side.y();
    }
}

TEST(TotalDiagram, ANegativeStartWidensThePlotButNotItsGrid) {
    const TotalAnalysClass package = packageOf(2);
    const AnalysisState state = analysed({{1, -20000, -500, 20, 7}, {2, 60000, 4000, 30, 4}});
    const TotalDiagram diagram = totalDiagramOf(package, state);
    ASSERT_LT(diagram.investment.start, 0);
    ASSERT_LT(diagram.saving.start, 0);
    const Chart chart = totalDiagramChart(diagram);
    EXPECT_EQ(chart.x.scale->min, 0);
    EXPECT_EQ(chart.y.scale->min, 0);
    EXPECT_FLOAT_EQ(chart.reach.x(), diagram.investment.start / 10);
    EXPECT_FLOAT_EQ(chart.reach.y(), diagram.saving.start);
    TextPaper paper;
    {
        QPainter painter(&paper);
        totalDiagram(package, state)(Canvas(painter, QRect(0, 0, 600, 400)));
    }
    EXPECT_TRUE(paper.texts.filter(QRegularExpression("^[-−]\\s*\\d")).isEmpty())
        << paper.texts.join('|').toStdString();
}
