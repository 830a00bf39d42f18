#include "printing/hvac/control_state_sheet.h"

#include "core/texts.h"
#include "printing/hvac/control_state_drawing.h"
#include "printing/pages/page.h"
#include "printing/pages/print_job.h"
#include "project/project.h"
#include "results/run.h"

namespace {

/// The layout's places are in twips, 567 to the centimetre.
constexpr double cm(double twips) { return twips / 567.0; }

}  // namespace

void printClimateControlState(PrintJob& job, const Run& run, DayType dayType, DayPart part, float temp) {
    const HeatSupplyMaxima maxima = heatSupplyMaxima(run, dayType);
    ControlStateView view{.state = climateControlState(run, dayType, part, temp, maxima), .maxima = maxima};
    view.air = view.state.air;
    view.drawWeather = false;
    // The working day's system decides the picture of the unit and which ducts are described.
    const SystemType workday = run.inputs->control(DayType::Workday).Bv_Systemval;
    view.state.noAirTreatment = workday == SystemType::ExhaustAir || workday == SystemType::NaturalDraught;
    view.noUnitCaption = false;

    // The sheet's own title, the same in every language; an empty subtitle leaves it the upper line.
    const Page page = job.newPage({"Status Klimatanläggning", QString()});
    // The sheet's area, 15.48 × 21.19 cm at 2.0, 5.0: the schematic at its top, the bars from 15.66 cm down.
    const QRectF sheet(2.0, 5.0, cm(8775), cm(12015));
    // The headings print at 18 pt and "Room" at 13.5 pt; a point of the drawing is 96/72 of its units.
    const double paperPointsPerPoint = 96.0 / 72 * (sheet.width() / airSchematicPart.width()) / (2.54 / 72);
    view.headingSize = 18 / paperPointsPerPoint;
    view.roomSize = 13.5 / paperPointsPerPoint;
    page.canvas().box(sheet, {Qt::white});
    page.PrintPictureBox([&](const Canvas& canvas) { drawAirSchematic(canvas, view); },
                         airSchematicPart.size(), {sheet.topLeft(), QSizeF(sheet.width(), 0)});
    if (view.state.noAirTreatment) {
        // Without an air-handling unit a white panel lies over its part of the schematic, 4575 × 3015 twips
        // at 0, 840, holding only the two flow arrows of 480 × 480 twips: at 3840, 960 to the left, at 3840,
        // 1560 to the right. It is drawn in the schematic's units.
        const double unit = airSchematicPart.width() / 8775;
        page.PrintPictureBox(
            [unit](const Canvas& canvas) {
                canvas.box(canvas.area(), {Qt::white});
                const double left = 3840 * unit, right = (3840 + 480) * unit;
                for (const auto& [top, leftwards] : {std::pair{960.0, true}, {1560.0, false}}) {
                    const double y = (top + 240) * unit;
                    if (leftwards)
                        canvas.arrow({right, y}, {left, y}, {Qt::black, 2});
                    else
                        canvas.arrow({left, y}, {right, y}, {Qt::black, 2});
                }
            },
            QSizeF(4575 * unit, 3015 * unit), {sheet.left(), sheet.top() + cm(840), cm(4575), cm(3015)});
    }
    page.PrintPictureBox(
        [&](const Canvas& canvas) {
            const QRectF from = airBarsPart;
            drawAirBars(canvas.scaled({from.left(), from.right(), from.top(), from.bottom()}), view);
        },
        airBarsPart.size(), {sheet.topLeft() + QPointF(0, cm(8880)), QSizeF(sheet.width(), 0)});

    const std::array<std::optional<float>, 3> drops =
        view.air ? supplyDuctDrops(run, dayType, view.air->flow, view.air->temps[3], view.air->temps[0])
                 : std::array<std::optional<float>, 3>{};
    // The four ducts' pictures, 4000 × 2175 twips each, on a grid of 8.0 by 4.0 cm from 4.0, 12.5. Only the
    // extract duct before the unit is there in every system; the others only with an air-handling unit.
    const bool airHandling = hasSupplyAir(workday);
    const QSizeF boxSize(300, 300 * 2175.0 / 4000);
    for (int zone = 0; zone < 4; ++zone) {
        if (zone != 2 && !airHandling) continue;
        const QRectF box(4.0 + (zone % 2) * 8.0, 12.5 + (zone / 2) * 4.0, cm(4000), cm(2175));
        page.PrintPictureBox(
            [&](const Canvas& canvas) {
                drawZoneInformation(canvas, QRectF(QPointF(1, 1), boxSize - QSizeF(2, 2)),
                                    zoneInformation(zone, drops));
            },
            boxSize, box);
    }
}
