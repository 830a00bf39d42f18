/*
 * Splits each line of a materials file into fields and turns it into a record of the standard
 * list. The reader decides which lines count and reports a material without conductivity, but
 * keeps it in the list all the same.
 */
#include "project/library/standard_materials.h"

#include <QRegularExpression>

#include "core/messages.h"
#include "core/number_input.h"
#include "core/rounding.h"
#include "core/texts.h"

namespace {

constexpr int longestSkippedLine = 10;

StdMaterialPart_Class Interpretate(const QString& line) {
    // A single space stays inside a field, so a name may hold several words. On a short line the
    // missing fields read as empty strings through value().
    static const QRegularExpression separator(" {2,}|¤");
    const QStringList fields = line.split(separator);
    const auto real = [&](int i) { return static_cast<float>(TextToValue(fields.value(i))); };
    const auto whole = [&](int i) { return roundToInt(TextToValue(fields.value(i))); };
    return {.Name = fields.value(0),
            .nr = roundToInt(leadingNumber(fields.value(1))),
            .Favorite = roundToInt(leadingNumber(fields.value(2))),
            .Dencity = real(3),
            .HeatCapacity = real(4),
            .HeatConductivity = real(5),
            .Thickness = real(6),
            .color = whole(7),
            .Pattern = whole(8),
            .Patterncolor = whole(9)};
}

}  // namespace

StdMaterial_Class readStandardMaterials(const QStringList& lines, Messages& messages) {
    StdMaterial_Class list;
    for (const QString& line : lines.mid(1)) {
        // Skipped lines do not use up the capacity, since only stored materials are counted.
        if (list.Material.size() == StdMaterial_Class::capacity) break;
        if (line.trimmed().size() <= longestSkippedLine) continue;
        const StdMaterialPart_Class& material = list.Material.emplace_back(Interpretate(line));
        if (material.HeatConductivity == 0)
            messages.informPlainly(Strings(11012).arg(material.Name));  // Lambda of %1 is zero
    }
    return list;
}
