#include "printing/measures/measure_description_printout.h"

#include <QRegularExpression>

#include "core/texts.h"
#include "project/measures/builtin_packages.h"
#include "support/gui/gallery.h"

namespace {

/// A text a character a unit wide.
double characters(const QString& text) { return static_cast<double>(text.size()); }

Project withOffices(Project project) {
    Set_Kontor_Nybyggnation(project.measurePackage, project.building);
    return project;
}

}  // namespace

TEST(MeasureDescriptionRows, CutWideLinesFiveCharactersAtATime) {
    const QStringList rows =
        descriptionRows("kort\n" + QString(23, 'x') + "\nrest utan radslut", 12, characters);
    // 23 characters are tried at 23, 18, 13 and 8; the 15 left at 15 and 10.
    EXPECT_EQ(rows,
              (QStringList{QString(56, '-'), "kort", QString(8, 'x'), QString(10, 'x'), QString(5, 'x')}));
}

TEST(MeasureDescriptionPrintout, HasEveryMeasureOnItsPages) {
    TestWorkspace workspace;
    const Project project = withOffices(workspace.project());
    const QString text = printedText(workspace, measurePackagePrintout(project));
    expectNoPlaceholder(text);
    for (const char* name :
         {"Åtgärd nr 1 : Bättre fasadisolering", "Åtgärd nr 11 : Tätare klimatskal", "Vizarudoruda"})
        EXPECT_TRUE(text.contains(name)) << name;
    // Each description ends with the package's own lines about the measure, the facade shares last.
    const QString simplified = text.simplified();
    EXPECT_TRUE(
        simplified.contains("Fasaderna på hela byggnaden ändras så de får ett uvärde på 0,13 W/m²·°C"));
    EXPECT_EQ(simplified.count("Andel av fasad som ska åtgärdas. Söder:1 Öster:1 Väster:1 Norr:1"), 11);
}

GALLERY_PRINTOUT(MeasureDescriptions,
                 ("Vizarudoruda", withOffices(workspace.project()).measurePackage.Åtgärd(1).Namn),
                 measurePackagePrintout(withOffices(workspace.project())))

TEST(MeasureDescriptionRows, GoOnOnANewPageAfterTheLastRow) {
    // A page filled to its last row is followed by a new page at once, even when no row is left for it.
    QStringList rows{QString(56, '-')};
    for (int line = 1; line <= 10; ++line) rows << QString("rad %1").arg(line);
    struct Case {
        int startRow;
        int maxRow;
        int nextRow;
        int pages;
    };
    for (const Case& c : {Case{1, 20, 12, 1}, Case{15, 20, 6, 2}, Case{10, 20, 1, 2}}) {
        int next = 0;
        const Letterhead letterhead;
        const QList<QImage> pages = printToImages(letterhead, [&](PrintJob& job) {
            std::optional<Page> page;
            next = NicePrintRows(job, page, rows, c.startRow, c.maxRow);
        });
        EXPECT_EQ(next, c.nextRow) << c.startRow;
        EXPECT_EQ(pages.size(), c.pages) << c.startRow;
    }
}

// Each page of the descriptions is headed by the wide title with the date and, under it, the time at its
// right, and shows neither the climate nor the user's form header.
TEST(MeasureDescriptionPrintout, EachPageHasTheWideTitleWithTheDateAndTime) {
    TestWorkspace workspace;
    const Printout printout = measurePackagePrintout(withOffices(workspace.project()));
    static const QRegularExpression date(R"(^\d{4}-\d\d-\d\d$)"), time(R"(^\d\d:\d\d:\d\d$)");
    QMap<int, QList<double>> dates, times;
    int pages = 0;
    for (const PrintedWord& word : printedWords(workspace, printout)) {
        pages = std::max(pages, word.page);
        if (word.left < 16.1) continue;
        if (date.match(word.text).hasMatch()) dates[word.page] << word.top;
        if (time.match(word.text).hasMatch()) times[word.page] << word.top;
    }
    ASSERT_GT(pages, 1);
    for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE(page);
        ASSERT_EQ(dates.value(page).size(), 1);
        ASSERT_EQ(times.value(page).size(), 1);
        EXPECT_NEAR(times[page].first() - dates[page].first(), 0.55, 0.05);  // the cells at 0.1 and 0.65 cm
    }
    EXPECT_FALSE(printedText(workspace, printout).contains(Strings(1467) + ":"));  // Climate
}
