/*
 * Turns the flow settings of a climate control into a small set of figures and paints them as a
 * 24-hour diagram. fanPictureOf gathers the figures, and drawFanPicture lays the backgrounds, lets
 * one of three functions draw the flows according to the system type, and adds the axes last.
 * Later strokes cover earlier ones, so the order of the drawing calls decides which colour is
 * seen. fanPictureExamples feeds fixed figures to the same drawing.
 */
#include "ui/hvac/ventilation/fan_picture.h"

#include "core/arithmetic.h"
#include "core/index_names.h"
#include "core/texts.h"
#include "project/hvac/typed_flows.h"

namespace {

using enum SystemType;

const QColor grey(192, 192, 192), lightGrey(224, 224, 224), blue(0, 0, 255), red(255, 0, 0),
    lightGreen(192, 255, 192), black(0, 0, 0);

/// Draws in the picture's own coordinates: tenths of an hour across, percent of the top level up.
class Pen {
public:
    explicit Pen(const Canvas& canvas) : canvas_(canvas) {}
    // Holds for the lines drawn after the call; box outlines stay 1 wide.
    void width(double width) { width_ = width; }
    void line(double x1, double y1, double x2, double y2, const QColor& colour) const {
        canvas_.line({x1, y1}, {x2, y2}, {colour, width_});
    }
    void box(double x1, double y1, double x2, double y2, const QColor& colour) const {
        // Normalized, so that callers may give the two levels in either order.
        canvas_.box(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized(), {colour}, {colour, 1});
    }
    /// `night` before 08:00 and after 18:00, `day` between.
    void steps(double night, double day, const QColor& colour) const {
        line(0, night, 80, night, colour);
        line(80, night, 80, day, colour);
        line(80, day, 180, day, colour);
        line(180, day, 180, night, colour);
        line(180, night, 240, night, colour);
    }

private:
    // Only a reference: the canvas must outlive the pen.
    const Canvas& canvas_;
    double width_ = 1;
};

// Scales both hygiene flows to the larger one: 1.2 by day and 0.6 at night give 100 and 50 %.
// Equal flows, two zeros included, give a flat line at the top without any division.
void drawWaterCooling(const Pen& pen, const FanPicture& p) {
    const float day = p.hygieneDay, night = p.hygieneNight;
    if (day == night) return pen.line(0, 100, 240, 100, black);
    const float larger = std::max(day, night);
    pen.steps(DivideOrZero(100 * night, larger), DivideOrZero(100 * day, larger), black);
}

// The highest of the full flow and the two hygiene flows becomes 100 %, and each case below
// handles one of them being the highest. Where hygiene and full flow are drawn apart, the green
// band between them is the range in which the flow can vary.
void drawVariableFlow(const Pen& pen, const FanPicture& p) {
    const float full = p.fullFlow, day = p.hygieneDay, night = p.hygieneNight;
    const bool atNight = p.nightOperation;
    if (day > full && night > full && day > night)
        return pen.steps(DivideOrZero(100 * night, day), 100, blue);
    // Reached with the night flow at or above the day flow, so the night is the 100 % here; equal
    // flows come out flat.
    if (day > full && night > full) return pen.steps(100, DivideOrZero(100 * day, night), blue);
    if (day > full) {
        // With full flow 2, day 2.5 and night 1, a is 80 and b is 40: the night band runs from 40
        // to 80 %, while the day stays at 100 %.
        const double a = DivideOrZero(100 * full, day), b = DivideOrZero(100 * night, day);
        if (atNight) {
            pen.box(0, a, 80, b, lightGreen);
            pen.box(180, a, 240, b, lightGreen);
        }
        pen.line(0, b, 80, b, blue);
        if (atNight) pen.line(0, a, 80, a, black);
        pen.line(80, b, 80, 100, blue);
        // Drawn over the blue edge, which stays visible only from b up to a. Without night
        // operation the blue runs all the way up.
        if (atNight) pen.line(80, a, 80, 100, black);
        pen.line(80, 100, 180, 100, black);
        pen.line(180, 100, 180, b, blue);
        if (atNight) pen.line(180, 100, 180, a, black);
        pen.line(180, b, 240, b, blue);
        if (atNight) pen.line(180, a, 240, a, black);
        return;
    }
    if (night > full) {
        // The mirrored case: full flow 2, day 1 and night 2.5 put the day band between 40 and 80
        // %, with the night at 100 %.
        const double a = DivideOrZero(100 * full, night), b = DivideOrZero(100 * day, night);
        pen.box(80, a, 180, b, lightGreen);
        pen.line(0, 100, 80, 100, black);
        pen.line(80, b, 80, 100, blue);
        pen.line(80, a, 80, 100, black);
        pen.line(80, b, 180, b, blue);
        pen.line(80, a, 180, a, black);
        pen.line(180, 100, 180, b, blue);
        pen.line(180, 100, 180, a, black);
        pen.line(180, 100, 240, 100, black);
        return;
    }
    // Neither hygiene flow exceeds the full flow, which is therefore the 100 %. Full flow 2, day
    // 1.2 and night 0.6 give a = 60 and b = 30.
    const double a = DivideOrZero(100 * day, full), b = DivideOrZero(100 * night, full);
    pen.box(80, 100, 180, a, lightGreen);
    if (atNight) {
        pen.box(0, 100, 80, b, lightGreen);
        pen.box(180, 100, 240, b, lightGreen);
        pen.steps(b, a, blue);
        pen.line(0, 100, 240, 100, black);
        return;
    }
    pen.line(0, b, 80, b, black);
    pen.line(80, 100, 80, a, blue);
    // Covers the blue edge wherever b is at or below a.
    pen.line(80, 100, 80, b, black);
    pen.line(80, a, 180, a, blue);
    pen.line(80, 100, 180, 100, black);
    pen.line(180, 100, 180, a, blue);
    pen.line(180, 100, 180, b, black);
    pen.line(180, b, 240, b, black);
}

void drawConstantFlow(const Pen& pen, const FanPicture& p) {
    const float full = p.fullFlow, night = p.hygieneNight;
    // A night hygiene flow above the reference is drawn against itself, whatever is ticked.
    if (night > p.reference) return pen.steps(100, DivideOrZero(100 * full, night), black);
    // Percent of the full flow: a night flow of 0.6 and a low flow of 1 against 2 give n = 30 and
    // m = 50. Any low-flow unit other than 0 and 1 leaves the low level out.
    const double n = DivideOrZero(100 * night, full), m = DivideOrZero(100 * p.lowFlow, full);
    // With the low flow typed in l/s·m² its number is drawn as it stands.
    const std::optional<double> low = p.lowFlowUnit == 1   ? std::optional<double>(m)
                                      : p.lowFlowUnit == 0 ? std::optional<double>(p.lowFlow)
                                                           : std::nullopt;
    // The narrowest condition has to come first, since the next two branches would also accept it.
    if (p.nightOperation && p.twoSpeeds && p.onlyLowFlowAtNight) {
        if (low) pen.steps(*low, 100, black);
    } else if (p.nightOperation && p.twoSpeeds) {
        // The full speed over the whole day, and the low speed it falls to.
        pen.line(0, 100, 240, 100, red);
        if (low) pen.line(0, *low, 240, *low, red);
    } else if (p.nightOperation) {
        pen.line(0, 100, 80, 100, black);
        pen.line(180, 100, 240, 100, black);
    } else if (p.nightCooling) {
        // The night shows two levels: blue at the hygiene flow and red at the full flow that the
        // cooling can call for.
        pen.line(80, 100, 80, n, blue);
        pen.line(180, 100, 180, n, blue);
        pen.line(0, 100, 80, 100, red);
        pen.line(180, 100, 240, 100, red);
        pen.line(0, n, 80, n, blue);
        pen.line(180, n, 240, n, blue);
    } else {
        pen.line(80, 100, 80, n, black);
        pen.line(180, 100, 180, n, black);
        pen.line(0, n, 80, n, black);
        pen.line(180, n, 240, n, black);
    }
    if (!p.twoSpeeds) pen.line(80, 100, 180, 100, black);
}

}  // namespace

FanPicture fanPictureOf(const ClimateControl& control, BuildingSize size) {
    const FanSettings& fans = control.fans;
    const AirFlowSettings& flows = control.flows;
    // The size serves only the reference, which drawConstantFlow uses as the limit for the night
    // hygiene flow.
    return {.fullFlow = flowOf(control, FlowInput::Max),
            .lowFlow = flowOf(control, FlowInput::Min),
            .hygieneDay = flowOf(control, hygieneInput(control, DayPart::Day)),
            .hygieneNight = flowOf(control, hygieneInput(control, DayPart::Night)),
            .reference = flowBasis(control, size).reference,
            .type = control.Bv_Systemval,
            .nightOperation = fans.Bv_NightFan,
            .twoSpeeds = flows.Bl_TwoFlow,
            .onlyLowFlowAtNight = flows.Bv_NightOnlyLowFlow,
            .nightCooling = control.cooling.Bl_ForcedNightCool,
            .lowFlowUnit = static_cast<int>(unitOf(control, FlowInput::Min))};
}

void drawFanPicture(const Canvas& full, const FanPicture& picture) {
    // The window reaches a little beyond 0..240 and 0..100, so that lines on the border and the
    // axes at -1 are not cut away. The canvas needs a name of its own because the pen refers to
    // it.
    const Canvas canvas = full.clipped().scaled({.left = -10, .right = 250, .top = 102, .bottom = -2});
    Pen pen(canvas);
    pen.box(0, 0, 80, 100, grey);
    pen.box(80, 0, 180, 100, lightGrey);
    pen.box(180, 0, 240, 100, grey);
    pen.width(2);
    switch (picture.type) {
        case ConstantAirVolume: drawConstantFlow(pen, picture); break;
        case VariableAirVolume: drawVariableFlow(pen, picture); break;
        case WaterBorneCooling: drawWaterCooling(pen, picture); break;
        // Other system types get the backgrounds and axes alone.
        default: break;
    }
    pen.width(1);
    // The axes lie one unit outside the field and so do not cover a flow at level 0.
    pen.line(0, -1, 240, -1, black);
    pen.line(-1, 0, -1, 100, black);
}

// One picture is altered step by step and copied into the list at each append, so every example
// inherits the settings left by the one before. Moving an example means checking which switches
// are still on.
QList<std::pair<QString, FanPicture>> fanPictureExamples() {
    FanPicture picture{.fullFlow = 2,
                       .lowFlow = 1,
                       .hygieneDay = 1.2F,
                       .hygieneNight = 0.6F,
                       .reference = 2,
                       .type = ConstantAirVolume,
                       .nightOperation = true,
                       .lowFlowUnit = 1};
    QList<std::pair<QString, FanPicture>> examples;
    examples.append({Strings(3243), picture});  // CAV with night operation
    picture.twoSpeeds = true;
    examples.append({Strings(3244), picture});  // Two-speed fan
    picture.onlyLowFlowAtNight = true;
    examples.append({Strings(3484), picture});  // Only the low flow at night
    // Clears all three switches, so that the remaining examples start without night operation.
    picture.twoSpeeds = picture.onlyLowFlowAtNight = picture.nightOperation = false;
    examples.append({Strings(3245), picture});  // CAV without night operation
    picture.nightCooling = true;
    examples.append({Strings(3246), picture});  // CAV with active night cooling
    picture.nightCooling = false;
    picture.type = VariableAirVolume;
    examples.append({Strings(3247), picture});  // VAV without night operation
    return examples;
}
