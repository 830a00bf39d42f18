#include <QPdfWriter>
#include <QTextDocument>

#include "climate/climate.h"
#include "core/number_format.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "platform/error.h"
#include "printing/pages/page_flow.h"
#include "printing/pages/value_row.h"
#include "project/project.h"
#include "support/common/scoped_language.h"
#include "support/gui/gallery.h"
#include "support/gui/text_paper.h"
#include "support/gui/user.h"
#include "ui/kit/print_command.h"

namespace {

Printout tableOf(int rowCount) {
    return [rowCount](PrintJob& job) {
        PageFlow flow(job, {"Köldbryggor"});
        QList<TableRow> rows;
        for (int row = 1; row <= rowCount; ++row) rows << TableRow{{QString("Brygga %1.").arg(row), "12,5"}};
        flow.heading("Linjer");
        flow.table({{"Namn", 3, Qt::AlignLeft}, {"Längd [m]"}}, rows);
    };
}

void cells(PrintJob& job) {
    const Page page = job.newPage({"Celler", "Undertitel", PageHead::Layout::Plain});
    page.PrintLabelBoxFilled("Area", "600 m²", {1.5, 2, 6, 0.5});
    page.PrintLabelBoxFilled("En text som är alldeles för lång för sin ruta", {8, 2, 4, 0.5}, {.bold = true});
    page.PrintCheckBox(true, "Frikyla", {}, {12.5, 2, 4, 0.5}, {.frame = Frame::Double});
}

}  // namespace

GALLERY_PRINTOUT(PageFrames, ("Köldbryggor", "Brygga 8.", "Celler", "600 m²"), [](PrintJob& job) {
    tableOf(8)(job);
    cells(job);
})

namespace {

/// A bare page on a paper that notes where each text stands.
struct BarePage {
    TextPaper paper;
    QPainter painter{&paper};
    const Letterhead letterhead;
    PrintJob job{letterhead, [this](PageOrientation) { return Canvas(painter, QRect(0, 0, 600, 400)); }};
    const Page page = job.newPage({.title = "Prov", .layout = PageHead::Layout::Bare});
};

}  // namespace

TEST(Page, ATriedPictureAndItsMarkerLieFarOffThePaper) {
    BarePage bare;
    auto& [paper, painter, letterhead, job, page] = bare;
    page.PrintPicture(QImage(10, 10, QImage::Format_RGB32));
    ASSERT_EQ(paper.texts.count("Zedededodovuro"), 1);
    const QPointF marker = paper.places.at(paper.texts.indexOf("Zedededodovuro"));
    EXPECT_NEAR(marker.x(), page.canvas().mapping().toPixels(QPointF(100000, -25000)).x(), 2);
    EXPECT_GT(marker.x(), 600);
}

// A text that would run past the foot or the top of the usable area is moved in to stand 0.2 cm clear of its
// edge; one that only touches the edge stays where its cell puts it.
TEST(Page, ATextMovedInFromTheFootOrTheTopStandsAFifthOfACentimetreClear) {
    BarePage bare;
    auto& [paper, painter, letterhead, job, page] = bare;
    const CellStyle style{.size = 10, .frame = Frame::None};
    const double h = page.canvas().textSize("Ett", TextStyle{.size = 10}).height();
    const QRectF usable = page.usable();
    // Each cell's middle, and where the text's middle is to stand.
    const QList<std::pair<double, double>> cases{{10, 10},
                                                 {usable.bottom() - h / 2, usable.bottom() - h / 2},
                                                 {usable.bottom() + 3, usable.bottom() - 0.2 - h / 2},
                                                 {usable.top() + h / 2, usable.top() + h / 2},
                                                 {usable.top() - 3, usable.top() + 0.2 + h / 2}};
    for (const auto& [middle, expected] : cases) page.PrintTextBox("Ett", {3, middle - 0.3, 6, 0.6}, style);
    painter.end();
    ASSERT_EQ(paper.texts.count("Ett"), cases.size());
    QList<double> baselines;
    for (int index = 0; index < paper.texts.size(); ++index)
        if (paper.texts[index] == "Ett") baselines << page.canvas().mapping().toUser(paper.places[index]).y();
    const auto baseline = [&](int index) { return baselines.at(index); };
    // The baseline lies the same way below the middle in every case: the first, at 10 cm, shows how far.
    const double below = baseline(0) - 10;
    for (int index = 1; index < cases.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_NEAR(baseline(index) - below, cases[index].second, 0.01);
    }
}

// A text wider than the whole usable area still prints, from the area's left edge.
TEST(Page, ATextWiderThanTheUsableAreaPrintsFromItsLeftEdge) {
    BarePage bare;
    auto& [paper, painter, letterhead, job, page] = bare;
    const QString wide = QString("Vägg ").repeated(20);
    const CellStyle style{.size = 20, .frame = Frame::None};
    ASSERT_GT(page.canvas().textSize(wide, TextStyle{.size = 20}).width(), page.usable().width());
    page.PrintTextBox(wide, {5, 10, 40, 1}, style);
    painter.end();
    ASSERT_EQ(paper.texts.count(wide), 1);
    const double left = page.canvas().mapping().toUser(paper.places.at(paper.texts.indexOf(wide))).x();
    EXPECT_NEAR(left, page.usable().left(), 0.05);
}

TEST(PrintJob, ALongTableLosesNoRowAndEveryPageIsHeadedAndNumbered) {
    TestWorkspace workspace;
    Project project = workspace.project();
    project.identification.Bs_beskriv(IdText::ProjectName) = "Kv. Björken";
    workspace.amend(project);
    const QString text = printedText(workspace, tableOf(120));
    for (int row = 1; row <= 120; ++row) EXPECT_EQ(text.count(QString("Brygga %1.").arg(row)), 1) << row;
    const auto pages = text.count('\f');
    EXPECT_GT(pages, 1);
    EXPECT_EQ(text.count("Kv. Björken"), pages);
    EXPECT_EQ(text.count("Längd"), pages);
    EXPECT_TRUE(text.contains(QString("sida %1 (%1)").arg(pages)));
}

TEST(PrintJob, TheHeadAndFooterWriteTheFixedWordsOfTheFormInEveryLanguage) {
    TestWorkspace workspace;
    Project project = workspace.project();
    project.site.temperatureCorrection = -1.5;
    ClimateControl& control = project.control(DayType::Workday);
    control.Bv_Systemval = SystemType::ConstantAirVolume;
    control.flows.Bv_SupplyAirFlow_Dim = 2.349F;  // rounded down to whole hundredths
    workspace.amend(project);
    const InEnglish english;
    const QString text = printedText(workspace, tableOf(1));
    const QChar sign = decimalSign();
    EXPECT_TRUE(text.contains(Strings(1467) + ":" + workspace.climate().Name + " ( Årsmedeltemp ändrad -1" +
                              sign + "5 °C)"))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QString("2") + sign + "34 l/s,m²"));
    EXPECT_TRUE(text.contains("QH5 2016 sida 1 (1)"));
}

TEST(PrintJob, TheHeaderLeavesOutFieldsThatNobodyFilledInWhateverTheirLanguage) {
    TestWorkspace workspace;  // a new project, made in Swedish
    QStringList swedish;
    for (IdText field : IdTexts{}) swedish << workspace.project().identification.Bs_beskriv(field);
    const InEnglish english;
    workspace.settings().header = ResetBlanket();  // its labels in English, as after a change of language
    const QString text = printedText(workspace, tableOf(1));
    for (const QString& word : swedish) EXPECT_FALSE(text.contains(word)) << word.toStdString();
    EXPECT_TRUE(text.contains(Strings(833)));  // Project, the label
    EXPECT_TRUE(text.contains(QDate::currentDate().toString("yyyy-MM-dd")));

    Project project = workspace.project();
    project.identification.Bs_beskriv(IdText::Customer) = "Kund AB";
    workspace.amend(project);
    EXPECT_TRUE(printedText(workspace, tableOf(1)).contains("Kund AB"));
}

TEST(PrintJob, AHeaderRowOfAnotherCodeShowsTheCodeOfTheRowItNames) {
    TestWorkspace workspace;
    FormHeader header = ResetBlanket();  // row 3 shows the assignment number, code 4
    HeaderRow& row = header.rows(1);
    row.BlanketHeader = "Mål";
    row.BlanketHeaderVisible = true;
    row.item = static_cast<HeaderItem>(3);
    workspace.settings().header = header;
    EXPECT_TRUE(printedText(workspace, tableOf(1)).contains("target=4"));
    row.item = static_cast<HeaderItem>(40);  // past the thirty rows
    workspace.settings().header = header;
    const QString text = printedText(workspace, tableOf(1));
    EXPECT_TRUE(text.contains("target=") && !text.contains("target=4"));
}

// A row that shows no kind of field (stored as -1) reads "target=", and the rows after it are printed.
TEST(PrintJob, ARowWithNoKindOfFieldLeavesTheRestOfTheHeader) {
    TestWorkspace workspace;
    FormHeader header;
    header.rows(1) = {
        .BlanketHeader = "Tom", .BlanketHeaderVisible = true, .item = static_cast<HeaderItem>(-1)};
    header.rows(25) = {
        .BlanketHeader = "Sist", .BlanketHeaderVisible = true, .item = HeaderItem::ProjectFile};
    workspace.settings().header = header;
    const QString text = printedText(workspace, tableOf(1));
    EXPECT_TRUE(text.contains("target=")) << text.toStdString();
    EXPECT_TRUE(text.contains("Sist"));
}

TEST(PrintJob, EachHeaderLineKeepsItsPlaceWhenTheLinesAboveItAreEmpty) {
    TestWorkspace workspace;
    FormHeader header;
    for (int line : {0, 5}) {
        HeaderRow& row = header.rows(line);
        row = {.BlanketHeader = line == 0 ? "Första" : "Sjätte",
               .BlanketHeaderVisible = true,
               .item = HeaderItem::ProjectFile};
    }
    workspace.settings().header = header;
    const auto top = [&](const QString& label) {
        for (const PrintedWord& word : printedWords(workspace, tableOf(1)))
            if (word.text == label) return word.top;
        return -1.0;
    };
    EXPECT_NEAR(top("Sjätte") - top("Första"), 5 * 0.5, 0.05) << "line 5 of the header, 0.5 cm apart";
}

TEST(PrintJob, RichTextGoesOnOverThePages) {
    TestWorkspace workspace;
    const QTextDocument notes(QString("En rad\n").repeated(200) + "Slut");
    const QString text =
        printedText(workspace, [&](PrintJob& job) { PageFlow(job, {"Anteckningar"}).PrintRichText(notes); });
    EXPECT_EQ(text.count("En rad"), 200);
    EXPECT_TRUE(text.contains("Slut"));
}

TEST(PrintJob, StopsWhenTheDeviceFails) {
    TestWorkspace workspace;
    QPdfWriter nowhere(freshFolder() + "/missing/sheet.pdf");
    EXPECT_THROW(printOn(nowhere, letterheadOf(workspace), cells), Error);
}

TEST(PrintJob, ATextTooWideForItsCellShrinksInWholePointsToTwoAtTheLeast) {
    TestWorkspace workspace;
    std::vector<double> sizes;
    printedText(workspace, [&](PrintJob& job) {
        sizes.clear();  // the pages are counted before they print
        const Page page = job.newPage({"Celler"});
        const QString text = "En text som är alldeles för lång för sin ruta";
        for (const double width : {8.0, 6.0, 4.0, 3.0, 0.5})
            sizes.push_back(page.fittingSize(text, {2, 5, width, 0.6}, {.size = 10.5}));
    });
    ASSERT_EQ(sizes.size(), 5u);
    for (const double size : sizes) EXPECT_EQ(size, std::round(size)) << size;
    EXPECT_LT(sizes[2], 10);
    EXPECT_EQ(sizes[4], 2) << "the smallest";
}

// A text fits its cell when it is narrower than the cell, though it stands an "O" in from the left side: in a
// cell half an "O" wider than the text it keeps its size. A check box's text is measured against the whole
// cell, though it is written right of the box.
TEST(PrintJob, ATextFitsWhenItIsNarrowerThanItsCell) {
    TestWorkspace workspace;
    const QString text = "Fönsterareaberäkning";
    const auto printedWidth = [&](const std::function<void(const Page&)>& print) {
        const QList<PrintedWord> words =
            printedWords(workspace, [&](PrintJob& job) { print(job.newPage({"Celler"})); });
        for (const PrintedWord& word : words)
            if (word.text == text || word.text == "O") return word.right - word.left;
        ADD_FAILURE() << "not printed";
        return 0.0;
    };
    const double wide = printedWidth([&](const Page& page) {
        page.PrintTextBox(text, {2, 5, 15, 0.6}, {.size = 10});
    });
    const double o = printedWidth([&](const Page& page) {
        page.PrintTextBox("O", {2, 5, 15, 0.6}, {.size = 10});
    });
    ASSERT_GT(o, 0.1);
    const double tight = wide + 0.5 * o;
    EXPECT_NEAR(printedWidth([&](const Page& page) {
                    page.PrintTextBox(text, {2, 5, tight, 0.6}, {.size = 10});
                }),
                wide, 0.01);
    EXPECT_NEAR(printedWidth([&](const Page& page) {
                    page.PrintCheckBox(true, text, {}, {2, 5, tight + 0.6 * 0.8, 0.6}, {.size = 10});
                }),
                wide, 0.01);
    EXPECT_LT(printedWidth([&](const Page& page) {
                  page.PrintTextBox(text, {2, 5, wide - 0.05, 0.6}, {.size = 10});
              }),
              wide - 0.05)
        << "narrower than the cell";
}

// A cell's value follows its label directly. Of two font sizes, a smaller label stands above the cell's
// middle, its top the larger font's height above it, and a smaller value hangs from the middle.
TEST(PrintJob, ACellsSmallerLabelStandsAboveItsMiddleAndASmallerValueHangsFromIt) {
    TestWorkspace workspace;
    const QList<PrintedWord> words = printedWords(workspace, [](PrintJob& job) {
        const Page page = job.newPage({"Celler"});
        page.PrintCell("Kod", "12", {2, 8, 8, 0.6}, {.size = 10}, {.size = 10});
        page.PrintCell("Ordernr", "4711", {2, 10, 8, 0.6}, {.size = 7}, {.size = 9});
        page.PrintCell("Rubrik", "liten", {2, 12, 8, 0.6}, {.size = 12}, {.size = 8});
    });
    const auto word = [&](const QString& text) {
        for (const PrintedWord& each : words)
            if (each.text == text) return each;
        ADD_FAILURE() << text.toStdString();
        return PrintedWord{};
    };
    EXPECT_EQ(word("Kod12").page, 1) << "one size: one line, and no separator";
    const PrintedWord label = word("Ordernr"), value = word("4711");
    EXPECT_NEAR(value.left, label.right, 0.05);
    EXPECT_GT(value.top - label.top, 0.12) << "a smaller label stands above the middle";
    const PrintedWord heading = word("Rubrik"), small = word("liten");
    EXPECT_NEAR(small.left, heading.right, 0.05);
    EXPECT_GT(small.top - heading.top, 0.18) << "a smaller value hangs from the middle";
}

// The fitting measures the value in the label's face at the value's size: a label prints at one size whether
// its value is bold or not, in cells of every width.
TEST(PrintJob, ACellMeasuresItsValueInTheLabelsFace) {
    TestWorkspace workspace;
    const QList<PrintedWord> words = printedWords(workspace, [](PrintJob& job) {
        const Page page = job.newPage({"Celler"});
        for (int row = 0; row < 21; ++row) {
            const double width = 3 + 0.2 * row, top = 3 + row;
            page.PrintCell("Tilluft", "Värmeåtervinning", {1, top, width, 0.6}, {.size = 10, .bold = true},
                           {.size = 8, .bold = true});
            page.PrintCell("Tilluft", "Värmeåtervinning", {10, top, width, 0.6}, {.size = 10, .bold = true},
                           {.size = 8});
        }
    });
    QMap<int, double> boldValue, plainValue;
    for (const PrintedWord& word : words)
        if (word.text == "Tilluft")
            (word.left < 9 ? boldValue : plainValue)[static_cast<int>(word.top)] = word.right - word.left;
    ASSERT_EQ(boldValue.size(), 21);
    ASSERT_EQ(plainValue.keys(), boldValue.keys());
    for (const int row : boldValue.keys()) EXPECT_NEAR(plainValue[row], boldValue[row], 0.01) << row;
}

// A label's white ground clears its own letters, and no more: lines of 8 points 0.3 cm apart, as the schedule
// lines stand, and a sentence of 10 points 0.72 cm below a heading of 14, as the climate-control details
// stand, leave every letter of the line above whole.
TEST(PrintJob, ALabelsGroundWipesOutNothingOfTheLineAbove) {
    TextPaper paper;
    QPainter painter(&paper);
    painter.scale(4, 4);  // a sheet of A4 in pixels of 1/96 inch, on a paper of 384 dots an inch
    const Letterhead letterhead;
    PrintJob job(letterhead, [&](PageOrientation) { return Canvas(painter, QRect(0, 0, 794, 1123)); });
    const Page page = job.newPage({.title = "Prov", .layout = PageHead::Layout::Bare});
    const CellStyle small{.size = 8, .frame = Frame::None};
    for (int line = 0; line < 3; ++line)
        page.PrintCell(QString("Från 0%1:00 till 0%2:30, nivå 1,00 [W/m²] gjqy").arg(line).arg(line + 1), {},
                       {7, 8 + 0.3 * line, 12, 0.6}, small, small);
    page.PrintCell("Detaljerad data för värmeåtervinning", {}, {1.5, 14, 10, 0.6},
                   {.size = 14, .frame = Frame::None}, {.size = 12, .frame = Frame::None});
    page.PrintCell("Vid en utetemperatur av (och under)0°C", {}, {1.5, 14.72, 20, 0.6},
                   {.size = 10, .frame = Frame::None}, {.size = 12, .frame = Frame::None});
    painter.end();
    int grounds = 0;
    for (int mark = 0; mark < paper.marks.size(); ++mark) {
        const TextPaper::Mark& ground = paper.marks[mark];
        if (!ground.fill || mark + 1 == paper.marks.size()) continue;
        const TextPaper::Mark& own = paper.marks[mark + 1];
        if (own.fill) continue;
        ++grounds;
        EXPECT_LE(ground.at.top(), own.at.top() + 0.5)
            << "the ground clears behind " << own.text.toStdString();
        EXPECT_GE(ground.at.bottom(), own.at.bottom() - 0.5) << own.text.toStdString();
        for (int before = 0; before < mark; ++before) {
            const TextPaper::Mark& written = paper.marks[before];
            if (written.fill) continue;
            EXPECT_FALSE(ground.at.intersects(written.at))
                << "the ground of " << own.text.toStdString() << " wipes out part of "
                << written.text.toStdString();
        }
    }
    EXPECT_EQ(grounds, 5);
}

TEST(PrintJob, ABoxBeyondThePageStillPrintsAndACellMovedInMovesNoLaterOne) {
    TestWorkspace workspace;
    const QList<PrintedWord> words = printedWords(workspace, [](PrintJob& job) {
        const Page page = job.newPage({"Celler"});
        // Beyond the page's right edge, and then where it began: the first is moved in, the second is not.
        page.PrintTextBox("Sist", {19.5, 9, 4, 0.6}, {.size = 10});
        page.PrintCell("Först", "13", {0, 11, 4, 0.6}, {.size = 10});
        page.PrintCell("Först", "14", {0, 12, 4, 0.6}, {.size = 10, .frame = Frame::None});
    });
    const auto word = [&](const QString& text) {
        for (const PrintedWord& each : words)
            if (each.text.startsWith(text)) return each;
        ADD_FAILURE() << text.toStdString();
        return PrintedWord{};
    };
    EXPECT_LT(word("Sist").left, 20) << "a box beyond the page prints within it";
    const QList<PrintedWord> firsts = [&] {
        QList<PrintedWord> found;
        for (const PrintedWord& each : words)
            if (each.text.startsWith("Först")) found << each;
        return found;
    }();
    ASSERT_EQ(firsts.size(), 2);
    EXPECT_NEAR(firsts[0].left, firsts[1].left, 0.01) << "a cell moved in moves no later one";
}

TEST(ValueRow, AValueStandsAtTheLeftOfItsCellAsALabelDoes) {
    BarePage bare;
    auto& [paper, painter, letterhead, job, page] = bare;
    // One value in a cell from 3 to 9 cm: its text begins a letter's width after 3, not near 9.
    PrintValueRow(page, 0, "Golvarea", {250}, "m²", {.decimals = 0, .xValues = 3, .xEnd = 9});
    const qsizetype index = paper.texts.indexOf("250");
    ASSERT_GE(index, 0) << paper.texts.join('|').toStdString();
    const double x = page.canvas().mapping().toUser(paper.places[index]).x();
    EXPECT_GT(x, 3);
    EXPECT_LT(x, 3.5);
}

TEST(ValueRow, TheColumnsShareTheRoomAndAValueBeyondThemRunsOnPastIt) {
    BarePage bare;
    auto& [paper, painter, letterhead, job, page] = bare;
    // Two columns from 3 to 9 cm are 3 cm each; the third value starts where a third column would, at 9.
    PrintValueRow(page, 0, "Flöden", {11, 22, 33}, "l/s",
                  {.decimals = 0, .xValues = 3, .xEnd = 9, .columns = 2});
    const auto left = [&](const QString& text) {
        const qsizetype index = paper.texts.indexOf(text);
        EXPECT_GE(index, 0) << text.toStdString() << " in " << paper.texts.join('|').toStdString();
        return index < 0 ? -1.0 : page.canvas().mapping().toUser(paper.places[index]).x();
    };
    EXPECT_NEAR(left("22") - left("11"), 3, 0.05);
    EXPECT_GT(left("33"), 9);
    EXPECT_LT(left("33"), 9.5);
}
