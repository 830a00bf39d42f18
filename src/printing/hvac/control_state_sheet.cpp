#include "printing/hvac/control_state_sheet.h"

#include "core/texts.h"
#include "printing/hvac/control_state_drawing.h"
#include "printing/pages/page_flow.h"
#include "printing/pages/print_job.h"
#include "project/project.h"
#include "results/run.h"

void printClimateControlState(PrintJob& job, const Run& run, DayType dayType, DayPart part, float temp) {
    const HeatSupplyMaxima maxima = heatSupplyMaxima(run, dayType);
    ControlStateView view{.state = climateControlState(run, dayType, part, temp, maxima), .maxima = maxima};
    view.air = view.state.air;
    view.drawWeather = false;
    // The working day's system decides the picture of the unit and which ducts are described.
    const SystemType workday = run.inputs->control(DayType::Workday).Bv_Systemval;
    view.state.noAirTreatment = workday == SystemType::ExhaustAir || workday == SystemType::NaturalDraught;

    // The sheet's own title, the same in every language; the outdoor temperature stands at the duct's inlet.
    PageFlow flow(job, {.title = "Status Klimatanläggning", .subtitle = QString()});
    const QRectF place = flow.take(airPartSize.height() / airPartSize.width() * 17);
    flow.page().PrintPictureBox([&](const Canvas& canvas) { drawAirPart(canvas, view); }, airPartSize, place);
    flow.space(0.4);

    const std::array<std::optional<float>, 3> drops =
        view.air ? supplyDuctDrops(run, dayType, view.air->flow, view.air->temps[3], view.air->temps[0])
                 : std::array<std::optional<float>, 3>{};
    const bool airHandling = hasSupplyAir(workday);
    const QSizeF boxSize(420, 140);
    QRectF row = flow.take(2 * 4.0);
    for (int zone = 0; zone < 4; ++zone) {
        // Only the extract duct before the unit is there in every system.
        if (zone != 2 && !airHandling) continue;
        const QRectF box(row.left() + (zone % 2) * 8.5, row.top() + (zone / 2) * 4.0, 8.0,
                         8.0 * boxSize.height() / boxSize.width());
        flow.page().PrintPictureBox(
            [&](const Canvas& canvas) {
                drawZoneInformation(canvas, QRectF(QPointF(1, 1), boxSize - QSizeF(2, 2)),
                                    zoneInformation(zone, drops));
            },
            boxSize, box);
    }
}
