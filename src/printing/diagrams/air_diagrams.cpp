#include "printing/diagrams/air_diagrams.h"

#include "core/number_format.h"
#include "core/rounding.h"
#include "core/texts.h"
#include "printing/diagrams/diagram_colours.h"
#include "printing/diagrams/diagram_scales.h"
#include "project/hvac/climate_control.h"

namespace {

using Quantity = ClassWalk::Quantity;

// The diagrams' own colours.
const QColor red(255, 0, 0), blue(0, 0, 255), green(0, 128, 0), brightGreen(0, 255, 0), grey(128, 128, 128),
    magenta(255, 0, 255), cyan(0, 255, 255), olive(192, 192, 0), black(0, 0, 0), rust(192, 64, 0);
/// Of a part of a curve that is not drawn.
const Stroke noLine{QColor(0, 0, 0, 0), 0};
/// Every line of the climate-control diagram is drawn with the frame's pen, in its own colour only.
constexpr double pen = 1;
/// Where nothing asks for more air, the strip's level.
const QColor lightGrey(0xe0, 0xe0, 0xe0);

bool hasFans(const ClimateControl& control) {
    return hasSupplyAir(control.Bv_Systemval) || control.Bv_Systemval == SystemType::ExhaustAir;
}

/// The air at one place in the unit. A class that was never balanced leaves it as it came in.
Quantity station(const ClassWalk& walk, float AirPath::*temperature) {
    return [&day = walk.day, temperature](DayPart part, int c) {
        const AirPath& air = day.balance.Lv_ClassAirTemps(part, c);
        return air.InAirTemp_1 == AirPath::notBalanced ? day.intake.Kv_IntakeTemp(part, c) : air.*temperature;
    };
}

Curve efficiencyCurve(const ClassWalk& walk) {
    const auto percent = [&](DayPart part, int c) { return 100 * walk.day.system.Lv_HXEffective(part, c); };
    return {Strings(1236), "%", walk.trace(percent), {cyan, pen}};  // Efficiency of the heat recovery
}

QList<Band> hatchOf(AirTreatmentShare share, const ClassWalk& walk, const ClimateControl& control) {
    const SystemTables& system = walk.day.system;
    const Quantity outdoor = walk.statistics.Kv_ClassTemp, room = system.Lv_ClassIndoorTemp,
                   supply = system.InAirTemp_Room, reheated = system.Lv_ClassSupplyTemp,
                   recovered = station(walk, &AirPath::InAirTemp_2),
                   moist = station(walk, &AirPath::Lv_SupplyRefTemp);
    const auto above = [&](const Quantity& high, const Quantity& low, int c) {
        return walk.at(high, c) > walk.at(low, c);
    };
    const auto recoversCooling = [&](int c) {
        return control.recovery.Bv_CoolRegen && above(outdoor, room, c);
    };

    QList<Band> bands;
    const auto add = [&](const Quantity& first, const Quantity& second, const QColor& colour,
                         const ClassWalk::Filter& when) {
        const auto keep = [&](int c) { return walk.at(system.Lv_ClassAirFlow, c) > 0 && when(c); };
        bands << Band{Strings(17810 + static_cast<int>(share)), walk.trace(first, keep),
                      walk.trace(second, keep), colour, true};
    };
    if (share == AirTreatmentShare::RoomCooling ? control.Bv_Systemval == SystemType::None
                                                : !hasSupplyAir(control.Bv_Systemval))
        return {};
    switch (share) {
        case AirTreatmentShare::Recovery:
            add(recovered, outdoor, red, [&](int c) { return above(recovered, outdoor, c); });
            add(recovered, outdoor, blue,
                [&](int c) { return above(outdoor, recovered, c) && recoversCooling(c); });
            break;
        case AirTreatmentShare::HeatingBattery:
            add(supply, recovered, red, [&](int c) { return above(supply, recovered, c); });
            break;
        case AirTreatmentShare::CoolingBattery: {
            const auto precooled = [&](DayPart part, int c) {
                return std::lerp(outdoor(part, c), room(part, c),
                                 walk.day.intake.Bl_ClassVerkningsgrad(c) / 100.0);
            };
            // The cooling recovery works from an outdoor air as warm as the room on.
            const auto coolsBack = [&](int c) {
                return control.recovery.Bv_CoolRegen && !above(room, outdoor, c);
            };
            const auto afterRecovery = [&](int c) { return above(outdoor, supply, c) && coolsBack(c); };
            add(supply, moist, blue, [&](int c) { return above(outdoor, supply, c) && !coolsBack(c); });
            add(supply, precooled, blue, afterRecovery);
            add(outdoor, moist, blue, afterRecovery);
            break;
        }
        case AirTreatmentShare::RoomReheating:
            add(reheated, supply, red, [&](int c) { return above(reheated, supply, c); });
            break;
        case AirTreatmentShare::RoomCooling: add(reheated, room, blue, [](int) { return true; });
    }
    return bands;
}

/// The room's span over the 24 hours, below and above its mean, in light boxes of 1 K at every class: below
/// it only where the system treats air. The boxes' edges are read out, in black, not drawn.
void addRoomSpan(Panel& panel, const ClassWalk& walk, const ClimateControl& control) {
    const SystemTables& system = walk.day.system;
    const auto add = [&](int name, const PerClass<float>& extreme, const QColor& box, bool boxed) {
        const Trace edge = walk.trace(allDay(extreme));
        if (boxed)
            panel.bands << Band{.first = walk.trace(system.Lv_ClassIndoorTemp),
                                .second = edge,
                                .colour = box,
                                .sliced = true};
        panel.curves << Curve{Strings(name), "°C", edge, {black, 0.7}};
        panel.curves.last().shown = false;
    };
    add(1218, system.lowestIndoorTemp, QColor(0xe0, 0xe0, 0xff),
        hasSupplyAir(control.Bv_Systemval));                              // Lowest
    add(1219, system.highestIndoorTemp, QColor(0xff, 0xe0, 0xe0), true);  // Highest
}

QList<Curve> airTemperatures(const ClassWalk& walk, const ClimateControl& control, bool steps) {
    const SystemTables& system = walk.day.system;
    QList<Curve> curves;
    const auto add = [&](int name, const Quantity& quantity, const QColor& colour, double beside = 0) {
        curves << Curve{Strings(name), "°C", walk.trace(quantity), {colour, pen}};
        if (beside != 0) curves.last().drawnAs = raised(curves.last().trace, beside);
    };
    // The room and outdoors first, then the air through the unit; later lines lie over earlier ones.
    if (hasFans(control)) {
        add(1220, system.Lv_ClassIndoorTemp, grey);  // Room, in steps its levels alone
        curves.last().rise = noLine;
        add(1221, walk.statistics.Kv_ClassTemp, black);  // Outdoors, read out where drawn straight
        curves.last().readOut = !steps;
    }
    // With the ducts' transmission the air before the exchanger and after the batteries is read out for
    // every system, and drawn for those with supply air: in steps the values of the class before, in green,
    // under the air curves, and the values themselves, straight, after the intake. The diagram takes the
    // transmission as in force at 1 only, whatever other number a file holds.
    const bool ducts = control.recovery.Bv_VerkningsgradVariabel.ductTransmission.stored() == 1;
    const auto places = {std::pair{1222, &AirPath::InAirTemp_1},   // Before the exchanger
                         std::pair{1223, &AirPath::InAirTemp_3}};  // After the batteries
    if (ducts && steps && hasSupplyAir(control.Bv_Systemval))
        for (const auto& [name, place] : places) {
            Trace before = walk.trace(station(walk, place));
            for (TracePoint& point : before) point.value = point.before;
            curves << Curve{.trace = before, .stroke = {green, pen}, .steps = true, .rise = noLine};
            curves.last().readOut = false;
        }
    // The air after the heat recovery is drawn a fifth of a degree below its value, in steps also at its
    // value in blue, and the air after the reheating a fifth above.
    if (hasSupplyAir(control.Bv_Systemval)) {
        add(1224, system.InAirTemp_Room, blue);  // Supply air
        if (steps) add(1225, station(walk, &AirPath::InAirTemp_2), blue);
        add(1226, station(walk, &AirPath::InAirTemp_2), red, -0.2);
        if (!steps) add(1234, station(walk, &AirPath::ReturnTemp_2), magenta);  // Exhaust air
        add(1231, station(walk, &AirPath::Lv_SupplyRefTemp), grey);             // With moisture load
        add(1232, system.Lv_ClassSupplyTemp, green, 0.2);                       // Supply air after reheating
    }
    // The intake, straight in either drawing, is not read out.
    curves << Curve{.name = Strings(17807),
                    .unit = "°C",
                    .trace = walk.trace(walk.day.intake.Kv_IntakeTemp),
                    .stroke = {black, pen},
                    .steps = false};
    curves.last().readOut = false;
    if (ducts)
        for (const auto& [name, place] : places) {
            add(name, station(walk, place), olive);
            curves.last().steps = false;  // straight in either drawing
            curves.last().shown = hasSupplyAir(control.Bv_Systemval);
        }
    return curves;
}

/// The unit in which the climate-control diagram's read-out names a flow.
const QString flowUnit = "l/s,m2";

// The strip at the top of the climate-control diagram, between these temperatures: the design flow and full
// heat recovery reach its top.
constexpr double stripFoot = 40, stripTop = 45;
// The system model keeps no classes at which the flow's control changes: the strip's marks of them stand
// beyond the warm edge.
constexpr double modeChangeAt = 1.01;

/// The flow in the strip, coloured by what decides it, above a blue bar at every class; and the heat
/// recovery.
/// The flow's height in the strip: the design flow at its top.
Quantity stripHeight(const ClassWalk& walk, const ClimateControl& control) {
    const float designFlow = control.flows.Bv_SupplyAirFlow_Dim;
    return [&system = walk.day.system, designFlow](DayPart part, int c) {
        if (designFlow == 0) return stripFoot;
        return std::max(stripFoot,
                        stripFoot + (stripTop - stripFoot) * system.Lv_ClassAirFlow(part, c) / designFlow);
    };
}

void addFlowStrip(Panel& panel, const ClassWalk& walk, const ClimateControl& control) {
    const SystemTables& system = walk.day.system;
    const Quantity height = stripHeight(walk, control);
    for (const TracePoint& point : walk.trace(height))
        panel.lines << Segment{{point.to, stripFoot}, {point.to, point.value}, {blue, pen}};

    // The system model sets no flow mode below 0 or of 5, so the strip has no colour for them.
    using enum FlowControlMode;
    const std::tuple<FlowControlMode, int, QColor> looks[] = {
        {NoCoolingNeed, 1217, lightGrey},     // Air flow
        {ByOutdoorTemp, 17820, blue},         // …rising with the outdoor temperature
        {FullFlow, 17821, red},               // …full
        {SupplyTooWarm, 17822, brightGreen},  // …supply air too warm
        {BelowSetPoint, 17823, magenta},      // …base flow
        {HoldingSetPoint, 17824, cyan}        // …holding the set-point
    };
    for (const auto& [mode, name, colour] : looks) {
        const auto keep = [&, wanted = mode](int c) { return system.Lv_FlowControlMode(c) == wanted; };
        panel.curves << Curve{Strings(name),
                              flowUnit,
                              walk.trace(system.Lv_ClassAirFlow, keep),
                              {colour, pen},
                              walk.trace(height, keep)};
        // Where nothing asks for more air the strip rises unseen.
        if (mode == NoCoolingNeed) panel.curves.last().rise = Stroke{Qt::white, pen};
        panel.curves.last().readOut = false;  // the flow is read out whole, as one curve
    }
    if (!hasSupplyAir(control.Bv_Systemval)) return;
    const auto percent = [&](DayPart part, int c) { return 100 * walk.day.system.Lv_HXEffective(part, c); };
    const auto level = [&](DayPart part, int c) {
        return stripFoot + (stripTop - stripFoot) * walk.day.system.Lv_HXEffective(part, c);
    };
    Curve efficiency{Strings(1236), "%", walk.trace(percent), {cyan, pen}, walk.trace(level)};
    efficiency.steps = true;  // A strip of levels, stepped in either drawing, rising from its foot
    if (!efficiency.drawnAs->isEmpty()) efficiency.drawnAs->first().before = stripFoot;
    panel.curves << efficiency;
}

/// The strip's red frame, with the marks of the flow's changes of control.
void addStripFrame(Panel& panel) {
    const Stroke frame{red, pen};
    for (double x : {0.0, 1.0, modeChangeAt}) panel.lines << Segment{{x, stripFoot}, {x, stripTop}, frame};
    for (double y : {stripFoot, stripTop}) panel.lines << Segment{{0, y}, {1, y}, frame};
}

}  // namespace

DiagramContent climateControlDiagram(const ClassWalk& walk, const ClimateControl& control,
                                     std::optional<AirTreatmentShare> hatched, bool steps) {
    // The temperatures from -30 to 30 °C, and the strip above them.
    Panel panel{Strings(544) + " [°C]", [](double low, double high) {
                    return fixedTemperatureScale(low, high, -30, stripTop, 5, 1);
                }};
    panel.grid = DottedGrid{.step = 2, .to = 30};
    if (hatched) panel.bands = hatchOf(*hatched, walk, control);
    addStripFrame(panel);
    // The air flow is read out as one curve, at the strip's height; the strip draws it in the colour of the
    // control that set each class's flow.
    panel.curves << Curve{Strings(1217),
                          flowUnit,
                          walk.trace(walk.day.system.Lv_ClassAirFlow),
                          {black, pen},
                          walk.trace(stripHeight(walk, control))};
    panel.curves.last().shown = false;
    if (hasFans(control)) addFlowStrip(panel, walk, control);
    if (steps && hasFans(control)) addRoomSpan(panel, walk, control);
    panel.curves << airTemperatures(walk, control, steps);

    // The outdoor air of the coldest class in blue and of the warmest in red.
    for (Qt::Edge edge : {Qt::LeftEdge, Qt::RightEdge})
        panel.marks << walk.mark(edge, walk.statistics.Kv_ClassTemp, edge == Qt::LeftEdge ? blue : red);
    // The air into the cooling coil of the warmest class, for every system.
    panel.marks << walk.mark(Qt::RightEdge, station(walk, &AirPath::Lv_SupplyRefTemp), rust);
    for (EdgeMark& mark : panel.marks) mark.spread = 0.3;  // their heads 0.3 K to either side
    const float heatingSetPoint = control.setPoints.Lv_MinTillatenTemp(DayPart::Day);
    // The lowest allowed room temperature of the day, as a bar 10 K tall on the warm edge.
    if (heatingSetPoint > -100)
        panel.marks << EdgeMark{.edge = Qt::RightEdge, .value = heatingSetPoint, .colour = red, .reach = 5};

    QList<PlotText> texts;
    // The design flow under the strip, where 8 K are free down to the top of the temperatures.
    if (hasFans(control))
        texts << PlotText{Strings(2717).arg(designFlowText(control.flows.Bv_SupplyAirFlow_Dim)), 38, 8, true};
    // What the diagram shows, in words, in the cold half's empty middle: the air's way, the classes, the
    // set-point bar, the marks, the offsets.
    const bool air = hasSupplyAir(control.Bv_Systemval);
    int line = 0;
    for (int text : air ? QList{7567, 2719, 2720, 2721, 2722} : QList{2719})
        texts << PlotText{Strings(text), (air ? -17.5 : -20) - 2.5 * line++, 2.5};
    return {.main = panel, .texts = texts};
}

QString designFlowText(float flow) {
    // In single precision, so that a stored 0.13 is cut to 0.13 and not to 0.12999.
    const float scale = flow < 0.2f ? 100000.0f : 100.0f;
    return numberText(std::floor(flow * scale) / scale);
}

DiagramContent airFlowDiagram(const ClassWalk& walk, const ClimateControl& control) {
    // The axis holds the flows of day and night in the classes of the day part shown, whatever is drawn.
    const ClassTable& flows = walk.day.system.Lv_ClassAirFlow;
    double largest = 0;
    for (int c : ClassRange{walk.statistics.Kl_LowClass(walk.part), walk.statistics.Kl_HighClass(walk.part)})
        for (DayPart part : dayParts) largest = std::max<double>(largest, flows(part, c));
    const AxisScale axis = flowScale(largest);
    Panel panel{.title = "Luftflöde [l/s.m²]",
                .scale = [axis](double, double) { return axis; },
                .secondTitle = "Verkningsgrad [%]",
                .axisBar = green,
                .secondAxisBar = blue};
    // Without a design flow the flow lies flat a thousandth of the axis above its foot, in sight of it.
    const Quantity flow =
        control.flows.Bv_SupplyAirFlow_Dim != 0 ? Quantity(flows) : constant(axis.max / 1000);
    panel.curves << Curve{Strings(1217), "l/s·m²", walk.trace(flow), {green, 2.5}} << efficiencyCurve(walk);
    panel.curves.last().stroke.colour = blue;
    panel.curves.last().onSecondAxis = true;
    return {.main = panel};
}
