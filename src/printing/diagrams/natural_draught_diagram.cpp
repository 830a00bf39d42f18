#include "printing/diagrams/natural_draught_diagram.h"

#include "core/texts.h"
#include "printing/diagrams/diagram_colours.h"
#include "printing/diagrams/diagram_scales.h"

namespace {

constexpr double airHeat = 1215.6;  // J/m³K

// The curves and their colours come in the order of the indoor-temperature diagram's options.
enum Line { mean, lowest, highest, sorted, outdoor };

}  // namespace

// A building without a volume has no air change to show: its curve lies at 0 and the frame is drawn whole,
// where a division by zero would end the drawing half-way with an error box that says no more than that.
double airChangesPerHour(double lossFactor, double volume) {
    return volume > 0 ? lossFactor * 3600 / (airHeat * volume) : 0;
}

double airChangeScaleTop(double largest) {
    constexpr std::pair<double, double> steps[]{{300, 3000}, {150, 300}, {90, 150},  {60, 90},    {30, 60},
                                                {15, 30},    {9, 15},    {6, 9},     {3, 6},      {1.5, 3},
                                                {0.9, 1.5},  {0.6, 0.9}, {0.3, 0.6}, {0.15, 0.3}, {0, 0.15}};
    for (auto [above, top] : steps)
        if (largest > above) return top;
    return 1;
}

DiagramContent naturalDraughtDiagram(const ComparedRuns& runs, double volume, bool airChanges,
                                     const DiagramSettings& settings) {
    const ClassWalk& walk = runs.now;
    const SystemTables& system = walk.day.system;
    const ClassTable& outdoorTemp = walk.statistics.Kv_ClassTemp;
    const bool steps = settings.Pl_CurvesAsBars;
    const auto colourOf = [&](Line line) {
        return curveColour(settings, DiagramSettings::temperatureCurves, line);
    };

    // The power axis's top is neither read nor set: this diagram has no power axis. The temperatures have a
    // zone of their own, 15 to 40 °C, that no curve moves; marked every 5 °C, labelled at 20, 30 and 40.
    Panel panel{Strings(544) + " [°C]", [](double, double) { return AxisScale{15, 40, 5, 5, -1, 10}; }};
    panel.grid = DottedGrid{.step = 1, .from = 15, .to = 40};
    if (runs.previousRoom && settings.Pl_RetMem)  // Previous room temperature
        panel.curves << Curve{Strings(1267),
                              "°C",
                              runs.previousRoom->trace(runs.previousRoom->day.system.Lv_ClassIndoorTemp),
                              {colours::previousRun, 2}};
    const auto add = [&](Line line, int name, const Trace& trace, const QColor& colour) {
        if (trace.isEmpty()) return;
        panel.curves << Curve{Strings(name), "°C", trace, {colour, line == sorted ? 1.3 : 2}};
        // The sorted hours are drawn a tenth of a degree below the mean that they often run along.
        if (line == sorted) panel.curves.last().drawnAs = raised(trace, -0.1);
    };
    const auto warmerBefore = [&](int c) { return walk.at(outdoorTemp, std::max(c - 1, -100)) > 10; };
    if (steps) {
        // As steps the outdoor air shows only where it is warm, and the spread of the room temperatures too.
        if (settings.DiagOption_m2(9))
            add(outdoor, 2714, walk.trace(outdoorTemp, [&](int c) { return walk.at(outdoorTemp, c) > 10; }),
                colourOf(outdoor));
        if (settings.DiagOption_m2(3))
            add(lowest, 2712, walk.trace(allDay(system.lowestIndoorTemp)), colourOf(lowest));
        if (settings.DiagOption_m2(5))
            add(highest, 2713, walk.trace(allDay(system.highestIndoorTemp)), colourOf(highest));
        if (settings.DiagOption_m2(7))
            add(sorted, 2710, walk.trace(system.Lv_SortedIndoorTemp), colourOf(sorted));
    } else {
        // The outdoor air is red after the classes warmer than 10 °C, light grey (the previous run's grey,
        // seen on white) after the others, and begins at the second class.
        const auto afterFirst = [&](const ClassWalk::Filter& keep) {
            Trace trace = walk.trace(outdoorTemp, keep);
            if (!trace.isEmpty() && trace.first().from == 0) trace.removeFirst();
            return trace;
        };
        add(outdoor, 2714, afterFirst(warmerBefore), QColor(255, 0, 0));
        panel.curves << Curve{{}, "°C", afterFirst(std::not_fn(warmerBefore)), {colours::previousRun, 1.2}};
    }
    add(mean, 2711, walk.trace(system.Lv_ClassIndoorTemp), colourOf(mean));
    // The highest outdoor temperature of the part of the day is marked in the axis grey: white would not be
    // seen on the white ground.
    const double warmest = walk.statistics.Kv_HighTemp(walk.part);
    panel.marks << EdgeMark{Qt::RightEdge, warmest, colours::axis}
                << walk.mark(Qt::RightEdge, system.Lv_ClassIndoorTemp, QColor(0, 0, 0), true);

    // Every class counts for the scale, also those without hours, so that day and night share it. The curves
    // begin at the site's lowest class and read no class beside the table, so none can fail part-way.
    const auto changes = [&system, volume](DayPart, int c) {
        return airChangesPerHour(system.Lv_LeakUA(c), volume);
    };
    double largest = 0;
    for (int c : tempClasses) largest = std::max(largest, changes(DayPart::Day, c));
    const double top = airChangeScaleTop(largest);
    // Natural draught, in air changes per hour; the unit is not broken at its slash.
    Panel strip{QStringLiteral("Självdrag [oms/\u2060timma]"), [top](double, double) {
                    return AxisScale{0, top, 3, 10, 1};
                }};
    strip.grid = DottedGrid{.step = top / 30};  // thirty to the zone, as the temperatures have one a degree
    if (airChanges && !steps)
        strip.curves << Curve{Strings(3990), Strings(31776), walk.trace(changes), {QColor(0, 255, 0), 2}};
    return {.main = panel, .strip = strip, .start = settings.DiagOption_m2(0) ? 0.5 : 0};
}
