#include "ui/envelope/heaviness_model_window.h"

#include "core/texts.h"
#include "ui/kit/canvas_view.h"

namespace {

/// Outdoor air, the rooms and three stores that answer at once, within an hour and over a day, joined by
/// conductances.
void drawNetwork(const Canvas& whole) {
    const Canvas canvas = whole.scaled({.left = 0, .right = 100, .top = 0, .bottom = 60});
    const Stroke line{colours::axis, 1.5};
    const TextStyle label{.size = 8, .align = Qt::AlignHCenter | Qt::AlignTop};
    const auto node = [&](QPointF at, const QString& caption) {
        canvas.box({at - QPointF(7, 4), at + QPointF(7, 4)}, {Qt::white}, line);
        if (!caption.isEmpty()) canvas.text(at + QPointF(0, 5), caption, label);
    };
    const auto resistor = [&](QPointF from, QPointF to) {
        canvas.line(from, to, line);
        const QPointF middle = (from + to) / 2;
        canvas.box({middle - QPointF(3, 1.5), middle + QPointF(3, 1.5)}, {colours::glass}, line);
    };
    const QPointF outdoors(17, 14), rooms(50, 14), instant(25, 44), hour(50, 44), day(75, 44);
    resistor(outdoors + QPointF(7, 0), rooms - QPointF(7, 0));
    for (QPointF store : {instant, hour, day}) resistor(rooms + QPointF(0, 4), store - QPointF(0, 4));
    node(outdoors, {});            // Outdoor air
    node(rooms, {});               // The rooms
    node(instant, Strings(3074));  // At once
    node(hour, Strings(3075));     // One hour
    node(day, Strings(3076));      // 24 hours
    canvas.text({88, 14}, Strings(3077),
                {.size = 8, .align = Qt::AlignHCenter | Qt::AlignVCenter});  // Heat store
    canvas.line({75, 48}, {88, 18}, {colours::axis, 1, Qt::DashLine});
}

}  // namespace

HeavinessModelWindow::HeavinessModelWindow(QWidget* parent)
    : Dialog(Strings(2517), parent) {  // Inner heaviness
    setCaptions(Strings(596));         // &Ok
    QList<Form> columns = form().columns({0, 1});
    Form left = columns[0];
    left.radios(Strings(3073), preview_, {{0, Strings(3070)}, {1, Strings(3069)}})
        .named("preview");  // Preview with: this building's data, the data below
    Form present = left.group();
    present.number(Strings(3064), values_[0]).named("dataV0");  // Outdoor temperature
    present.visibleIf([this] { return preview_ == 0; });
    Form typed = left.group();
    const int captions[] = {3062, 3063, 3064, 3065, 3066, 2591, 3067, 3064, 3068};
    for (int i = 0; i < 9; ++i)
        typed.number(Strings(captions[i]), values_[i + 1]).named(QString("dataV%1").arg(i + 1));
    left.radios(Strings(3071), setting_,
                {{0, Strings(3072)}, {1, Strings(369)}, {2, Strings(370)}, {3, Strings(371)}})
        .named("sett");  // Set the model's values: own, light, medium, heavy
    columns[1].add(new CanvasView(drawNetwork, {420, 260}), 1);
    left.alignGroups();
}
