#include "ui/envelope/orientation_dialog.h"

#include <memory>

#include "core/rounding.h"
#include "core/texts.h"
#include "project/envelope/building_input.h"
#include "ui/envelope/facade_swap_dialog.h"
#include "ui/kit/canvas_view.h"

namespace {

/// The building as a square on a compass rose, seen from above: the north facade blue, the south facade red.
/// At 0° the south facade lies at the bottom; a turn towards east turns the square counter-clockwise.
void drawCompass(const Canvas& area, double angle) {
    const double halfWidth = 700 * area.area().width() / area.area().height();
    const Canvas canvas = area.scaled({-halfWidth, halfWidth, 700, -700});
    const QColor north(0, 0, 255), south(255, 0, 0);
    canvas.box(canvas.area(), {.colour = Qt::white});
    const auto corner = [angle](int index) { return polar(400, angle + 45 + 90 * index); };
    canvas.line({0, -400}, {0, 400}, {Qt::black, 1});
    canvas.line({400, 0}, {-400, 0}, {Qt::black, 1});
    canvas.line(corner(0), corner(1), {north, 1});
    canvas.line(corner(1), corner(2), {Qt::black, 1});  // west
    canvas.line(corner(2), corner(3), {south, 1});
    canvas.line(corner(3), corner(0), {Qt::black, 1});  // east
    // Each name hangs from its point.
    const auto nameSide = [&](int text, double radius, double bearing, const QColor& colour) {
        canvas.text(polar(radius, angle + bearing), Strings(text),
                    {.colour = colour, .align = Qt::AlignHCenter | Qt::AlignTop});
    };
    nameSide(1870, 550, 90, north);   // North facade
    nameSide(1872, 500, -90, south);  // South facade
}

}  // namespace

Bound<double> buildingAngle(Building& building) {
    float& angle = building.Omgivning.ByggnadsVinkel;
    return {[&angle] { return angle; },
            [&angle](double degrees) {
                angle = angleWithinQuarter(degrees).value_or(static_cast<float>(degrees));
            }};
}

OrientationDialog::OrientationDialog(const Building& building, QWidget* parent)
    : DraftDialog(Strings(845), building, parent) {  // Orientation
    float& angle = draft().Omgivning.ByggnadsVinkel;
    // One degree at a time, and the arrows stop at 45 either way. A typed angle stands as it is typed.
    const auto turnButton = [&](int caption, float step, const QString& name) {
        QPushButton* button = bindings().button(Strings(caption), [&angle, step] {
            angle = step < 0 ? std::max(angle + step, -45.0F) : std::min(angle + step, 45.0F);
        });
        button->setObjectName(name);
        return button;
    };
    form()
        .number(
            Strings(2146),
            {[&angle] { return angle; }, [&angle](double degrees) { angle = static_cast<float>(degrees); }},
            {.unit = Strings(2147)})  // The south facade is turned
        .named("Vadestr")
        .append(turnButton(1847, -1, "VÄSTER"))
        .append(turnButton(1848, 1, "ÖSTER"));
    Form frame = form().group(Strings(845), 1);  // Orientation
    frame.widget()->setObjectName("PicRam");
    // An angle further than 45° from south, a full turn aside, is not drawn: the last drawing stays.
    const auto drawn = std::make_shared<std::optional<float>>();
    frame
        .add(boundDrawing(bindings(),
                          [&angle, drawn](const Canvas& canvas) {
                              const int m = ((roundToInt(angle + 1440.0) % 360) + 360) % 360;
                              if (m <= 45 || m >= 315) *drawn = angle;
                              if (*drawn) drawCompass(canvas, **drawn);
                          },
                          {400, 300}),
             1)
        .named("Picture");

    // The swap turns the facades of the building as it came, and closes this dialog too; a turn typed here
    // is not kept.
    addButton(Strings(2145),
              [this, original = building.Omgivning.ByggnadsVinkel] {  // Swap facades
                  if (const std::optional<Facade> direction = FacadeSwapDialog(this).edit()) {
                      draft().Omgivning.ByggnadsVinkel = original;
                      turnFacadesTo(draft(), *direction);
                      accept();
                  }
              })
        ->setObjectName("byt");
}
