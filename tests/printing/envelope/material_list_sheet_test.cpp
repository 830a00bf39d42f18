#include "printing/envelope/material_sheet.h"

#include "core/texts.h"
#include "project/library/material_library.h"
#include "support/gui/gallery.h"

namespace {

Printout materialList(const Material& library) {
    return [library](PrintJob& job) { printMaterialListSheet(job, library); };
}

TEST(MaterialListSheet, PrintsTheAirGapAndEveryMaterialOnOnePageAsStored) {
    TestWorkspace workspace;
    Material library = builtInMaterials();
    library.materials = {{.Name = "Betong", .Lambda = 1.7f, .Thickness = 150},
                         {.Name = "", .Lambda = 0.04f, .Types = MaterialKind::AirGap, .Thickness = 45}};
    const QString text = printedText(workspace, materialList(library));
    EXPECT_EQ(printedText(workspace, materialList(builtInMaterials())).count('\f'), 1) << "the built-in list";
    // The headings, then the air gap at index -1 and the materials in their order.
    QStringList lines;
    for (const QString& line : text.split('\n')) lines << line.simplified();
    const qsizetype headings =
        lines.indexOf(QStringList{Strings(683), Strings(684), Strings(685), Strings(686)}.join(' '));
    ASSERT_GE(headings, 0);
    EXPECT_EQ(lines.mid(headings + 1, 4),
              QStringList({"", library.airGap.Name + " -1 0 10", "Betong 0 1,7 150", "1 0,04 45"}))
        << "an empty name leaves its cell empty";
}

}  // namespace

GALLERY_PRINTOUT(MaterialListSheet, materialList(builtInMaterials()))
