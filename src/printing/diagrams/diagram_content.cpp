/*
 * Builds what one diagram shows from a run and a request. Control enters at contentOf, which lets
 * curvesOf set up the runs to compare and choose the builder for the kind. The finished content is
 * then changed in place: emptied if only the frame is wanted, given its steps and start, and last
 * cut to that start.
 */
#include "printing/diagrams/diagram_content.h"

#include "printing/diagrams/air_diagrams.h"
#include "printing/diagrams/building_diagrams.h"
#include "printing/diagrams/natural_draught_diagram.h"
#include "project/project.h"

namespace {

DiagramContent curvesOf(const Run& run, DayPart part, const DiagramRequest& request,
                        const DiagramSettings& settings) {
    ComparedRuns runs{{run, request.dayType, part}};
    const auto walk = [&](std::optional<ClassWalk>& previous, const Run* before) {
        if (before) previous.emplace(*before, request.dayType, part);
    };
    walk(runs.previous, request.previous);
    // The room and the free heat may each have a run of their own to compare with; otherwise they
    // share the common one. With neither, the optional stays empty.
    walk(runs.previousRoom, request.previousRoom ? request.previousRoom : request.previous);
    walk(runs.previousFreeHeat, request.previousFreeHeat ? request.previousFreeHeat : request.previous);
    // Without a split by day type the workday's control applies, while the walks above still read
    // the requested day type.
    const ClimateControl& control =
        run.inputs->control(run.Pl_DayTypeSplit ? request.dayType : DayType::Workday);
    switch (request.kind) {
        case DiagramKind::IndoorTemperatures: return indoorDiagram(runs, settings);
        case DiagramKind::Temperatures:
            return temperatureDiagram(runs, control.setPoints.Lv_MaxTillatenTemp(DayPart::Day),
                                      request.operatingModes, settings);
        case DiagramKind::ClimateControl:
            return climateControlDiagram(runs.now, control, request.hatched, settings.Pl_CurvesAsBars);
        case DiagramKind::AirFlows: return airFlowDiagram(runs.now, control);
        case DiagramKind::NaturalDraught:
            return naturalDraughtDiagram(runs, run.inputs->building.Bv_VOLYM, request.airChanges, settings);
        case DiagramKind::Power: break;
    }
    return powerDiagram(runs, request.guideLines, settings);
}

}  // namespace

namespace {

/// The classes below the axis's start stand at its start.
void collapseBelow(Trace& trace, double start) {
    // With a start of 0.4, a class from 0.1 to 0.3 shrinks to no width at 0.4 and one from 0.3 to
    // 0.6 begins at 0.4. No point is removed, so traces that are read side by side keep matching
    // indices.
    for (TracePoint& point : trace) {
        point.from = std::max(point.from, start);
        point.to = std::max(point.to, start);
    }
}

void collapseBelow(Panel& panel, double start) {
    for (Curve& curve : panel.curves) {
        collapseBelow(curve.trace, start);
        if (curve.drawnAs) collapseBelow(*curve.drawnAs, start);
    }
    for (Band& band : panel.bands) {
        collapseBelow(band.first, start);
        collapseBelow(band.second, start);
    }
}

}  // namespace

// The previous value moves along with the value, or the joins between classes would break. The
// trace is a copy, so the caller's own stays as it was.
Trace raised(Trace trace, double by) {
    for (TracePoint& point : trace) {
        point.before += by;
        point.value += by;
    }
    return trace;
}

DiagramContent contentOf(const Run& run, DayPart part, const DiagramRequest& request,
                         const DiagramSettings& settings) {
    // Nothing in drawing a diagram can fail while it draws: the axis start stays below 100 %, the whole day
    // is drawn at its mean, and every class read lies in the run's own range. So no diagram has an error
    // message of its own.
    DiagramContent content = curvesOf(run, part, request, settings);
    if (request.frameAlone)
        for (Panel* panel : {&content.main, content.strip ? &*content.strip : nullptr})
            if (panel) {
                // Scale, titles, grid and axis bars remain, as they make up the frame.
                panel->curves.clear();
                panel->bands.clear();
                panel->marks.clear();
                panel->lines.clear();
            }
    // Air flows keep their slopes even where the setting asks for bars.
    content.steps = settings.Pl_CurvesAsBars && request.kind != DiagramKind::AirFlows;
    if (request.kind == DiagramKind::Power || request.kind == DiagramKind::AirFlows)
        content.start = std::clamp<int>(settings.Pv_Enlarge, 0, 99) / 100.0;
    if (content.start > 0)
        for (Panel* panel : {&content.main, content.strip ? &*content.strip : nullptr})
            if (panel) collapseBelow(*panel, content.start);
    return content;
}
