#include "ui/facade/wind_pressure_dialog.h"

#include "ui/facade/commands.h"

#include <algorithm>
#include <cmath>

#include "core/number_format.h"
#include "core/texts.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/edit_beside.h"

namespace {

constexpr double pi = 3.14;  ///< as the drawings have always turned their angles
const QColor sky(192, 192, 192);

double limitedAngle(double angle) { return std::clamp(angle, -90.0, 90.0); }

QString resultText(const std::optional<double>& pressure) {
    return pressure ? formatFixed(*pressure, 2) : QString("-");
}

/// One roof slope in a square of 0..100 both ways, y upwards.
void drawRoofSlope(const Canvas& canvas, double pitch, bool left) {
    const Canvas slope = canvas.scaled({.left = 0, .right = 100, .top = 100, .bottom = 0});
    const double foot = 100 - 100 * std::abs(std::tan(pitch * pi / 180));
    if (pitch < 0 || pitch >= 100) return;
    // The sky above the slope.
    const QPolygonF above =
        left ? QPolygonF{{0, foot}, {100, 100}, {0, 100}} : QPolygonF{{0, 100}, {100, foot}, {100, 100}};
    slope.clipped().polygon(above, {.colour = sky});
    if (left)
        slope.line({0, foot}, {100, 100});
    else
        slope.line({0, 100}, {100, foot});
}

/// The line where the two slopes' pictures meet, under the ridge.
void drawRidgeLine(const Canvas& canvas, bool left) {
    const Canvas slope = canvas.scaled({.left = 0, .right = 100, .top = 100, .bottom = 0});
    slope.line({left ? 0.0 : 99.5, 100}, {left ? 0.0 : 99.5, 0});
}

}  // namespace

WindPressureInputs withFormFactors(WindPressureInputs inputs) {
    if (inputs.automatic)
        inputs.formFactors = automaticFormFactors(inputs.incidence, limitedAngle(inputs.pitch1),
                                                  limitedAngle(inputs.pitch2), inputs.direction);
    return inputs;
}

EnvelopePressures windPressuresOf(const WindPressureInputs& inputs) {
    return EnvelopePressure(inputs.speed, inputs.height, inputs.points, inputs.terrain, inputs.formFactors,
                            inputs.areaShares);
}

double roofFoot(double pitch, bool left) {
    const double foot = 100 - 100 * std::abs(std::tan(limitedAngle(pitch) * pi / 180));
    if (pitch < 0 || pitch >= 100) return 0;
    if (foot >= 0) return left ? 0 : 100;
    return left ? 100 + 10000 / (foot - 100) : -10000 / (foot - 100);
}

void drawWindArrow(const Canvas& canvas, double incidence) {
    const Canvas arrow = canvas.scaled({.left = 0, .right = 110, .top = 110, .bottom = 0});
    const double angle = incidence * pi / 180;
    const double plus = (incidence + 5) * pi / 180;
    const double minus = (incidence - 5) * pi / 180;
    const QPointF tail = incidence > 0 ? QPointF(0, 100 - 100 * std::sin(angle)) : QPointF(0, 100);
    const QPointF tip = incidence > 0 ? QPointF(100 * std::cos(angle), 100)
                                      : QPointF(100 * std::cos(angle), 100 + 100 * std::sin(angle));
    const QPointF head1 = tail + 85 * QPointF(std::cos(plus), std::sin(plus));
    const QPointF head2 = tail + 85 * QPointF(std::cos(minus), std::sin(minus));
    for (const Stroke& stroke : {Stroke{.colour = Qt::white, .width = 6}, Stroke{.width = 2}}) {
        arrow.line(tail, tip, stroke);
        arrow.line(tip, head1, stroke);
        arrow.line(tip, head2, stroke);
    }
}

void drawRoofAndHouse(const Canvas& canvas, double pitch1, double pitch2) {
    const QRectF area = canvas.area();
    const Canvas pixels = canvas.inPixels();
    // The house takes the whole picture, 2175 twips high; the two slopes, 1335 twips high, lie over its top.
    const double roofHeight = area.height() * 1335 / 2175;
    const QRectF left(area.left(), area.top(), area.width() / 2, roofHeight);
    const QRectF right(area.left() + area.width() / 2, area.top(), area.width() / 2, roofHeight);
    const double limited1 = limitedAngle(pitch1);
    const double limited2 = limitedAngle(pitch2);

    const Canvas house =
        Canvas(pixels.painter(), area).scaled({.left = 0, .right = 200, .top = 1, .bottom = 0});
    const double wall1 = roofFoot(limited1, true);
    const double wall2 = 100 + roofFoot(limited2, false);
    house.box(QRectF(QPointF(0, 1), QPointF(wall1, 0)), {.colour = sky});
    house.box(QRectF(QPointF(wall2, 1), QPointF(200, 0)), {.colour = sky});
    for (double x : {wall1, wall2, 0.0, 199.5}) house.line({x, 0}, {x, 1});
    house.box(QRectF(QPointF(0, 0), QPointF(200, 0.01)), {.colour = Qt::black});

    for (const QRectF& slope : {left, right}) pixels.box(slope, {.colour = Qt::white});
    drawRoofSlope(Canvas(pixels.painter(), left), limited1, true);
    drawRoofSlope(Canvas(pixels.painter(), right), limited2, false);
    drawRidgeLine(Canvas(pixels.painter(), left), true);
    drawRidgeLine(Canvas(pixels.painter(), right), false);
}

WindPressureDialog::WindPressureDialog(QWidget* parent)
    : Dialog(Strings(31912), parent, Buttons::Close) {  // Wind-pressure calculation
    setCaptions({}, "Avbryt");                          // the window's words are Swedish in every language
    bindings().afterEdit([this] { draft() = withFormFactors(draft()); });
    QList<Form> sides = form().columns({1, 0});
    Form views = sides[0];
    Form settings = sides[1];

    Form plan = views.group(Strings(31913));  // View from above
    QList<Form> top = plan.columns({1, 1, 1}, 0);
    top[0].add(Strings(31914),  // Wind direction
               boundDrawing(bindings(),
                            [this](const Canvas& canvas) {
                                drawWindArrow(canvas.fitted({1, 1}), draft().incidence);
                            },
                            {70, 70}));
    addPart(top[1], 2);
    QList<Form> middle = plan.columns({1, 1, 1}, 0);
    addPart(middle[0], 0);
    // The building, white, between the parts, with the pressure in it in its middle.
    Form building = middle[1].group({}, 1);
    building.widget()->setObjectName("Building");
    building.widget()->setAutoFillBackground(true);
    QPalette white = building.widget()->palette();
    white.setColor(QPalette::Window, Qt::white);
    building.widget()->setPalette(white);
    building.add(new QWidget, 1);
    building.figure(Strings(31858), [this] { return formatFixed(windPressuresOf(draft()).inside, 2); })
        .named("inside");
    building.add(new QWidget, 1);
    addPart(middle[2], 1);
    QList<Form> bottom = plan.columns({1, 1, 1}, 0);
    addPart(bottom[1], 3);

    Form side = views.group(Strings(31916));  // View from the side
    QList<Form> slopes = side.columns({1, 1}, 0);
    addPart(slopes[0], 4);
    slopes[0].number(Strings(31918), draft().pitch1).named("pitch1");  // Angle
    addPart(slopes[1], 5);
    slopes[1].number(Strings(31918), draft().pitch2).named("pitch2");
    side.add(boundDrawing(
                 bindings(),
                 [this](const Canvas& canvas) { drawRoofAndHouse(canvas, draft().pitch1, draft().pitch2); },
                 {300, 110}),
             1);
    QList<Form> under = side.columns({1, 1, 1}, 0);
    addPart(under[1], 6);  // the floor, below the house

    settings.number(Strings(31919), draft().speed, {.unit = "m/s"}).named("speed");  // Wind speed
    settings
        // Local conditions: the wind speed entered at the building, open flat country, country with
        // windbreaks, built-up area, town
        .choice(Strings(31920), draft().terrain,
                {{Terrain::GivenSpeed, Strings(31921)},
                 {Terrain::OpenLevel, Strings(31922)},
                 {Terrain::Windbreaks, Strings(31923)},
                 {Terrain::Dense, Strings(31924)},
                 {Terrain::Town, Strings(31925)}})
        .named("LokFor");
    settings.number(Strings(31926), draft().height, {.unit = "m"}).named("height");  // Height of the building
    settings.check(Strings(31927), draft().automatic).named("AutoForm");  // Calculated pressure coefficients
    settings.number(Strings(31929), draft().incidence).named("incidence");  // Angle of incidence
    settings.number(Strings(31839), draft().direction)
        .named("direction");  // Wind direction against the ridge
    settings
        .note([this] {
            // The mean pressure across the building envelope is %1 Pa
            return Strings(31845).arg(formatFixed(windPressuresOf(draft()).difference, 1));
        })
        .named("ResLabel0");
    settings
        .note([this] {
            // The mean pressure in the building is %1 Pa
            return Strings(31846).arg(formatFixed(std::abs(windPressuresOf(draft()).inside), 1));
        })
        .named("ResLabel1");
    buttonBox()->button(QDialogButtonBox::Close)->setText(Strings(31848));  // Cancel
}

// The parts stand where they lie in the views.
void WindPressureDialog::addPart(Form form, int part) {
    Form group = form.group();
    const QString number = QString::number(part + 1);
    group
        .number(Strings(31928), [this, part]() -> double& { return draft().formFactors[part]; },
                {.decimals = 2, .keepZeros = true})  // "0.00": the floor's automatic 0 too
        .enabledIf([this] { return !draft().automatic; })
        .named("factor" + number);  // Pressure coefficient
    group.number(Strings(31849), [this, part]() -> double& { return draft().areaShares[part]; })
        .named("area" + number);  // Area
    group.figure(Strings(31858), [this, part] { return resultText(windPressuresOf(draft()).part[part]); })
        .named("pressure" + number);  // Pressure
}

void showWindPressure(QWidget* parent, Workspace&) {
    // Beside the other windows: it takes nothing from the project and gives nothing back.
    showBeside<WindPressureDialog>(parent, [parent] { return new WindPressureDialog(parent); });
}
