#include "printing/diagrams/air_diagrams.h"

#include "core/number_format.h"
#include "core/rounding.h"
#include "core/texts.h"
#include "printing/diagrams/diagram_colours.h"
#include "printing/diagrams/diagram_scales.h"
#include "project/hvac/climate_control.h"

namespace {

using Quantity = ClassWalk::Quantity;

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
    return {Strings(1236), "%", walk.trace(percent), {colours::teal, 2}};  // Efficiency of the heat recovery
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
            add(recovered, outdoor, colours::heat, [&](int c) { return above(recovered, outdoor, c); });
            add(recovered, outdoor, colours::cooling,
                [&](int c) { return above(outdoor, recovered, c) && recoversCooling(c); });
            break;
        case AirTreatmentShare::HeatingBattery:
            add(supply, recovered, colours::heat, [&](int c) { return above(supply, recovered, c); });
            break;
        case AirTreatmentShare::CoolingBattery: {
            const auto precooled = [&](DayPart part, int c) {
                return std::lerp(outdoor(part, c), room(part, c),
                                 walk.day.intake.Bl_ClassVerkningsgrad(c) / 100.0);
            };
            const auto afterRecovery = [&](int c) { return above(outdoor, supply, c) && recoversCooling(c); };
            add(supply, moist, colours::cooling,
                [&](int c) { return above(outdoor, supply, c) && !recoversCooling(c); });
            add(supply, precooled, colours::cooling, afterRecovery);
            add(outdoor, moist, colours::cooling, afterRecovery);
            break;
        }
        case AirTreatmentShare::RoomReheating:
            add(reheated, supply, colours::heat, [&](int c) { return above(reheated, supply, c); });
            break;
        case AirTreatmentShare::RoomCooling: add(reheated, room, colours::cooling, [](int) { return true; });
    }
    return bands;
}

/// The room's span over the 24 hours, below and above its mean, in light boxes of 1 K at every class.
void addRoomSpan(Panel& panel, const ClassWalk& walk, const ClimateControl& control) {
    const SystemTables& system = walk.day.system;
    const auto add = [&](int name, const PerClass<float>& extreme, const QColor& box, const QColor& line) {
        const Trace edge = walk.trace(allDay(extreme));
        panel.bands << Band{
            .first = walk.trace(system.Lv_ClassIndoorTemp), .second = edge, .colour = box, .sliced = true};
        panel.curves << Curve{Strings(name), "°C", edge, {line, 0.7}};
    };
    if (hasSupplyAir(control.Bv_Systemval))  // Lowest room temperature
        add(1218, system.lowestIndoorTemp, QColor(0xe0, 0xe0, 0xff), colours::cooling);
    add(1219, system.highestIndoorTemp, QColor(0xff, 0xe0, 0xe0), colours::heat);  // Highest
}

QList<Curve> airTemperatures(const ClassWalk& walk, const ClimateControl& control, bool steps) {
    const SystemTables& system = walk.day.system;
    QList<Curve> curves;
    const auto add = [&](int name, const Quantity& quantity, const QColor& colour, double width,
                         double beside = 0) {
        curves << Curve{Strings(name), "°C", walk.trace(quantity), {colour, width}};
        if (beside != 0) curves.last().drawnAs = raised(curves.last().trace, beside);
    };
    // Curves often coincide, so the wider ones come first, and the air after the heat recovery and after the
    // reheating are drawn a fifth of a degree below and above their values.
    if (hasSupplyAir(control.Bv_Systemval)) {
        add(1232, system.Lv_ClassSupplyTemp, colours::electricity, 3.6, 0.2);  // Supply air after reheating
        add(1224, system.InAirTemp_Room, colours::cooling, 2.2);               // Supply air
        add(1231, station(walk, &AirPath::Lv_SupplyRefTemp), colours::previousRun, 3);  // With moisture load
        // After heat recovery: in steps at its value in blue too, under the red line a fifth below it.
        if (steps) add(1225, station(walk, &AirPath::InAirTemp_2), colours::cooling, 1.2);
        add(1226, station(walk, &AirPath::InAirTemp_2), colours::heat, 1.2, -0.2);
        if (!steps) add(1234, station(walk, &AirPath::ReturnTemp_2), colours::violet, 1.5);  // Exhaust air
        if (control.recovery.Bv_VerkningsgradVariabel.ductTransmission) {
            add(1222, station(walk, &AirPath::InAirTemp_1), colours::sun, 1);  // Before the exchanger
            add(1223, station(walk, &AirPath::InAirTemp_3), colours::sun, 1);  // After the batteries
        }
    }
    if (hasFans(control)) {
        add(1220, system.Lv_ClassIndoorTemp, colours::axis, 1.6);     // Room
        add(1221, walk.statistics.Kv_ClassTemp, colours::text, 1.3);  // Outdoors
    }
    const auto differs = [&](int c) {
        return !hasFans(control) || std::abs(walk.at(walk.day.intake.Kv_IntakeTemp, c) -
                                             walk.at(walk.statistics.Kv_ClassTemp, c)) > 0.05;
    };
    curves << Curve{.name = Strings(17807),
                    .unit = "°C",
                    .trace = walk.trace(walk.day.intake.Kv_IntakeTemp, differs),
                    .stroke = {colours::text, 1.3},
                    .steps = false};  // Intake
    return curves;
}

/// The flow as a share of the design flow, coloured by what decides it, and the heat recovery.
Panel flowStrip(const ClassWalk& walk, const ClimateControl& control) {
    const SystemTables& system = walk.day.system;
    const auto percent = [&](DayPart part, int c) {
        return 100 * divideOr(system.Lv_ClassAirFlow(part, c), control.flows.Bv_SupplyAirFlow_Dim);
    };
    Panel strip{Strings(17808), [](double, double high) {  // Share [%]
                    return high < 100.5 ? AxisScale{0, 100, 2} : automaticScale(0, high, 3);
                }};
    strip.bands << Band{{}, walk.trace(constant(0)), walk.trace(percent), colours::cooling};

    using enum FlowControlMode;
    const std::tuple<FlowControlMode, int, QColor> looks[] = {
        {NoCoolingNeed, 1217, colours::axis},          // Air flow
        {ByOutdoorTemp, 17820, colours::cooling},      // …rising with the outdoor temperature
        {FullFlow, 17821, colours::heat},              // …full
        {SupplyTooWarm, 17822, colours::electricity},  // …supply air too warm
        {BelowSetPoint, 17823, colours::violet},       // …base flow
        {HoldingSetPoint, 17824, colours::cyan}        // …holding the set-point
    };
    for (const auto& [mode, name, colour] : looks) {
        const auto keep = [&, wanted = mode](int c) { return system.Lv_FlowControlMode(c) == wanted; };
        strip.curves << Curve{Strings(name),
                              "l/s·m²",
                              walk.trace(system.Lv_ClassAirFlow, keep),
                              {colour, 2},
                              walk.trace(percent, keep)};
    }
    if (hasSupplyAir(control.Bv_Systemval)) {
        strip.curves << efficiencyCurve(walk);
        strip.curves.last().steps = true;  // A strip of levels, stepped in either drawing
    }
    return strip;
}

}  // namespace

DiagramContent climateControlDiagram(const ClassWalk& walk, const ClimateControl& control,
                                     std::optional<AirTreatmentShare> hatched, bool steps) {
    Panel panel{Strings(544) + " [°C]",
                [](double low, double high) { return fixedTemperatureScale(low, high, -30, 30, 10, 5); }};
    if (hatched) panel.bands = hatchOf(*hatched, walk, control);
    if (steps && hasFans(control)) addRoomSpan(panel, walk, control);
    panel.curves << airTemperatures(walk, control, steps);

    // The outdoor air of the coldest class in blue and of the warmest in red.
    for (Qt::Edge edge : {Qt::LeftEdge, Qt::RightEdge})
        panel.marks << walk.mark(edge, walk.statistics.Kv_ClassTemp,
                                 edge == Qt::LeftEdge ? colours::cooling : colours::heat);
    if (hasSupplyAir(control.Bv_Systemval))
        panel.marks << walk.mark(Qt::RightEdge, station(walk, &AirPath::Lv_SupplyRefTemp), colours::brown);
    const float heatingSetPoint = control.setPoints.Lv_MinTillatenTemp(DayPart::Day);
    // The lowest allowed room temperature of the day, as a bar 10 K tall on the warm edge.
    if (heatingSetPoint > -100)
        panel.marks << EdgeMark{
            .edge = Qt::RightEdge, .value = heatingSetPoint, .colour = colours::heat, .reach = 5};

    // What the diagram shows, in words: the air's way, the classes, the set-point bar, the marks, the
    // offsets.
    QStringList footnotes{Strings(2719)};
    if (hasSupplyAir(control.Bv_Systemval))
        footnotes = {Strings(7567), footnotes[0], Strings(2720), Strings(2721), Strings(2722)};
    if (!hasFans(control)) return {.main = panel, .footnotes = footnotes};
    const float designFlow = control.flows.Bv_SupplyAirFlow_Dim;
    return {.main = panel,
            .strip = flowStrip(walk, control),
            .note = Strings(2717).arg(designFlowText(designFlow)),  // Design flow
            .footnotes = footnotes};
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
                .axisBar = colours::electricity,
                .secondAxisBar = colours::cooling};
    // Without a design flow the flow lies flat a thousandth of the axis above its foot, in sight of it.
    const Quantity flow =
        control.flows.Bv_SupplyAirFlow_Dim != 0 ? Quantity(flows) : constant(axis.max / 1000);
    panel.curves << Curve{Strings(1217), "l/s·m²", walk.trace(flow), {colours::electricity, 2.5}}
                 << efficiencyCurve(walk);
    panel.curves.last().stroke.colour = colours::cooling;
    panel.curves.last().onSecondAxis = true;
    return {.main = panel};
}
