/*
 * Prints one row of the input-data grid: a label, its values in equal columns and a unit.
 * PrintValueRow works out the horizontal places from the layout and has valueCellText turn each
 * number into a word, a formatted number or nothing. An empty text means that no cell is drawn.
 */
#include "printing/pages/value_row.h"

#include "core/number_format.h"
#include "core/texts.h"

namespace {

constexpr double cellGap = 0.1;

QString heavinessWord(bool light, bool heavy) {
    return Strings(light ? 369 : heavy ? 371 : 370);  // Light, Heavy, Medium
}

}  // namespace

QString valueCellText(float value, ValueKind kind, int decimals) {
    switch (kind) {
        case ValueKind::Number:
        case ValueKind::AnyNumber: break;
        case ValueKind::Temperature:
            if (value == -99) return {};
            break;
        case ValueKind::NonNegative:
        case ValueKind::Struck:
            if (value < 0) return {};
            break;
        case ValueKind::YesNo: return Strings(value != 0 ? 1776 : 1777);                  // Yes, No
        case ValueKind::Flag: return value > 0 ? "-" : Strings(value < 0 ? 2410 : 2411);  // Yes, No
        // The limits themselves are Medium, and the scale runs the other way from the two below: a
        // high loss is light.
        case ValueKind::HeavinessByLoss: return heavinessWord(value > 0.035f, value < 0.01375f);
        case ValueKind::HeavinessByClass: return heavinessWord(value<3, value> 6);
        case ValueKind::HeavinessByStorage: return heavinessWord(value<300'000, value> 1'250'000);
    }
    return FormatPrintValue(value, decimals);
}

void PrintValueRow(const Page& page, double row, const QString& label, const QList<float>& values,
                   const QString& unit, const ValueRowLayout& layout) {
    const double left = layout.rightHalf ? 10.6 : 1.5;
    const double edge = layout.xEnd <= 9 ? 10.5 : 19.5;
    const auto print = [&](const QString& text, double from, double to, const CellStyle& style) {
        page.PrintLabelBoxFilled(text, {from, valueRowTop(row), to - from, layout.height}, style);
    };
    // Returning here also keeps the division by the number of values below from meeting zero.
    if (values.isEmpty()) {
        if (edge > layout.xEnd) print({}, left, edge, layout.label);
        return;
    }

    print(label, left, layout.xValues - cellGap, layout.label);
    // The room for values is shared by the columns; values beyond them run on past it at the same width.
    const double width =
        (layout.xEnd - layout.xValues) / (layout.columns > 0 ? layout.columns : values.size());
    CellStyle style = layout.value;
    // The label's frame and the kind's strike-through override whatever layout.value holds for
    // them.
    style.frame = layout.label.frame;
    style.struck = layout.kind == ValueKind::Struck;
    // Heaviness classes and struck-through numbers keep the standard height in a lower row.
    const bool standardHeight =
        layout.kind == ValueKind::HeavinessByClass || layout.kind == ValueKind::Struck;
    for (int column = 0; column < values.size(); ++column) {
        const QString text = valueCellText(values[column], layout.kind, layout.decimals);
        const double from = layout.xValues + width * column;
        // A blank value still uses up its column, so those after it keep their places.
        if (!text.isEmpty())
            page.PrintLabelBoxFilled(
                text, {from, valueRowTop(row), width - cellGap, standardHeight ? 0.5 : layout.height}, style);
    }
    // A row whose values reach the edge, such as xEnd 19.5, has no room for a unit and drops it.
    if (edge > layout.xEnd) print(unit, layout.xEnd, edge, layout.label);
}
