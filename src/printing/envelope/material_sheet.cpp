#include "printing/envelope/material_sheet.h"

#include "core/number_format.h"
#include "core/texts.h"
#include "printing/pages/page.h"
#include "printing/pages/page_flow.h"
#include "project/library/material_library.h"

namespace {

/// Kind, value and thickness.
QStringList dataOf(const MaterialSpec& material) {
    const QString value = numberText(material.Lambda);
    const QString thickness = numberText(material.Thickness) + " mm";
    switch (material.Types) {
        case MaterialKind::Conducting: return {Strings(687), value + " W/m·°C", thickness};
        case MaterialKind::BuiltInAirGap:
        case MaterialKind::AirGap: return {Strings(675), "", thickness};
        case MaterialKind::FixedResistance: return {Strings(690), value + " m²·°C/W", ""};
    }
    return {numberText(static_cast<int>(material.Types)), value, thickness};
}

}  // namespace

void printMaterials(PrintJob& job, const QList<MaterialSpec>& materials) {
    QList<TableRow> rows;
    for (const MaterialSpec& material : materials)
        rows << TableRow{QStringList{numberText(rows.size()), material.Name} + dataOf(material)};
    // Material list: no., material, kind, lambda, thickness
    PageFlow(job, {.title = Strings(681)})
        .table({{Strings(21220), 0.6},
                {Strings(683), 5, Qt::AlignLeft},
                {Strings(684), 3, Qt::AlignLeft},
                {Strings(685), 2},
                {Strings(686), 2}},
               rows, 8);
}

void printMaterialListSheet(PrintJob& job, const Material& library) {
    const Page page = job.newPage({Strings(681)});  // Material list
    const CellStyle style{.size = 8, .frame = Frame::None};
    const auto row = [&](double top, const QStringList& cells) {
        for (int column = 0; const double left : {2.0, 7.0, 10.0, 13.0})
            page.PrintCell(cells[column++], {}, {left, top, 4, 0.6}, style, style);
    };
    row(4, {Strings(683), Strings(684), Strings(685), Strings(686)});  // Material, kind, lambda, thickness
    for (int index = Material::airGapIndex; index < library.NrOfMaterial(); ++index) {
        const MaterialSpec& material = library.Lists(index);
        row(5 + 0.35 * index, {material.Name, numberText(static_cast<int>(material.Types)),
                               numberText(material.Lambda), numberText(material.Thickness)});
    }
}
