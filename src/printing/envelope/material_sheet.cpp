#include "printing/envelope/material_sheet.h"

#include "core/number_format.h"
#include "core/texts.h"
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
