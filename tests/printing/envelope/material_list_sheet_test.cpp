/*
 * Prints two material lists and reads them back: the library sheet as lines of text, and the
 * editor's list both as text and as words with positions in centimetres. The library tests share
 * materialList, which the gallery printout at the end also uses.
 */
#include "printing/envelope/material_sheet.h"

#include "core/texts.h"
#include "project/library/material_library.h"
#include "support/gui/gallery.h"

namespace {

Printout materialList(const Material& library) {
    // The library is captured by copy, so the printout stays valid after a temporary argument such
    // as builtInMaterials() is gone.
    return [library](PrintJob& job) { printMaterialListSheet(job, library); };
}

TEST(MaterialListSheet, PrintsTheAirGapAndEveryMaterialOnOnePageAsStored) {
    TestWorkspace workspace;
    Material library = builtInMaterials();
    // Only the materials are replaced; the air gap stays the built-in one, which the row with
    // index -1 expects.
    library.materials = {{.Name = "Betong", .Lambda = 1.7f, .Thickness = 150},
                         {.Name = "", .Lambda = 0.04f, .Types = MaterialKind::AirGap, .Thickness = 45}};
    const QString text = printedText(workspace, materialList(library));
    EXPECT_EQ(printedText(workspace, materialList(builtInMaterials())).count('\f'), 1) << "the built-in list";
    // The headings, then the air gap at index -1 and the materials in their order.
    QStringList lines;
    // Collapses the padding between columns to single blanks, so rows compare as plain words; the
    // nameless material's row then begins with its index, 1.
    for (const QString& line : text.split('\n')) lines << line.simplified();
    const qsizetype headings =
        lines.indexOf(QStringList{Strings(683), Strings(684), Strings(685), Strings(686)}.join(' '));
    ASSERT_GE(headings, 0);
    EXPECT_EQ(lines.mid(headings + 1, 4),
              QStringList({"", library.airGap.Name + " -1 0 10", "Betong 0 1,7 150", "1 0,04 45"}))
        << "an empty name leaves its cell empty";
}

// The editor's list: 70 materials a page, each kind with the figures it has.
TEST(MaterialEditorList, PrintsSeventyMaterialsAPage) {
    TestWorkspace workspace;
    // One more than a page holds, so index 70 alone moves to page two.
    QList<MaterialSpec> materials(71, {.Name = "Tegel", .Lambda = 0.6f, .Thickness = 120});
    materials[1] = {.Name = "Spalt", .Types = MaterialKind::AirGap, .Thickness = 20};
    // For a fixed resistance Lambda carries the resistance itself: 0.25 prints as 0,25 [m²K/W],
    // with no thickness after it.
    materials[2] = {.Name = "Skiva", .Lambda = 0.25f, .Types = MaterialKind::FixedResistance};
    materials[70].Name = "Sist";
    const QString text = printedText(workspace, [&](PrintJob& job) { printMaterials(job, materials); });
    const QStringList pages = text.split('\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 2);
    QStringList lines;
    for (const QString& line : pages[0].split('\n')) lines << line.simplified();
    EXPECT_TRUE(lines.contains("0 Tegel " + Strings(687) + " 0,6 [W/m,K] 120 [mm]"));
    EXPECT_TRUE(lines.contains("1 Spalt " + Strings(675) + " 20 [mm]"));
    EXPECT_TRUE(lines.contains("2 Skiva " + Strings(690) + " 0,25 [m²K/W]"));
    EXPECT_TRUE(pages[1].contains(Strings(682).arg(2)));
    EXPECT_TRUE(pages[1].contains("70 Sist"));
    EXPECT_FALSE(pages[0].contains("70 Sist"));
}

// A full page: the page number at 2 cm, the first line at 3 cm and the last at 3 + 0.35 · 69 = 27.15 cm,
// clear of the footer below it.
TEST(MaterialEditorList, AFullPageEndsAboveTheFooter) {
    TestWorkspace workspace;
    QList<MaterialSpec> materials(70, {.Name = "Tegel", .Lambda = 0.6f, .Thickness = 120});
    materials[69].Name = "Sist";
    // The -1 values mean not found; first starts at 100, below any word on the page, so that the
    // minimum can replace it.
    double heading = -1, first = 100, last = -1, footer = -1;
    for (const PrintedWord& word :
         printedWords(workspace, [&](PrintJob& job) { printMaterials(job, materials); })) {
        if (Strings(682).arg(1).startsWith(word.text) && heading < 0) heading = word.top;  // Page 1
        if (word.text == "Tegel") first = std::min(first, word.top);
        if (word.text == "Sist") last = word.top;
        // Skips the same word higher up on the page, so only the one in the footer counts.
        if (word.text == "QH5" && word.top > 20) footer = word.top;
    }
    ASSERT_GT(heading, 0);
    EXPECT_NEAR(first - heading, 1, 0.05);
    EXPECT_NEAR(last - first, 0.35 * 69, 0.05);
    ASSERT_GT(footer, 0);
    // Allows 0.4 cm for the height of the last line: from 27.15 it reaches 27.55.
    EXPECT_LT(last + 0.4, footer) << "the last line runs into the footer";
}

}  // namespace

GALLERY_PRINTOUT(MaterialListSheet,
                 (Strings(681), builtInMaterials().airGap.Name, builtInMaterials().materials.back().Name),
                 materialList(builtInMaterials()))
