/*
 * Lets the user follow the sun through one day for a chosen day, latitude, surface and part of the
 * day. The input boxes write straight into the members, and table() works a fresh DayTable out of
 * them for the declination, the radiation and the diagram alike. Nothing is cached, so the figures
 * and the drawing follow the same input.
 */
#include "ui/envelope/horizon/day_radiation_window.h"

#include "core/number_format.h"
#include "core/rounding.h"
#include "core/texts.h"
#include "printing/envelope/layer_drawings.h"
#include "ui/kit/canvas_view.h"

namespace {

// Indexed by the number of the choice in the surface list, so the order here must match the
// entries there. The last entry is a marker for a horizontal surface, not an angle in radians.
const float surfaceAngles[] = {3.14F, 0, -1.57F, 1.57F, 3.14F, DayTable::horizontal};
const int presetDays[] = {190, 0, 80, 290};

}  // namespace

DayRadiationWindow::DayRadiationWindow(QWidget* parent) : Dialog(Strings(24110), parent, Buttons::Close) {
    QList<Form> columns = form().columns({0, 1});
    Form input = columns[0].group();
    input
        .choice(Strings(24111), window_,  // Hours of the day
                {{0, Strings(24112)},
                 {1, Strings(24113)},
                 {2, Strings(24114)},
                 {3, Strings(24115)},
                 {4, Strings(24116)},
                 {5, Strings(24117)}})
        .named("window");
    // The day is a 16-bit whole number, as the table takes it.
    input.number(Strings(24118), day_, {.min = -32768, .max = 32767}).named("day");  // Day of the year
    input
        .choice(Strings(24119),
                {[this] { return presetChoice_; },
                 [this](int choice) {
                     presetChoice_ = choice;
                     // Choice 4, the dash, has no entry in presetDays: the check keeps the index
                     // inside the array and leaves the day as it is. Choice 2, for example, sets
                     // day 80.
                     if (choice < 4) day_ = presetDays[choice];
                 }},
                {{0, "190"}, {1, "0"}, {2, "80"}, {3, "290"}, {4, "–"}})
        .named("preset");                                                      // Day from the list
    input.number(Strings(24120), latitude_, {.unit = "°"}).named("latitude");  // Latitude
    input
        .choice(Strings(24121),
                {[this] { return surfaceChoice_; },
                 [this](int choice) {
                     surfaceChoice_ = choice;
                     surfaceAngle_ = surfaceAngles[choice];
                 }},
                {{0, formatFixed(3.14, 2)},
                 {1, "0"},
                 {2, formatFixed(-1.57, 2)},
                 {3, formatFixed(1.57, 2)},
                 {4, formatFixed(3.14, 2)},
                 {5, "-99"}})  // a horizontal surface
        .named("surface");     // Surface angle
    input
        .figure(
            Strings(24123), [this] { return formatFixed(table().declination, 2); }, "rad")
        .named("declination");  // Declination
    // The table holds J/m², so 25,000,000 is shown as 25.00 in MJ/m².
    input
        .figure(
            Strings(24124), [this] { return formatFixed(table().radiation / 1'000'000, 2); }, "MJ/m²")
        .named("radiation");                             // Radiation outside the atmosphere
    Form diagram = columns[1].group(Strings(24125), 1);  // The day hour by hour
    diagram.add(
        boundDrawing(bindings(), [this](const Canvas& canvas) { drawDayTable(canvas, table()); }, {480, 300}),
        1);
    diagram.note(Strings(24126));  // Blue: beam; green: altitude; red: the surface's marker
}

DayTable DayRadiationWindow::table() const {
    // The box edits a double, so the day is rounded here; its limits keep the result within 16
    // bits. The numbers in the window list must be values of DayTable::Window, as they are cast
    // unchecked.
    return dayTable(roundToInt(day_), static_cast<float>(latitude_), DayTable::Window(window_), surfaceAngle_,
                    true);
}
