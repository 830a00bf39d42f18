#include "printing/envelope/material_sheet.h"

#include <algorithm>

#include "core/number_format.h"
#include "core/texts.h"
#include "printing/pages/page.h"
#include "printing/pages/page_flow.h"
#include "project/library/material_library.h"

namespace {

constexpr int materialsPerPage = 70;

/// Kind, value and thickness, in the columns at 10, 13 and 16 cm.
QStringList dataOf(const MaterialSpec& material) {
    const QString value = numberText(material.Lambda);
    const QString thickness = numberText(material.Thickness);
    switch (material.Types) {
        case MaterialKind::Conducting: return {Strings(687), value + " [W/m,K]", thickness + " [mm]"};
        case MaterialKind::BuiltInAirGap:
        case MaterialKind::AirGap: return {Strings(675), "", thickness + " [mm]"};
        // A fixed resistance, in the unit of one
        case MaterialKind::FixedResistance: return {Strings(690), value + " [m²K/W]", ""};
    }
    return {numberText(static_cast<int>(material.Types)), value, thickness};
}

}  // namespace

void printMaterials(PrintJob& job, const QList<MaterialSpec>& materials) {
    const CellStyle style{.size = 8, .frame = Frame::None};
    const auto cell = [&](const Page& page, const QString& text, double left, double top, double width) {
        page.PrintCell(text, {}, {left, top, width, 0.6}, style, style);
    };
    const int pages = std::max<int>(1, (materials.size() + materialsPerPage - 1) / materialsPerPage);
    for (int q = 0; q < pages; ++q) {
        // Seventy lines from 3 cm fill the page down to its footer, so the page has a frame without the form
        // header's fields, which the list would print over.
        const Page page =
            job.newPage({.title = Strings(681), .layout = PageHead::Layout::Plain});  // Material list
        cell(page, Strings(682).arg(q + 1), 2, 2, 7);                                 // Page %1
        for (int column = 0; const double left : {2.0, 10.0, 13.0, 16.0})
            cell(page, Strings(683 + column++), left, 2.5, 4);  // Material, kind, property, thickness
        for (int p = q * materialsPerPage; p < std::min<int>(materials.size(), (q + 1) * materialsPerPage);
             ++p) {
            const double y = 3 + 0.35 * (p - q * materialsPerPage);
            cell(page, QString::number(p) + " " + materials[p].Name, 2, y, 7);
            for (int column = 0; const QString& text : dataOf(materials[p]))
                cell(page, text, 10 + 3 * column++, y, 4);
        }
    }
}

// The list raises nothing of its own: it prints the library's entries as they stand.
void printMaterialListSheet(PrintJob& job, const Material& library) {
    // A frame without the form header, so that the headings at 4 cm stand clear of it
    const Page page =
        job.newPage({.title = Strings(681), .layout = PageHead::Layout::Plain});  // Material list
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
