#include "ui/envelope/horizon/angle_help_dialog.h"

#include "core/number_format.h"
#include "core/texts.h"
#include "project/envelope/horizon_input.h"
#include "ui/kit/canvas_view.h"

namespace {

struct Viewpoint {
    float share;  ///< of the building's height
    const char* name;
};
// From the middle, the top and the foot of the building, as the picture marks them
constexpr Viewpoint viewpoints[] = {{0.5F, "fromMiddle"}, {1, "fromTop"}, {0, "fromGround"}};

}  // namespace

AngleHelpDialog::AngleHelpDialog(QWidget* parent, AngleHelpValues& values)
    : Dialog(Strings(21240), parent, Buttons::Cancel), values_(values) {  // Help with elevation angles
    setCaptions({}, Strings(23227));                                      // Avbryt
    const NumberOptions length{.unit = "m"};
    QList<Form> column = form().columns({0, 1});
    Form lengths = column[0].group();
    lengths.number(Strings(21241), values_.buildingHeight, length)
        .named("Buildingheight");  // Height of the building
    lengths.number(Strings(21242), values_.obstacleHeight, length)
        .named("Shaddowheight");                                                 // Height of the obstacle
    lengths.number(Strings(21243), values_.distance, length).named("Distance");  // Distance
    Form angles = column[0].group({}, 1);
    for (const Viewpoint& from : viewpoints)
        angles
            .figure(
                Strings(21247), [this, from] { return formatFixed(angleFrom(from.share), 1); },
                Strings(2147))  // The angle is … degrees
            .named(from.name);
    column[0].alignGroups();
    column[1].add(
        boundDrawing(bindings(), [this](const Canvas& canvas) { drawSituation(canvas); }, {380, 240}), 1);
}

float AngleHelpDialog::angleFrom(float share) const {
    return AngleFromHeights(values_.obstacleHeight, values_.buildingHeight * share, values_.distance);
}

void AngleHelpDialog::drawSituation(const Canvas& canvas) const {
    const Canvas scene = canvas.scaled({.left = -38, .right = 138, .top = 115, .bottom = -22});
    const double perMetre = 100 / std::max({values_.buildingHeight, values_.obstacleHeight, 1.0F});
    const double building = values_.buildingHeight * perMetre;
    const QPointF obstacleTop(100, values_.obstacleHeight * perMetre);
    scene.box({-30, 0, 30, building}, {QColor(236, 220, 190)}, {colours::axis});
    scene.box({100, 0, 30, obstacleTop.y()}, {colours::grid}, {colours::axis});
    scene.line({-36, 0}, {136, 0}, {colours::text, 1.5});

    const TextStyle caption{.align = Qt::AlignCenter};
    scene.text({-15, -11}, Strings(21249), caption);  // Building
    scene.text({50, -11}, fieldText(values_.distance) + " m", caption);
    scene.text({115, -11}, Strings(21250), caption);  // Obstacle
    for (const Viewpoint& from : viewpoints) {
        const QPointF eye(0, building * from.share);
        scene.line(eye, eye + QPointF(40, 0), {colours::axis, 1, Qt::DotLine});
        scene.line(eye, obstacleTop, {colours::sun, 1.5});
        scene.dot(eye, 3, {colours::text});
        scene.text(eye, formatFixed(angleFrom(from.share), 1) + "°",
                   {.align = Qt::AlignLeft | Qt::AlignBottom}, {48, -1});
    }
}
