#include "ui/envelope/horizon/angle_help_dialog.h"

#include "core/number_format.h"
#include "core/texts.h"
#include "project/envelope/horizon/horizon_input.h"
#include "ui/kit/canvas_view.h"

namespace {

struct Viewpoint {
    float share;  ///< of the building's height
    const char* name;
};
// From the middle, the top and the foot of the building, as the picture marks them
constexpr Viewpoint viewpoints[] = {{0.5F, "fromMiddle"}, {1, "fromTop"}, {0, "fromGround"}};

}  // namespace

AngleHelpDialog::AngleHelpDialog(QWidget* parent, AngleHelpValues& values, bool update)
    : Dialog(Strings(21240), parent, Buttons::Cancel), values_(values) {  // Help with elevation angles
    setCaptions({}, Strings(23227));                                      // Avbryt
    if (update) values_.shown = true;
    const NumberOptions length{.unit = "m"};
    QList<Form> column = form().columns({0, 1});
    Form lengths = column[0].group();
    lengths.number(Strings(21241), updating(values_.buildingHeight), length)
        .named("Buildingheight");  // Height of the building
    lengths.number(Strings(21242), updating(values_.obstacleHeight), length)
        .named("Shaddowheight");  // Height of the obstacle
    lengths.number(Strings(21243), updating(values_.distance), length).named("Distance");  // Distance
    Form angles = column[0].group({}, 1);
    for (const Viewpoint& from : viewpoints)
        angles.note([this, from] { return angleText(from.share); }).named(from.name);
    column[0].alignGroups();
    column[1].add(
        boundDrawing(bindings(), [this](const Canvas& canvas) { drawSituation(canvas); }, {380, 240}), 1);
}

Bound<double> AngleHelpDialog::updating(float& length) {
    return {[&length] { return double{length}; },
            [this, &length](double typed) {
                length = static_cast<float>(typed);
                values_.shown = true;
            }};
}

void AngleHelpDialog::mousePressEvent(QMouseEvent* event) {
    values_.shown = true;
    refresh();
    Dialog::mousePressEvent(event);
}

QString AngleHelpDialog::angleText(float share) const {
    if (!values_.shown) return Strings(21248);  // Angle
    // The angle is … degrees
    return Strings(21247) + ' ' + formatFixed(angleFrom(share), 1) + ' ' + Strings(21213);
}

float AngleHelpDialog::angleFrom(float share) const {
    return AngleFromHeights(values_.obstacleHeight, values_.buildingHeight * share, values_.distance);
}

void AngleHelpDialog::drawSituation(const Canvas& canvas) const {
    // A fixed sketch of the situation: the building, the obstacle, and the sight lines from the building's
    // middle, top and foot to the obstacle's top.
    const Canvas scene = canvas.scaled({.left = -38, .right = 138, .top = 115, .bottom = -22});
    constexpr double building = 100;
    const QPointF obstacleTop(100, 70);
    scene.box({-30, 0, 30, building}, {QColor(236, 220, 190)}, {colours::axis});
    scene.box({100, 0, 30, obstacleTop.y()}, {colours::grid}, {colours::axis});
    scene.line({-36, 0}, {136, 0}, {colours::text, 1.5});
    for (const Viewpoint& from : viewpoints) {
        const QPointF eye(0, building * from.share);
        scene.line(eye, eye + QPointF(40, 0), {colours::axis, 1, Qt::DotLine});
        scene.line(eye, obstacleTop, {colours::sun, 1.5});
        scene.dot(eye, 3, {colours::text});
    }
}
