#include "printing/envelope/graphic_model_sheet.h"
#include "support/common/scoped_language.h"

#include "printing/selection/sheets.h"

#include "project/envelope/graphic/default_model.h"
#include "project/envelope/graphic/graphic_model.h"
#include "project/project.h"
#include "support/gui/gallery.h"
#include "ui/kit/print_command.h"

namespace {

/// A model whose listing prints `lines` lines: four for the counts, nine for each body and one for each
/// roof description without constructions.
QH5ArchFile modelOfLines(int lines) {
    QH5ArchFile model;
    model.Construct.clear();
    model.Cube.clear();
    for (int body = 1; body <= (lines - 4) / 9; ++body) {
        CubeClass cube;
        cube.Name = QString("Hus %1").arg(body);
        model.Cube.push_back(cube);
    }
    FasadeData roof;
    roof.parts.clear();
    model.surfaces.assign(static_cast<std::size_t>((lines - 4) % 9), roof);
    return model;
}

/// The pages of a printout's text, without the form feed that ends each.
QStringList pagesOf(TestWorkspace& workspace, const Printout& printout) {
    QStringList pages = printedText(workspace, printout).split('\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

Printout editorPrintout(const QH5ArchFile& model) {
    return [model](PrintJob& job) { PrintGraph(job, model); };
}

Printout sheetPrintout(const QH5ArchFile& model) {
    return [model](PrintJob& job) { PrintArch::PrintData(job, model); };
}

QH5ArchFile drawnOffice(TestWorkspace& workspace) {
    QH5ArchFile model;
    NewSet(model, workspace.project().building);
    return model;
}

}  // namespace

GALLERY_PRINTOUT(GraphicModelDescription, (Strings(7102), drawnOffice(workspace).Cube.at(0).Name),
                 editorPrintout(drawnOffice(workspace)))
GALLERY_PRINTOUT(GraphicInputSheet, ("Grafisk indata", "Norra flygeln", "Södra flygeln"), [&] {
    QH5ArchFile model = drawnOffice(workspace);  // three bodies of the drawn office run onto a second page
    for (const QString& wing : {"Norra flygeln", "Södra flygeln"}) {
        model.Cube.push_back(model.Cube[0]);
        model.Cube.back().Name = wing;
    }
    return sheetPrintout(model);
}())

TEST(GraphicModelDescription, EditorPrintsFortyLinesAPageWithThePageCountInItsTitle) {
    TestWorkspace workspace;
    const struct {
        int lines;
        int pages;
    } cases[] = {{4, 1}, {40, 1}, {41, 2}, {80, 2}, {4 + 9 * 10, 3}};
    for (const auto& [lines, pages] : cases) {
        SCOPED_TRACE(lines);
        const QStringList printed = pagesOf(workspace, editorPrintout(modelOfLines(lines)));
        ASSERT_EQ(printed.size(), pages);
        for (const QString& page : printed)
            EXPECT_EQ(page.contains("Grafisk indata, " + QString::number(pages) + " sidor"), pages > 1);
        EXPECT_TRUE(printed.first().contains("Grafisk indata"));
        // The last line is the count of constructions; a page holds it alone only after 40 full lines.
        EXPECT_TRUE(printed.last().contains("Konstruktioner: 0 st"));
        EXPECT_EQ(printed.last().contains("Ytbeskrivningar"), lines % 40 != 1);
    }
    // The page count keeps its Swedish word after the translated title.
    const InEnglish english;
    EXPECT_TRUE(
        pagesOf(workspace, editorPrintout(modelOfLines(41))).first().contains("Graphic input, 2 sidor"));
}

TEST(GraphicModelDescription, SheetNumbersItsPagesAndPutsEveryLineOnOne) {
    TestWorkspace workspace;
    const struct {
        int lines;
        QStringList subtitles;
    } cases[] = {{51, {"En sida"}},
                 {52, {"Sida 1 av totalt 2", "Sida 2 av totalt 2"}},
                 {4 + 9 * 40, {"Sida 1 av totalt 8", "Sida 7 av totalt 8", "Sida 8 av totalt 8"}}};
    for (const auto& [lines, subtitles] : cases) {
        SCOPED_TRACE(lines);
        const QH5ArchFile model = modelOfLines(lines);
        const QStringList printed = pagesOf(workspace, sheetPrintout(model));
        ASSERT_EQ(printed.size(), (lines + 50) / 51);
        EXPECT_EQ(PrintArch::NrOfPage(model), printed.size());
        EXPECT_TRUE(printed.first().contains(subtitles.first()));
        EXPECT_TRUE(printed.last().contains(subtitles.last()));
        for (const QString& page : printed) EXPECT_TRUE(page.contains("Grafisk indata"));
        // Far more lines than the 255 that once fitted, each of them on a page.
        const QString all = printed.join('\n');
        for (int body = 1; body <= (lines - 4) / 9; ++body)
            EXPECT_TRUE(all.contains(QString("Byggnadskropp %1: Hus %1").arg(body))) << body;
        EXPECT_TRUE(printed.last().contains("Konstruktioner: 0 st"));
    }
    // The sheet's title and page words are its own in every language.
    const InEnglish english;
    const QStringList printed = pagesOf(workspace, sheetPrintout(modelOfLines(52)));
    ASSERT_EQ(printed.size(), 2);
    EXPECT_TRUE(printed[0].contains("Grafisk indata"));
    EXPECT_TRUE(printed[1].contains("Sida 2 av totalt 2"));
}

TEST(GraphicModelDescription, PrintSelectionPrintsTheProjectsModel) {
    TestWorkspace workspace;
    workspace.change([](Project& project) {
        project.graphicModel = modelOfLines(4 + 9);
        project.graphicModel.Cube[0].Name = "Flygeln";
        project.BL_ArchFileUsed = true;
    });
    const SheetSources sources{workspace.project(), workspace.run(), workspace.climate(),
                               workspace.settings(), &workspace.libraries()};
    const SheetChoice choice = *dispatcherSheet(27);
    ASSERT_TRUE(willPrint(sources, choice));
    const QStringList printed = pagesOf(workspace, selectionPrintout(sources, {choice}));
    ASSERT_EQ(printed.size(), 1);
    EXPECT_TRUE(printed[0].contains("Byggnadskropp 1: Flygeln"));
    EXPECT_TRUE(printed[0].contains("En sida"));
}
