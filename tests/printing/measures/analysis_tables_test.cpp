#include "printing/measures/analysis_tables.h"

#include <gmock/gmock.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include "core/messages.h"
#include "core/texts.h"
#include "platform/files.h"
#include "printing/measures/analysis_printouts.h"
#include "project/project.h"
#include "support/common/scoped_language.h"
#include "support/gui/gallery.h"
#include "ui/kit/print_command.h"

namespace {

TEST(GetRough, RoundsDownToAStepThatGrowsWithTheSize) {
    const std::vector<std::pair<float, const char*>> cases{
        {0, "0"},          {0.004f, "0"},      {5.678f, "5,67"},   {12.345f, "12,3"},   {456.7f, "456"},
        {1234.5f, "1230"}, {23456, "23400"},   {123456, "123000"}, {-1234.5f, "-1240"}, {100000, "100000"},
        {10, "10,00"},     {100001, "100000"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(GetRough(value), text) << value;
}

/// Four measures A to D. The analysis took B, then C, which is the combination "Fönster"; D cannot be
/// combined with B, and A saved too little to be taken.
struct Analysed {
    TotalAnalysClass package;
    AnalysisState state;
    Project building;

    Analysed() {
        package.measures.assign(4, {});
        for (int m = 1; m <= 4; ++m) {
            package.Åtgärd(m).Namn = QString(QChar('A' + m - 1));
            package.Åtgärd(m).kostnad = 10.0f * m;  // kkr
        }
        package.Åtgärd(3).KombinationsIndex = 1;
        package.groups(MeasureGroupKind::Combination, 1).Gruppnamn = "Fönster";
        package.Åtgärd(2).EjKombinationsIndex = 2;
        package.Åtgärd(4).EjKombinationsIndex = 2;
        state.TotalAnalysOrdning[2] = 1;
        state.TotalAnalysOrdning[3] = 2;
        state.TotalAnalysOrdning[4] = 1;
        state.AntalImplementeringar = 2;
        state.TotalInvestering = 80000;
        const auto set = [&](int s, int m, float el, float heat, float cost) {
            SlotResults& slot = state.slot(s);
            slot.ValdÅtgärd = static_cast<std::int16_t>(m);
            slot.EnergiResult(1) = el;
            slot.EnergiResult(2) = heat;
            slot.EnergiResult(0) = el + heat;
            slot.DriftKostnad(0) = cost;
        };
        set(0, 0, 20000, 150000, 200000);
        set(1, 2, 20000, 140000, 190000);
        set(2, 3, 18000, 137000, 185000);
        SlotResults& first = state.slot(1);
        first.kostnad = 50000;
        first.EnergiBesparing(2) = 10000;
        first.EnergiBesparing(0) = 10000;
        first.Besparing(0) = 10000;
        first.BesparingTot(0) = 10000;
        first.IntRänta = 12.5f;
        first.IntRäntaTot = 12.5f;
        state.slot(2).IntRäntaTot = 9.25f;
    }
    AnalysisTables tables(TableForm form) const {
        AnalysisTables tables;
        fillAnalysisTables(tables, package, state, building, form);
        return tables;
    }
};

TEST(AnalysisTables, StepsTakenThenThePackage) {
    const AnalysisTables tables = Analysed().tables(TableForm::Window);
    ASSERT_EQ(tables.steps.size(), 5);  // the base case, two steps, the separator and the package
    EXPECT_THAT(tables.steps[0], testing::ElementsAre("Utan åtgärder", "-", "20000", "-", "150000", "-", "0",
                                                      "-", "170000", "-", "200", "-", "-", "-"));
    EXPECT_THAT(tables.steps[1],
                testing::ElementsAre("Åtgärd nr 2 B", "50,0", "20000", "0", "140000", "10000", "0", "0",
                                     "160000", "10000", "190,00", "10,00 (10,00:1)", "12,50", "12,5"));
    // Combined measure no. 1, including measures
    EXPECT_EQ(tables.steps[2][0], Strings(32111).arg(1).arg("Fönster") + " " + Strings(31639) + " ( 3 )");
    EXPECT_EQ(tables.steps[3][0], QString(35, '*'));
    EXPECT_EQ(tables.steps[3][13], "*******");
    // The package against the base case: 2000 kWh less electricity, 13000 kWh less heat, 15 kkr less cost,
    // which is its saving, as on paper, and not the last step's own.
    EXPECT_THAT(tables.steps[4],
                testing::ElementsAre("Med alla åtgärder (2 och 3)", "80,0", "18000", "2000", "137000",
                                     "13000", "0", "0", "155000", "15000", "185,00", "15,00", "-", "9,25"));
    EXPECT_EQ(tables.simulationPoints, 2);
}

TEST(AnalysisTables, MeasuresLeftOutSayWhy) {
    Analysed analysed;
    SlotResults& tried = analysed.state.lastTrial[1];
    tried.EnergiBesparing(2) = 3000;
    tried.IntRänta = 1.5f;
    const AnalysisTables tables = analysed.tables(TableForm::Window);
    ASSERT_EQ(tables.leftOut.size(), 2);
    EXPECT_EQ(tables.leftOut[0][0], "Åtgärd nr 1 A ger för låg besparing!");
    EXPECT_EQ(tables.leftOut[0][1], "10,00");  // 10 kkr: ten itself keeps two decimals
    // What A saved when it was last tried, not what the first step saved.
    EXPECT_EQ(tables.leftOut[0][3], "3000");
    EXPECT_EQ(tables.leftOut[0][7], "1,50");
    EXPECT_EQ(tables.leftOut[1][0], "Åtgärd nr 4 D kan inte kombineras med åtgärd 2");
    EXPECT_EQ(tables.leftOut[1][1], "40,0");
}

TEST(AnalysisTables, ThePageMarksGroupStepsWithFootnotes) {
    Analysed analysed;
    analysed.package.Åtgärd(2).SkallGrupp = 1;
    analysed.package.Åtgärd(1).SkallGrupp = 1;
    analysed.package.groups(MeasureGroupKind::Must, 1).Gruppnamn = "Tak";
    const AnalysisTables tables = analysed.tables(TableForm::Printout);
    EXPECT_EQ(tables.steps[1][0], Strings(32110).arg(1).arg("Tak") + " **");  // Required measure no. 1
    EXPECT_EQ(tables.steps[2][0], Strings(32111).arg(1).arg("Fönster") + " ***");
    EXPECT_THAT(tables.comments,
                testing::ElementsAre("** här ingår åtgärder ( 1 2 )", "*** här ingår åtgärder ( 3 )"));
    EXPECT_EQ(tables.steps[1][11], "10,00");
    // The package's saving is the fall of the running cost, and its rate stays empty.
    EXPECT_EQ(tables.steps[4][0], "Med alla åtgärder (1,2 och 3)");
    EXPECT_EQ(tables.steps[4][11], "15,00");
    EXPECT_EQ(tables.steps[4][13], "");
}

// The group rows are the analysis's own Swedish, in German as well.
TEST(AnalysisTables, TheGroupRowsKeepTheirSwedishInEveryLanguage) {
    const InLanguage german(germanLanguage, ',');
    Analysed analysed;
    analysed.package.Åtgärd(2).SkallGrupp = 1;
    analysed.package.groups(MeasureGroupKind::Must, 1).Gruppnamn = "Tak";
    EXPECT_EQ(analysed.tables(TableForm::Printout).steps[1][0], "SkallÅtgärd nr 1 Tak **");
    EXPECT_EQ(analysed.tables(TableForm::Window).steps[2][0],
              "Kombinationsåtgärd nr 1 Fönster här ingår åtgärder ( 3 )");
}

TEST(AnalysisTables, PackageTextsOfFewMeasures) {
    Analysed analysed;
    analysed.package.Åtgärd(3).KombinationsIndex = 0;
    analysed.state.slot(2).ValdÅtgärd = 0;  // a step after the last that chose a measure
    AnalysisTables tables = analysed.tables(TableForm::Window);
    EXPECT_EQ(tables.simulationPoints, 1);
    ASSERT_EQ(tables.steps.size(), 4);
    EXPECT_EQ(tables.steps[3][0], "Med åtgärd2");
    EXPECT_EQ(tables.steps[3][2], "18000");  // read at the last step, 2

    analysed.state = {};
    tables = analysed.tables(TableForm::Window);
    EXPECT_EQ(tables.steps.size(), 1);  // a package not analysed: the base case only
    EXPECT_EQ(tables.leftOut.size(), 4);
    EXPECT_EQ(tables.simulationPoints, 0);
}

TEST(AnalysisTables, TooManyRowsStopWithWhatWasFilled) {
    Analysed analysed;
    analysed.state.AntalImplementeringar = 300;
    for (int s = 1; s <= 300; ++s) analysed.state.slot(s).ValdÅtgärd = 2;
    AnalysisTables tables;
    EXPECT_THROW(
        fillAnalysisTables(tables, analysed.package, analysed.state, analysed.building, TableForm::Window),
        Error);
    EXPECT_EQ(tables.steps.size(), AnalysisTables::maxRows);
}

/// A chart stand-in that shows which chart is asked for, and over how many steps.
Drawing namedChart(AnalysisChart chart, int steps) {
    return [=](const Canvas& canvas) {
        canvas.box(canvas.area(), {QColor(230, 235, 245)});
        canvas.text(canvas.area().center(), QString("Diagram %1, steg 1 till %2").arg(int(chart)).arg(steps));
    };
}

TEST(AnalysisResultPage, ShowsTheTablesAndTheChart) {
    TestWorkspace workspace;
    const Analysed analysed;
    const QString text =
        printedText(workspace, analysisResultPrintout(analysed.package, analysed.state, analysed.building,
                                                      AnalysisChart::Total, namedChart));
    EXPECT_THAT(text.toStdString(), testing::HasSubstr("Med alla åtgärder (2 och 3)"));
    EXPECT_THAT(text.toStdString(),
                testing::HasSubstr(Strings(31631).toStdString()));  // Measures that do not pay
    EXPECT_THAT(text.toStdString(), testing::HasSubstr("Diagram 3, steg 1 till 2"));
    // Five pairs over the steps; under the measures left out the cost's and the rate's pairs with one half
    // over no column, the savings alone over the energies.
    EXPECT_EQ(text.count(Strings(31626)), 5 + 2);  // Use
    EXPECT_EQ(text.count(Strings(31627)), 5 + 6);  // Saving
}

TEST(AnalysisResultPage, PrintsEveryMeasureLeftOutAsTheWindowListsThem) {
    TestWorkspace workspace;
    Analysed analysed;
    analysed.package.measures.resize(9);
    for (int m = 5; m <= 9; ++m) analysed.package.Åtgärd(m).Namn = QString(QChar('A' + m - 1));
    const AnalysisTables tables = analysed.tables(TableForm::Printout);
    ASSERT_EQ(tables.leftOut.size(), 7);  // 1, 4 and 5 to 9
    const std::string text =
        printedText(workspace, analysisResultPrintout(analysed.package, analysed.state, analysed.building,
                                                      AnalysisChart::Total, namedChart))
            .toStdString();
    for (const auto& row : tables.leftOut) EXPECT_THAT(text, testing::HasSubstr(row[0].toStdString()));
    EXPECT_THAT(text, testing::HasSubstr("** här ingår åtgärder ( 3 )"));  // the footnote below them
}

// The result page is white to its edges: no line runs round it, as one does round a framed page.
TEST(AnalysisResultPage, HasNoFrameRoundIt) {
    TestWorkspace workspace;
    const Analysed analysed;
    const auto framingLines = [&](const Printout& printout) {
        const QImage picture = printToImages(letterheadOf(workspace), printout).value(0);
        int lines = 0;
        for (int y = 0; y < picture.height(); ++y) {
            int dark = 0;
            for (int x = 0; x < picture.width(); ++x) dark += qGray(picture.pixel(x, y)) < 128;
            lines += dark > picture.width() * 0.8;
        }
        return lines;
    };
    EXPECT_EQ(framingLines(analysisResultPrintout(analysed.package, analysed.state, analysed.building,
                                                  AnalysisChart::Total, {})),
              0);
    EXPECT_GT(framingLines([](PrintJob& job) {
                  job.newPage({.title = "Bred",
                               .layout = PageHead::Layout::Plain,
                               .orientation = PageOrientation::Landscape});
              }),
              0);
}

// The result page turns the paper for itself alone: on the printer and in the preview's pictures.
TEST(AnalysisResultPage, IsALandscapePageAmongUprightOnes) {
    TestWorkspace workspace;
    const Analysed analysed;
    const Printout page = analysisResultPrintout(analysed.package, analysed.state, analysed.building,
                                                 AnalysisChart::Total, namedChart);
    const Printout printout = [&](PrintJob& job) {
        job.newPage({.title = "Före"});
        page(job);
        job.newPage({.title = "Efter"});
    };
    const QList<QImage> pictures = printToImages(letterheadOf(workspace), printout);
    ASSERT_EQ(pictures.size(), 3);
    EXPECT_LT(pictures[0].width(), pictures[0].height());
    EXPECT_GT(pictures[1].width(), pictures[1].height());
    EXPECT_EQ(pictures[1].size(), pictures[0].size().transposed());
    EXPECT_LT(pictures[2].width(), pictures[2].height());

    const QTemporaryDir folder;
    const QString path = folder.filePath("sheet.pdf");
    printToPdf(path, letterheadOf(workspace), printout);
    static const QRegularExpression mediaBox(R"(/MediaBox \[0 0 ([\d.]+) ([\d.]+)\])");
    QList<bool> wide;
    for (const auto& match : mediaBox.globalMatch(QString::fromLatin1(readFile(path))))
        wide << (match.captured(1).toDouble() > match.captured(2).toDouble());
    EXPECT_THAT(wide, testing::ElementsAre(false, true, false));

    // The result page is the laid-out results alone, without a frame; a framed wide page has its page number
    // in its right third.
    const auto pageNumber = [&](const Printout& printout) {
        const QList<PrintedWord> words = printedWords(workspace, printout);
        const auto number = std::find_if(words.begin(), words.end(),
                                         [](const PrintedWord& word) { return word.text == "sida"; });
        return number == words.end() ? std::optional<PrintedWord>() : *number;
    };
    EXPECT_FALSE(pageNumber(page));
    const std::optional<PrintedWord> framed = pageNumber([](PrintJob& job) {
        job.newPage(
            {.title = "Bred", .layout = PageHead::Layout::Plain, .orientation = PageOrientation::Landscape});
    });
    ASSERT_TRUE(framed);
    EXPECT_GT(framed->left, 20);
}

// The report's figures stand at the body's left edge, their captions 2 cm from the paper's edge; its total
// diagram shows the steps up to the last that chose a measure, though no result window has been shown.
// The figures' page is headed as the descriptions' pages are, by the wide title with the date at its right.
TEST(AnalysisReport, ItsFiguresPageHasTheWideTitleWithTheDate) {
    TestWorkspace workspace;
    const Analysed analysed;
    const QList<PrintedWord> words = printedWords(
        workspace, analysisReport(analysed.package, analysed.state, analysed.building, namedChart));
    ASSERT_FALSE(words.isEmpty());
    static const QRegularExpression date(R"(^\d{4}-\d\d-\d\d$)");
    EXPECT_TRUE(std::ranges::any_of(words, [&](const PrintedWord& word) {
        return word.page == words.last().page && word.left > 16.1 && date.match(word.text).hasMatch();
    }));
}

TEST(AnalysisReport, ItsFiguresShowEveryStepTakenWithTheirCaptionsBelow) {
    TestWorkspace workspace;
    const Analysed analysed;
    const QList<PrintedWord> words = printedWords(
        workspace, analysisReport(analysed.package, analysed.state, analysed.building, namedChart));
    // The descriptions' lines and the captions both begin 2 cm in.
    const auto first = [&](const QString& text) {
        return std::find_if(words.begin(), words.end(),
                            [&](const PrintedWord& word) { return word.text == text; });
    };
    ASSERT_NE(first("Åtgärd"), words.end());
    const double descriptions = first("Åtgärd")->left;
    int captions = 0;
    for (const PrintedWord& word : words)
        if (word.text == "Figur:") {
            EXPECT_NEAR(word.left, descriptions, 0.02);
            ++captions;
        }
    EXPECT_EQ(captions, 3);
    QStringList all;
    for (const PrintedWord& word : words) all << word.text;
    EXPECT_THAT(all.join(' ').toStdString(), testing::HasSubstr("Diagram 3, steg 1 till 2"));
}

/// Keeps what it is told.
class Told : public Messages {
public:
    QStringList texts;
    void inform(const QString& text) override { texts << text; }
    void warn(const QString& text) override { texts << text; }
    bool askYesNo(const QString&) override { return false; }
    Answer askYesNoCancel(const QString&) override { return Answer::Cancel; }
    std::optional<int> choose(const QString&, const QStringList&, int) override { return {}; }
};

// A package whose steps overrun the tables: the error is told once, as the page is made, and the page
// prints the rows filled before it, without the error on the paper.
TEST(AnalysisResultPage, AFailureIsToldAndThePagePrintsWhatWasFilled) {
    TestWorkspace workspace;
    Analysed analysed;
    analysed.state.AntalImplementeringar = 300;
    for (int s = 1; s <= 300; ++s) analysed.state.slot(s).ValdÅtgärd = 2;
    QString failure;
    try {
        analysed.tables(TableForm::Printout);
    } catch (const Error& error) {
        failure = error.message();
    }
    ASSERT_FALSE(failure.isEmpty());
    Told told;
    const Printout page = analysisResultPrintout(analysed.package, analysed.state, analysed.building,
                                                 AnalysisChart::Total, namedChart, &told);
    EXPECT_THAT(told.texts, testing::ElementsAre(failure));
    const QString text = printedText(workspace, page);
    EXPECT_EQ(told.texts.size(), 1);  // printing does not fill the tables again
    EXPECT_THAT(text.toStdString(), testing::HasSubstr("Åtgärd nr 2 B"));
    EXPECT_FALSE(text.simplified().contains(failure.simplified()));
    EXPECT_EQ(pageCountOf(letterheadOf(workspace), page), 1);
}

GALLERY_PRINTOUT(AnalysisResultPage, (Strings(31620), Strings(31632)), [] {
    static const Analysed analysed;
    return analysisResultPrintout(analysed.package, analysed.state, analysed.building, AnalysisChart::Total,
                                  namedChart);
}())

GALLERY_PRINTOUT(AnalysisReport, ("Vizarudoruda", Strings(32116)), [] {
    static const Analysed analysed;
    return analysisReport(analysed.package, analysed.state, analysed.building, namedChart);
}())

}  // namespace
