#include "printing/envelope/u_value_table.h"

#include <functional>

#include "core/number_format.h"
#include "core/texts.h"

namespace {

using C = SummaryColumn;
using Quantity = std::function<double(const SummaryColumn&)>;

using enum SummaryQuantity;

struct RowLayout {
    int caption;
    SummaryQuantity quantity;
    Quantity value;
    Quantity shownAboveZero = [](const C&) { return 1; };
    bool isTotal = false;
    bool perGrossArea = false;  ///< a mean over the gross area
};

QList<RowLayout> layout(SummaryWeight weight) {
    const bool net = weight == SummaryWeight::NetArea;
    const Quantity opaqueU = net ? &C::uValueByNetArea : &C::uValue;
    const Quantity windowUA = [](const C& column) { return column.windowArea * column.windowU; };
    const Quantity doorUA = [](const C& column) { return column.doorArea * column.doorU; };
    return {
        {net ? 4391 : 4198, Area, &C::netArea},          // Base construction
        {net ? 25400 : 4199, UValue, opaqueU, opaqueU},  // its U-value, Swedish on paper
        {4200, Area, &C::windowArea, windowUA},          // Windows
        {4202, UValue, &C::windowU, windowUA},           // their U-value
        {4369, Area, &C::doorArea, doorUA},              // Doors
        {4370, UValue, &C::doorU, doorUA},               // their U-value
        {.caption = 4371,
         .quantity = UValue,
         .value = &C::plainU,
         .perGrossArea = true},                                                    // Mean U, no bridges
        {4372, UA, &C::plainUA},                                                   // UA without bridges
        {4373, UA, &C::pointUA},                                                   // UA of point bridges
        {4374, UA, &C::linearUA},                                                  // UA of linear bridges
        {4375, Area, &C::bridgeArea},                                              // Bridges with area
        {4376, UA, &C::areaUA},                                                    // their UA
        {.caption = 4377, .quantity = UA, .value = &C::totalUA, .isTotal = true},  // Total UA
        {.caption = 4378, .quantity = UValue, .value = &C::Um, .isTotal = true, .perGrossArea = true},  // Um
        {4379, Area, &C::grossArea},  // Total area
    };
}

/// The sum column's means over no area at all read -1, which a surface's column never shows.
bool noEnvelopeArea(const UValueSummary& summary) { return summary.sum.grossArea == 0; }

const QString noAreaMean = QStringLiteral("-1");

QString cellOf(const RowLayout& row, const SummaryColumn& column) {
    // The inputs are single precision; more digits would only show their rounding.
    return row.shownAboveZero(column) > 0 ? FormatNumberForPrint(static_cast<float>(row.value(column)))
                                          : QString();
}

}  // namespace

QString nameOf(EnvelopeSurface surface) { return Strings(4180 + static_cast<int>(surface)); }

QStringList summaryHeadings() {
    // Roof, the four walls, base slab and sum
    return {Strings(4180), Strings(4380), Strings(4381), Strings(4382),
            Strings(4383), Strings(4384), Strings(4387)};
}

QList<SummaryRow> summaryRows(const UValueSummary& summary, SummaryWeight weight) {
    QList<SummaryRow> rows;
    for (const RowLayout& row : layout(weight)) {
        QStringList cells;
        for (const SummaryColumn& column : summary.surfaces) cells << cellOf(row, column);
        cells << (row.perGrossArea && noEnvelopeArea(summary) ? noAreaMean : cellOf(row, summary.sum));
        rows << SummaryRow{Strings(row.caption), cells, row.isTotal, row.quantity};
    }
    return rows;
}
