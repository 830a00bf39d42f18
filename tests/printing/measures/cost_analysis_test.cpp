#include "printing/measures/cost_analysis.h"

#include <gmock/gmock.h>

#include <cmath>

#include "core/number_format.h"
#include "core/texts.h"
#include "printing/measures/cost_analysis_diagrams.h"
#include "printing/pages/page_flow.h"
#include "support/common/scoped_language.h"
#include "support/gui/gallery.h"
#include "support/gui/test_workspace.h"

namespace {

CostAnalysisMeasure measure(float investment, float saving, float years) {
    return {.My_Kost = investment, .MyTBesp = saving, .MyBruk = years};
}

/// A label with the user's decimal sign.
QString user(QString text) { return text.replace('.', decimalSign()); }

/// Present value of 1 a year over `n` years at `r` %.
double annuityFactor(double r, double n) { return (1 - std::pow(1 + r / 100, -n)) / (r / 100); }

/// The package of the worked examples: 1000, 2000 and 500 kr saving 150, 200 and 40 kr a year over 10, 20 and
/// 15 years.
std::vector<CostAnalysisMeasure> threeMeasures() {
    return {measure(1000, 150, 10), measure(2000, 200, 20), measure(500, 40, 15)};
}

TEST(PackageRate, SavingsOverTheirLifetimesPayTheInvestmentBack) {
    struct Case {
        std::vector<CostAnalysisMeasure> package;
        int nr;
        float rate;  ///< %, as the search stops
    };
    const Case cases[]{{{measure(1000, 150, 10)}, 0, 8.142F},  {{measure(1000, 200, 10)}, 0, 15.095F},
                       {threeMeasures(), 1, 7.845F},           {threeMeasures(), 2, 7.164F},
                       {{measure(1000, 100, 10)}, 0, 0.0019F},   // no more than paid back: the range's foot
                       {{measure(1, 1000, 10)}, 0, 1999.998F}};  // and its top
    for (const Case& c : cases) {
        const float rate = KalcylRäntaAccN(c.package, c.nr);
        EXPECT_NEAR(rate, c.rate, 0.002) << c.nr;
        if (rate < 1 || rate > 1000) continue;
        // By hand: at that rate the savings are worth the investment, to the 0.1 % that the search stops at.
        double worth = 0, investment = 0;
        for (int i = 0; i <= c.nr; ++i)
            worth += c.package[i].MyTBesp * annuityFactor(rate, c.package[i].MyBruk),
                investment += c.package[i].My_Kost;
        EXPECT_NEAR(worth / investment, 1, 0.001) << c.nr;
    }
    EXPECT_EQ(KalcylRäntaAccN({measure(1000, 0.0005F, 10)}, 0), 99999) << "nothing saved";
    EXPECT_EQ(KalcylRäntaAccN({measure(0, 150, 10)}, 0), 99999) << "nothing invested";
}

TEST(RecoverySearch, RateAndPaybackAgreeWithTheRecoveryFactor) {
    // By hand: 15.098 % over 10 years recovers 0.2 a year, 8.144 % 0.15, 15.238 % over 5 years 0.3.
    EXPECT_NEAR(Calc(0.2, 10), 15.098, 0.001);
    EXPECT_NEAR(Calc(0.15, 10), 8.144, 0.001);
    EXPECT_NEAR(Calc(0.3, 5), 15.238, 0.001);
    EXPECT_NEAR(1 / annuityFactor(Calc(0.2, 10), 10), 0.2, 1e-6);
    EXPECT_EQ(Calc(0.05, 10), 0) << "half the investment back in ten years";
    EXPECT_EQ(Calc(0.5, 10), 0) << "some 49 %, above the searched 40 %";
    // Without interest the payback time is 1 / p.
    EXPECT_EQ(Pcalc(0.05), 20);
    EXPECT_EQ(Pcalc(0.1), 10);
    EXPECT_EQ(Pcalc(0.2), 5);
    EXPECT_NEAR(Pcalc(0.25), 4, 0.001);
    EXPECT_NEAR(Pcalc(0.07), 1 / 0.07, 0.01);
    EXPECT_EQ(Pcalc(0.02), 0) << "50 years, beyond the searched 40";
}

CostAnalysis largeFrame(std::vector<CostAnalysisMeasure> measures) {
    CostAnalysis analysis;
    analysis.measures = std::move(measures);
    analysis.options.MsX0 = analysis.options.MsX1 = 100000;
    analysis.options.MsP0 = analysis.options.MsP1 = 20000;
    return analysis;
}

TEST(RateCurvesByCapitalCost, TheCorrectedCurveOfTheAccumulatedRatePassesTheMeasureCurve) {
    for (const bool own : {false, true}) {
        CostAnalysis analysis = largeFrame(threeMeasures());
        analysis.measures[0].MyProcAccA = 8.142F;
        analysis.measures[1].MyProcAccA = 7.845F;
        analysis.options.OkorrPlym = 0;
        analysis.RequiredRateBox = "7,845";
        analysis.RequiredRateSwitch = own;
        const std::vector<RateCurve> curves = rateCurvesAccA(analysis);
        ASSERT_EQ(curves.size(), own ? 12U : 11U);
        const RateCurve& required = curves.back();
        EXPECT_EQ(required.required, own);
        EXPECT_EQ(required.label, own ? user("Krav 7.8%") : "8%");
        EXPECT_NEAR(required.points[2].x(), 3000, 0.01);
        EXPECT_NEAR(required.points[2].y(), 350, 0.01) << "the end of the second segment";
        EXPECT_NEAR(required.points.back().x(), 100000, 0.1) << "stretched to the right edge";
        EXPECT_FALSE(curves[0].shown) << "the 0 % curve is left out";
        EXPECT_EQ(analysis.NiceValueTable[own ? 11 : 10], 7.845F);
    }
}

TEST(RateCurves, TheRequiredRateIsLabelledInSwedishWhereTheDiagramWritesItSo) {
    const InEnglish english;
    CostAnalysis analysis = largeFrame(threeMeasures());
    analysis.RequiredRateBox = "7.5";
    EXPECT_EQ(rateCurvesAccA(analysis).back().label, "Krav 7.5%");
    EXPECT_EQ(equalRateCurves(analysis).back().label, "s.Krav 7.5%");
    EXPECT_EQ(rateCurvesAccN(analysis).back().label, "Requirement 7.5%") << "its word is the user's language";
}

TEST(RateCurvesByCapitalCost, WithoutCorrectionsTheCurvesRiseByTheYearlyCapitalCost) {
    CostAnalysis analysis = largeFrame(threeMeasures());
    analysis.options.OkorrPlym = 2;
    const std::vector<RateCurve> curves = rateCurvesAccA(analysis);
    // 0 %: flat over the first measure, then 2000 kr over 20 years
    EXPECT_EQ(curves[0].points[1], QPointF(1000, 0));
    EXPECT_NEAR(curves[0].points[2].y(), 100, 1e-3);
    // 10 %: 1000 / 6.1446 + 2000 / 8.5136
    EXPECT_NEAR(curves[4].points[2].y(), 1000 / annuityFactor(10, 10) + 2000 / annuityFactor(10, 20), 0.01);
    EXPECT_FLOAT_EQ(analysis.MeasureRatio[0], 1000.0F / 150);
    // A measure without a lifetime bears its whole investment in its one year, at every rate.
    analysis.measures[1].MyBruk = 0;
    const std::vector<RateCurve> withoutLifetime = rateCurvesAccA(analysis);
    EXPECT_NEAR(withoutLifetime[4].points[2].y(), 1000 / annuityFactor(10, 10) + 2000, 0.01);
    EXPECT_NEAR(withoutLifetime[0].points[2].y(), 2000, 1e-3);
}

TEST(RateCurvesByCapitalCost, ACurveIsCutAtTheTopEdge) {
    CostAnalysis analysis = largeFrame({measure(1000, 150, 10)});
    analysis.options.MsX1 = 100;  // 100 kr a year
    analysis.options.OkorrPlym = 2;
    const std::vector<RateCurve> curves = rateCurvesAccA(analysis);
    // 10 %: from the origin towards (100000, 16274) it meets 100 kr a year at 6144.6 kr
    EXPECT_NEAR(curves[4].points[1].y(), 100, 1e-3);
    EXPECT_NEAR(curves[4].points[1].x(), 100 * annuityFactor(10, 10), 0.1);
}

TEST(RateCurvesByPresentValue, LevelsMoveRightByThePresentValueOfTheSavings) {
    CostAnalysis analysis = largeFrame(threeMeasures());
    analysis.RequiredRateBox = "7.5";
    const std::vector<RateCurve> curves = rateCurvesAccN(analysis);
    EXPECT_EQ(curves[0].points[1], QPointF(1500, 150)) << "0 %: ten years of 150 kr";
    EXPECT_EQ(curves[0].label, user("0.0%"));
    // The levels are the total diagram's rates, 1, 2, 5, 10, 15, 20, 30, 50 and 70 %.
    const float levels[] = {1, 2, 5, 10, 15, 20, 30, 50, 70};
    for (int a = 1; a <= 9; ++a)
        EXPECT_NEAR(curves[a].points[1].x(), 150 * annuityFactor(levels[a - 1], 10), 0.01) << levels[a - 1];
    // The last step reaches the right edge before the top: 0 % would need 1500 + 4000 + 600·(100000-350)/40
    EXPECT_NEAR(curves[0].points.back().x(), 100000, 0.1);
    EXPECT_EQ(curves.back().label, user("Krav 7.5%"));
    // The first two reach 7.5 % together (8.142 and 7.845), the three do not (7.164).
    EXPECT_EQ(requiredRateCross(analysis), QPointF(3000, 350));
    analysis.RequiredRateBox = "8";
    EXPECT_EQ(requiredRateCross(analysis), QPointF(1000, 150)) << "the second brings the package below 8 %";
}

TEST(RateCurvesByPresentValue, TheFrameLiesOverTheRequiredRateCross) {
    // Without measures the cross lines lie on the axes; the black frame is drawn after them. The picture is
    // 130 pixels for the frame's 130 units: the left axis is column 20, and the row 55 holds no grid line.
    CostAnalysis analysis;
    analysis.options.MsX0 = analysis.options.MsX1 = 100;
    analysis.options.MsP0 = analysis.options.MsP1 = 20;
    analysis.ShowTexts = false;
    const QImage image =
        renderImage([&](const Canvas& canvas) { DrawRateCurvesAccN(canvas, analysis); }, {130, 130}, 1);
    int darkest = 255;
    for (int x = 17; x <= 23; ++x) darkest = std::min(darkest, qRed(image.pixel(x, 55)));
    EXPECT_LT(darkest, 100) << "black of the frame, not the cross's blue (red 128) or the grid's grey";
}

// Without measures each of the three diagrams draws its frame, grid and curves of rates only: no marker at
// the origin. With one the origin and its end are marked in the measure curve's colour.
TEST(RateCurves, WithoutMeasuresNoMarkerStandsAtTheOrigin) {
    const auto hasCurveColour = [](const QImage& image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (const QRgb pixel = image.pixel(x, y);
                    qGreen(pixel) > 150 && qRed(pixel) < 100 && qBlue(pixel) < 100)
                    return true;
        return false;
    };
    using Draw = void (*)(const Canvas&, CostAnalysis&);
    for (const Draw draw : {Draw{DrawRateCurvesAccA}, Draw{DrawRateCurvesAccN}, Draw{DrawRateCurveDiagram}}) {
        for (const bool withMeasure : {false, true}) {
            CostAnalysis analysis;
            analysis.options.MsX0 = analysis.options.MsX1 = 1000;
            analysis.options.MsP0 = analysis.options.MsP1 = 200;
            analysis.options.LineColor = QColor(0, 200, 0);
            analysis.ShowTexts = false;
            if (withMeasure) analysis.measures = {measure(0, 0, 10)};
            const QImage image =
                renderImage([&](const Canvas& canvas) { draw(canvas, analysis); }, {130, 130}, 1);
            EXPECT_EQ(hasCurveColour(image), withMeasure);
        }
    }
}

TEST(EqualRateCurves, LevelsByFontSizeAndCurvesHeldInTheFrame) {
    EXPECT_THAT(equalRateLevels(10), testing::ElementsAre(1, 2, 3, 4, 5, 6, 8, 10, 15, 20, 25, 30, 40, 50));
    EXPECT_THAT(equalRateLevels(11), testing::ElementsAre(1, 2, 5, 10, 15, 20, 30, 50));
    CostAnalysis analysis;
    analysis.measures = {measure(1000, 150, 10)};
    analysis.options.MsX0 = 10000, analysis.options.MsX1 = 1000;
    analysis.options.Fontsize = 11;
    analysis.RequiredRateBox = "10";
    int problems = -1;
    const std::vector<RateCurve> curves = equalRateCurves(analysis, &problems);
    ASSERT_EQ(curves.size(), 9U);
    // 10 %: 10000 kr would need 1627 kr a year, more than the frame's 1000: it stops at the top.
    EXPECT_NEAR(curves[3].points[1].x(), 1000 * annuityFactor(10, 10), 0.1);
    EXPECT_NEAR(curves[3].points[1].y(), 1000, 1e-3);
    // 1 %: 10000 / 9.4713 = 1056 a year, also at the top
    EXPECT_NEAR(curves[0].points[1].x(), 1000 * annuityFactor(1, 10), 0.1);
    EXPECT_EQ(curves.back().label, "s.Krav " + user("10.0%"));
    EXPECT_EQ(curves.back().points[1], curves[3].points[1]);
    EXPECT_EQ(problems, 0);
}

// Where the curves end close together, each rate label that is written keeps a blank from the others, and the
// requirement's label covers none of them: nothing is printed over another text.
TEST(EqualRateCurves, NoLabelIsPrintedOverAnother) {
    TestWorkspace workspace;
    CostAnalysis analysis;
    analysis.measures = {measure(1000, 150, 10)};
    analysis.options.MsX0 = 10000, analysis.options.MsX1 = 1000;
    analysis.RequiredRateBox = "10";
    const QList<PrintedWord> words = printedWords(workspace, [&](PrintJob& job) {
        const Page page = job.newPage({"Kurvor"});
        DrawRateCurveDiagram(page.canvas().part(QRectF(2, 6, 16, 10)), analysis);
    });
    QList<PrintedWord> labels;
    for (const PrintedWord& word : words)
        if (word.text.endsWith('%')) labels << word;
    ASSERT_GE(labels.size(), 2);
    for (qsizetype i = 0; i < labels.size(); ++i)
        for (qsizetype j = i + 1; j < labels.size(); ++j) {
            const PrintedWord &a = labels[i], &b = labels[j];
            const bool sameLine = std::abs(a.top - b.top) < 0.25;
            const bool across = a.left < b.right && b.left < a.right;
            EXPECT_FALSE(sameLine && across) << a.text.toStdString() << " over " << b.text.toStdString();
        }
}

// A measure's label stands where the offsets put it from the middle of its step, on its white ground, even
// over the requirement's label. One measure of 1000 kr saving 150 kr a year over 10 years: at 6 % the curve
// reaches the top (1000 kr a year) at 1000 / 150 × 7.36 × 150 = 7360 kr, where the offsets put the measure's
// label too.
TEST(RateCurvesByPresentValue, AMeasureLabelStandsWhereItsOffsetsPutItOverARateLabelToo) {
    TestWorkspace workspace;
    CostAnalysis analysis;
    analysis.measures = {measure(1000, 150, 10)};
    analysis.measures[0].MyName = "Tak";
    analysis.options.MsX0 = 10000, analysis.options.MsX1 = 1000;
    analysis.options.XposAtCurve = (1000 * annuityFactor(6, 10) - 500) / 100;
    analysis.options.YposAtCurve = 1000 - 75;
    const QList<PrintedWord> words = printedWords(workspace, [&](PrintJob& job) {
        const Page page = job.newPage({"Kurvor"});
        DrawRateCurvesAccN(page.canvas().part(QRectF(2, 6, 16, 10)), analysis);
    });
    const auto found = std::ranges::find_if(words, [](const PrintedWord& w) { return w.text == "Tak"; });
    ASSERT_NE(found, words.end());
    const bool overALabel = std::ranges::any_of(words, [&](const PrintedWord& w) {
        const bool label = w.text.endsWith('%') || w.text == "Krav";
        return label && std::abs(w.top - found->top) < 0.25 && w.left < found->right && found->left < w.right;
    });
    EXPECT_TRUE(overALabel);
}

TEST(EnergyBars, TheAxisEndsOnARoundNumberAboveTheTotal) {
    const std::pair<float, float> cases[]{{40, 100},     {250, 300}, {3100, 4000},
                                          {3200, 10000}, {100, 100}, {150, 200}};
    for (const auto& [total, top] : cases) {
        CostAnalysis analysis;
        analysis.HeatBeforeBox = QString::number(total - 10), analysis.ElBeforeBox = "10";
        EXPECT_EQ(energyBars(analysis).top, top) << total;
    }
    CostAnalysis nearHalfDecade;  // its logarithm is 2.5 in float, just below it in double
    nearHalfDecade.HeatBeforeBox = "316.227722", nearHalfDecade.ElBeforeBox = "0";
    EXPECT_EQ(energyBars(nearHalfDecade).top, 400);
    CostAnalysis analysis;
    analysis.HeatBeforeBox = "90", analysis.ElBeforeBox = "30";
    analysis.measures = {{.My_EBespkWhM2 = 5, .My_VBespkWhM2 = 20},
                         {.My_EBespkWhM2 = 40, .My_VBespkWhM2 = 10}};
    const EnergyBars bars = energyBars(analysis);
    EXPECT_EQ(bars.heatAfter, 60);
    EXPECT_EQ(bars.elAfter, -15) << "savings beyond the use are drawn as they come";
}

TEST(EnergyBars, NothingBoughtBeforeIsDrawnWithoutAnError) {
    CostAnalysis analysis;  // empty boxes: no energy before the measures, a total of 0
    EXPECT_NO_THROW(
        renderImage([&](const Canvas& canvas) { DrawBeforeAfterBars(canvas, analysis); }, {130, 130}, 1));
    EXPECT_EQ(energyBars(analysis).top, 0);
}

}  // namespace
