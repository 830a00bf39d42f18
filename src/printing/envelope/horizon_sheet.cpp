#include "printing/envelope/horizon_sheet.h"

#include "core/number_format.h"
#include "core/texts.h"
#include "engine/prepare/shading_factors.h"
#include "printing/envelope/horizon_diagram.h"
#include "printing/pages/page_flow.h"
#include "project/envelope/horizon/horizon.h"

namespace {

void addParts(PageFlow& flow, const ShadingFactor& horizon) {
    // No.; name; then the start's azimuth, upper angle and opacity, lower angle and opacity, and the stop's.
    // The sheet's captions are Swedish in every language.
    QList<TableColumn> columns{{Strings(21220), 0.5}, {Strings(21238), 2, Qt::AlignLeft}};
    for (int edge : {21225, 21227}) {  // Start, Stopp: their azimuth
        columns << TableColumn{Strings(edge) + '\n' + Strings(21228)};
        for (int caption : {21234, 21235, 21236, 21237}) columns << TableColumn{Strings(caption)};
    }

    QList<TableRow> rows;
    for (const ShadingFactorData& part : horizon.Parts) {
        QStringList cells{numberText(rows.size()), part.Name};
        for (float value : {part.AngleLow, part.TopAngleLow, part.OpacTopAngleLow, part.BottomAngleLow,
                            part.OpacBottomAngleLow, part.AngleHigh, part.TopAngleHigh, part.OpacTopAngleHigh,
                            part.BottomAngleHigh, part.OpacBottomAngleHigh})
            cells << numberText(value);
        rows << TableRow{cells};
    }
    flow.table(columns, rows, 7.5);
}

}  // namespace

void printHorizon(PrintJob& job, const ShadingFactor& horizon, float latitude, bool coarse) {
    ShadingFactor current = horizon;
    updateShadingFactors(current, latitude);
    PageFlow flow(job, {.title = horizon.Name});
    // Under the title, only the table of parts, the diagram and the factors. They follow one another down the
    // page, so that a long table pushes the diagram down, or onto the next page, and is never printed over
    // it.
    addParts(flow, current);
    flow.drawing([&](const Canvas& canvas) { drawHorizonDiagram(canvas, current, latitude, coarse); }, 8);
    flow.drawing([&](const Canvas& canvas) { drawShadingFactors(canvas, current); }, 6);
}
