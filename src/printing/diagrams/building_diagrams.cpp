#include "printing/diagrams/building_diagrams.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/texts.h"
#include "printing/diagrams/diagram_colours.h"
#include "printing/diagrams/diagram_scales.h"

namespace {

using Quantity = ClassWalk::Quantity;

/// The previous run's curves, in a grey that can still be seen on white.
const Stroke previousStroke{colours::previousRun, 2};

Curve temperatureCurve(int name, const Trace& trace, const Stroke& stroke) {
    return {Strings(name), "°C", trace, stroke};
}

/// The previous run's balance and room are read out in black on their light grey.
Curve previousReadInBlack(Curve curve) {
    curve.readOutText = Qt::black;
    return curve;
}

/// An axis of at least `least` to `most` °C, marked every `step` degrees and labelled at the multiples of
/// `labelled` (0: at every mark), with a grid line every `grid`.
Panel temperaturePanel(double least, double most, double step, double grid, int title = 544,
                       double labelled = 0) {
    return {Strings(title) + " [°C]", [=](double low, double high) {
                AxisScale scale =
                    fixedTemperatureScale(low, high, least, most, step, static_cast<int>(step / grid));
                scale.labelledEvery = labelled;
                return scale;
            }};
}

void addPreviousRoomTemp(Panel& panel, const ComparedRuns& runs, const DiagramSettings& settings) {
    if (!runs.previousRoom || !settings.Pl_RetMem) return;
    const Trace room = runs.previousRoom->trace(runs.previousRoom->day.system.Lv_ClassIndoorTemp);
    panel.curves << previousReadInBlack(temperatureCurve(1267, room, previousStroke));
}

double fictiveOutdoorTemp(DayPart, int c) { return classTemperature(c); }

/// What the gains leave of the losses, W/m²: heating when positive, cooling when negative.
Quantity netLoss(const ClassWalk& walk) {
    return [&day = walk.day](DayPart part, int c) {
        return day.system.Lv_BalansPower(part, c) - day.Lv_ClassGains.total(part, c);
    };
}

Quantity powerNeed(const ClassWalk& walk) {
    return [net = netLoss(walk)](DayPart part, int c) { return std::abs(net(part, c)); };
}

/// The area between two quantities, red where the building needs heat and blue where it has too much.
/// Where the balance temperature equals the class's, neither: in the temperature diagram the line from
/// one to the other would have no length.
QList<Band> needBands(const ClassWalk& walk, const Quantity& first, const Quantity& second) {
    const auto band = [&](int name, const QColor& colour, int sign) {
        const auto keep = [&](int c) {
            return sign * (walk.at(walk.day.system.Lv_BalansTemp, c) - classTemperature(c)) > 0;
        };
        return Band{Strings(name), walk.trace(first, keep), walk.trace(second, keep), colour, true};
    };
    return {band(17800, colours::heat, 1), band(17801, colours::cooling, -1)};  // Heat deficit, Heat surplus
}

/// Lighting, persons and machines, each drawn on top of those before it.
QList<Curve> loadCurves(const ClassWalk& walk, const DiagramSettings& settings) {
    constexpr Array<int, LoadKinds> names{879, 6480, 881};
    const auto& loads = walk.day.Lv_ClassGains.load;
    QList<Curve> curves;
    for (LoadKind kind : loadKinds) {
        const auto stacked = [&](DayPart part, int c) {
            double sum = 0;
            for (LoadKind below : loadKinds) sum += below <= kind ? loads(below)(part, c) : 0;
            return sum;
        };
        const QColor colour =
            curveColour(settings, DiagramSettings::energyCurves, static_cast<int>(curves.size()));
        curves << Curve{.name = Strings(names(kind)),
                        .unit = "W/m²",
                        .trace = walk.trace(loads(kind)),
                        .stroke = {colour, 1.2},
                        .drawnAs = walk.trace(stacked),
                        .steps = false};  // Guide lines, straight in either drawing
    }
    return curves;
}

/// The largest net power of the day type, by day and by night, W/m². The balance curve shows a heat surplus
/// by its size, so that size counts too: the curve is never cut off at the top.
double largestNetPower(const ClassWalk& walk) {
    const Quantity net = netLoss(walk);
    const ClassStatistics& classes = walk.statistics;
    double largest = net(DayPart::Day, classes.Kl_HighClass(DayPart::Day));
    for (DayPart part : {DayPart::Day, DayPart::Night})
        for (int c : ClassRange{classes.Kl_LowClass(part), classes.Kl_HighClass(part)})
            largest = std::max({largest, net(part, c), -net(part, c)});
    return largest;
}

/// The automatic top follows the building's own balance alone, not the other curves drawn over it (the
/// previous run's, the loads'), so that the axis of one building stays the same whatever is shown with it.
double powerTop(const ClassWalk& walk, const DiagramSettings& settings) {
    if (!settings.ManuelScale) return automaticPowerTop(largestNetPower(walk));
    // A manual top of 0 or less would give an axis of no height: the 40 W/m² that the options show for it
    // stands in.
    return settings.SKALA > 0 ? settings.SKALA : 40;
}

/// The system's operating mode of each class as a line of colours along 46 °C, above the temperatures: a
/// developer's aid, without names. A mode without a colour leaves a gap.
QList<Segment> operatingModeLine(const ClassWalk& walk) {
    // By the mode's number, in pure colours.
    const std::pair<QList<int>, QColor> looks[] = {
        {{0}, QColor(0, 0, 0)},       {{1, 9}, QColor(224, 224, 224)}, {{2}, QColor(0, 255, 255)},
        {{3, 10}, QColor(0, 0, 255)}, {{4, 11}, QColor(0, 255, 0)},    {{5, 7}, QColor(255, 0, 0)},
        {{6}, QColor(255, 0, 255)},   {{8}, QColor(255, 255, 0)},
    };
    constexpr double level = 46;  // °C
    QList<Segment> lines;
    // The modes are whole by their type, so none falls between two colours.
    for (const auto& [modes, colour] : looks) {
        const auto keep = [&, modes](int c) {
            return modes.contains(static_cast<int>(walk.day.system.operatingMode(c)));
        };
        for (const TracePoint& point : walk.trace(constant(level), keep))
            lines << Segment{{point.from, level}, {point.to, level}, {colour, 4}};
    }
    return lines;
}

/// The room temperature that is undercut as often as each outdoor class.
Trace sortedRoomTemps(const ClassWalk& walk) {
    const SystemTables& system = walk.day.system;
    if (walk.part != DayPart::WholeDay) return walk.trace(system.Lv_SortedIndoorTemp);

    // Two sorted lists cannot be averaged: the hours of day and night are sorted anew, together.
    PerClass<double> hoursUpTo;
    double total = 0;
    for (int room : tempClasses)
        hoursUpTo(room) = total +=
            system.Lv_IndoorTempFreq(DayPart::Day, room) + system.Lv_IndoorTempFreq(DayPart::Night, room);
    return walk.trace([&](DayPart, int c) {
        const double hours = total * std::min(walk.statistics.Kv_FikPartOfYear(walk.part, c) / 100.0, 1.0);
        return classTemperature(static_cast<int>(std::ranges::lower_bound(hoursUpTo, hours) - &hoursUpTo(0)));
    });
}

}  // namespace

DiagramContent powerDiagram(const ComparedRuns& runs, bool guideLines, const DiagramSettings& settings) {
    const ClassWalk& walk = runs.now;
    const Quantity need = powerNeed(walk);
    const double top = powerTop(walk, settings);
    Panel power{Strings(989) + " [W/m²]", [top](double, double) { return powerAxis(top); }};  // Power
    power.grid = DottedGrid{};  // every twentieth
    // The building's own lines are black, its need ruled in pure red and its surplus in pure blue, the room's
    // edge mark silver.
    const QColor black(0, 0, 0), silver(192, 192, 192);
    if (settings.Raster) {
        power.bands = needBands(walk, constant(0), need);
        power.bands[0].colour = QColor(255, 0, 0);
        power.bands[1].colour = QColor(0, 0, 255);
        for (Band& ruling : power.bands) ruling.name.clear();  // the ruling has no line in the legend
    }
    // The previous run's curves need a previous run: without one there are no figures to draw.
    if (runs.previous && settings.Pl_BalMem)  // Previous balance curve
        power.curves << previousReadInBlack(
            {Strings(1266), "W/m²", runs.previous->trace(powerNeed(*runs.previous)), previousStroke});
    // The option of the previous outdoor air draws the previous free heat here, and names it so: under the
    // outdoor air's name the read-out would call a power a temperature.
    if (runs.previousFreeHeat && settings.Pl_OutMem)  // Previous free heat
        power.curves << Curve{Strings(17803), "W/m²",
                              runs.previousFreeHeat->trace(runs.previousFreeHeat->day.Lv_ClassGains.total),
                              previousStroke};
    if (guideLines) power.curves << loadCurves(walk, settings);
    power.curves << Curve{Strings(989), "W/m²", walk.trace(need), {black, 2}};  // Power, the balance curve
    power.marks = {walk.mark(Qt::LeftEdge, need, black), walk.mark(Qt::RightEdge, need, black)};
    for (EdgeMark& mark : power.marks) mark.spread = top / 200;

    const ClassTable& roomTemp = walk.day.system.Lv_ClassIndoorTemp;
    // The room's band is headed by its name; its labels tell the degrees.
    Panel room = temperaturePanel(20, 30, 5, 5);
    room.title.clear();
    room.heading = Strings(2681);  // Room
    room.grid = DottedGrid{};
    addPreviousRoomTemp(room, runs, settings);
    if (!room.curves.isEmpty()) room.curves.last().readOut = false;  // drawn for comparison, not read out
    room.curves << temperatureCurve(1220, walk.trace(roomTemp), {black, 2});  // Room temperature
    room.marks << walk.mark(Qt::RightEdge, roomTemp, silver, true);
    // At the room's temperature 5 K above the mark: a fifteenth of the power's top on the room's scale
    room.marks.last().labelAbove = 5;
    // As wide as the power's marks on the room's scale, where a tenth of the power's top is 7.5 K.
    room.marks.last().spread = 75.0 / 200;
    return {.main = power, .strip = room};
}

DiagramContent temperatureDiagram(const ComparedRuns& runs, float highestAllowed, bool operatingModes,
                                  const DiagramSettings& settings) {
    const ClassWalk& walk = runs.now;
    const SystemTables& system = walk.day.system;
    Panel panel = temperaturePanel(-30, 30, 10, 2);
    panel.grid = DottedGrid{.step = 2, .to = 30};
    // The diagram's own pure colours: outdoor air grey, the balance black and the one with stored heat red,
    // the room black within its limit and red above it, the ruling red, blue and magenta.
    const QColor red(255, 0, 0), blue(0, 0, 255), green(0, 128, 0), grey(128, 128, 128), black(0, 0, 0);
    if (settings.Raster) {
        panel.bands = needBands(walk, fictiveOutdoorTemp, system.Lv_BalansTemp);
        panel.bands[0].colour = red;
        panel.bands[1].colour = blue;
        for (Band& ruling : panel.bands) ruling.name.clear();  // the ruling has no line in the legend
        panel.bands << Band{{},
                            walk.trace(system.Lv_BalansTemp),
                            walk.trace(system.Lv_BalansTempRoom),
                            QColor(255, 0, 255),
                            true};
    }
    const qsizetype ruling = panel.bands.size();

    // The previous run's curves need a previous run: without one there are no figures to draw.
    if (runs.previous && settings.Pl_BalMem)  // Previous balance curve
        panel.curves << previousReadInBlack(temperatureCurve(
            1266, runs.previous->trace(runs.previous->day.system.Lv_BalansTemp), previousStroke));
    addPreviousRoomTemp(panel, runs, settings);
    if (runs.previousFreeHeat && settings.Pl_OutMem) {  // Previous outdoor temperature, a tenth above
        Curve outdoor =
            temperatureCurve(1268, runs.previousFreeHeat->trace(fictiveOutdoorTemp), previousStroke);
        outdoor.drawnAs = raised(outdoor.trace, 0.1);
        outdoor.readOutColour = Qt::black;
        panel.curves << outdoor;
    }
    if (settings.Pl_ShowMaxMinIndoorTemp) {
        const Trace highest = walk.trace(allDay(system.highestIndoorTemp));
        // Over the previous run's curves, under the room's.
        panel.bands << Band{.first = walk.trace(allDay(system.lowestIndoorTemp)),
                            .second = highest,
                            .colour = QColor(224, 224, 224),
                            .ruled = true,
                            .overCurves = static_cast<int>(panel.curves.size())};
        // The bars' tops are read out as the room temperature, not drawn.
        panel.curves << temperatureCurve(1220, highest, {QColor(128, 128, 128), 0.7});
        panel.curves.last().shown = false;
    }

    constexpr float noLimit = 500;
    constexpr float tolerance = 1e-3f;  // A room that is held at the limit does not pass it.
    const auto tooWarm = [&](int c) {
        return highestAllowed < noLimit && system.highestIndoorTemp(c) > highestAllowed + tolerance;
    };
    // Fictive outdoor temperature, balance temperature with stored heat and without, room within and above
    // limit
    // The outdoor air is drawn a tenth of a degree above its class, so that the balance curve that meets it
    // in mild weather stays in sight.
    // The room first, the outdoor air and the balances over it.
    Curve outdoor = temperatureCurve(1270, walk.trace(fictiveOutdoorTemp), {grey, 2});
    outdoor.drawnAs = raised(outdoor.trace, 0.1);
    outdoor.readOutColour = black;
    // The ruling lies over the room and under the outdoor air and the balances.
    for (qsizetype band = 0; band < ruling; ++band)
        panel.bands[band].overCurves = static_cast<int>(panel.curves.size()) + 2;
    // The room within its limit is read out in blue, the outdoor air in black.
    Curve within =
        temperatureCurve(1220, walk.trace(system.Lv_ClassIndoorTemp, std::not_fn(tooWarm)), {black, 2});
    within.readOutColour = blue;
    panel.curves << within
                 << temperatureCurve(1220, walk.trace(system.Lv_ClassIndoorTemp, tooWarm), {red, 2.5})
                 << outdoor << temperatureCurve(1271, walk.trace(system.Lv_BalansTempRoom), {red, 1.5})
                 << temperatureCurve(1269, walk.trace(system.Lv_BalansTemp), {black, 1.5});

    // The coldest class in red and the warmest in blue.
    for (Qt::Edge edge : {Qt::LeftEdge, Qt::RightEdge})
        panel.marks << walk.mark(edge, fictiveOutdoorTemp, edge == Qt::LeftEdge ? red : blue)
                    << walk.mark(edge, system.Lv_BalansTemp, green);
    panel.marks << walk.mark(Qt::RightEdge, system.Lv_ClassIndoorTemp, black, true);
    if (operatingModes) panel.lines << operatingModeLine(walk);
    return {.main = panel};
}

DiagramContent indoorDiagram(const ComparedRuns& runs, const DiagramSettings& settings) {
    const ClassWalk& walk = runs.now;
    const SystemTables& system = walk.day.system;
    Panel panel = temperaturePanel(10, 45, 5, 1, 544, 10);  // Temperature, labelled every 10 °C
    panel.grid = DottedGrid{.step = 1, .from = 12, .to = 44};
    addPreviousRoomTemp(panel, runs, settings);

    // The options and the colours both come in this order.
    enum Line { mean, lowest, highest, sorted, outdoor };
    const double start = settings.DiagOption_m2(0) ? 0.5 : 0;
    const double tickFrom = 1 + 0.05 * (1 - start);  // five hundredths of the plot's width beyond its edge
    const auto colourOf = [&](Line line) {
        return curveColour(settings, DiagramSettings::temperatureCurves, line);
    };
    const ClassTable& outdoorTemp = walk.statistics.Kv_ClassTemp;
    const auto add = [&](Line line, int name, const Trace& trace) {
        if (!settings.DiagOption_m2(2 * line + 1)) return;
        Curve curve = temperatureCurve(name, trace, {colourOf(line), line == sorted ? 1.3 : 2});
        // The legend names the sorted hours first, then the mean, the lowest, the highest and the outdoor
        // air, each whose option is on, also the outdoor air where no class is warm enough to draw it.
        constexpr int legendPlaces[] = {2, 3, 4, 1, 5};
        curve.legendPlace = legendPlaces[line];
        // The sorted hours often run along the mean: they are drawn a tenth of a degree below it.
        if (line == sorted) curve.drawnAs = raised(trace, -0.1);
        // A short tick beyond the warm edge where the curve ends, the highest temperature's a tenth below its
        // end, clear of the mean's. The outdoor air's stands at the warmest class's temperature, also where
        // the curve, drawn above 10 °C only, does not reach it.
        const double end = line == outdoor   ? walk.mark(Qt::RightEdge, outdoorTemp, {}).value
                           : trace.isEmpty() ? std::numeric_limits<double>::quiet_NaN()
                                             : curve.drawn().last().value - (line == highest ? 0.1 : 0);
        if (!std::isnan(end)) panel.lines << Segment{{tickFrom, end}, {1, end}, {colourOf(line), 1}};
        panel.curves << curve;
    };
    add(outdoor, 2714, walk.trace(outdoorTemp, [&](int c) { return walk.at(outdoorTemp, c) > 10; }));
    add(lowest, 2712, walk.trace(allDay(system.lowestIndoorTemp)));
    add(highest, 2713, walk.trace(allDay(system.highestIndoorTemp)));
    add(sorted, 2710, sortedRoomTemps(walk));
    add(mean, 2711, walk.trace(system.Lv_ClassIndoorTemp));
    // The warmest outdoor class's mark in the axis grey: white would not be seen on the white ground.
    panel.marks << walk.mark(Qt::RightEdge, fictiveOutdoorTemp, colours::axis)
                << walk.mark(Qt::RightEdge, system.Lv_ClassIndoorTemp, QColor(0, 0, 0), true);
    return {.main = panel, .start = start, .legendFrom = 43};
}
