#include "ui/shell/dialogs/energy_concepts.h"

#include <QPlainTextEdit>

#include "core/texts.h"
#include "ui/kit/canvas_view.h"

namespace {

enum Topic { Overview, Bought, Production, Needs, Electricity, Cooling };

const TextStyle centred{.align = Qt::AlignCenter};

// The picture is 100 units wide and high. Energy flows from left to right.
constexpr double sourceLeft = 4, unitLeft = 38, needLeft = 72, boxWidth = 23, boxHeight = 8;

void drawBox(const Canvas& picture, double left, double middle, int text, const QColor& colour,
             double height = boxHeight) {
    const QRectF box(left, middle - height / 2, boxWidth, height);
    picture.box(box, {Qt::white}, {colour, 1.5});
    picture.paragraph(box.adjusted(0.5, 0, -0.5, 0), Strings(text), centred);
}

void drawFlow(const Canvas& picture, double from, double to, double y, const QColor& colour,
              const QString& amount = {}) {
    picture.arrow({from + boxWidth, y}, {to, y}, {colour, 2});
    picture.text({from + boxWidth + 1, y}, amount, {.size = 8, .align = Qt::AlignLeft | Qt::AlignBottom},
                 {0, -2});
}

void drawBoundaries(const Canvas& picture, int topic) {
    const QList<QRectF> areas{{1, 1, 98, 98}, {35.5, 2.5, 62.5, 95}, {69.5, 4, 27.5, 92}};
    const QList<int> headings{5285, 5290, 5294};  // Bought energy, Producing units, Building
    for (int boundary = Bought; boundary <= Needs; ++boundary) {
        const QRectF area = areas[boundary - 1];
        const bool chosen = boundary == topic;
        picture.box(area, {QColor(38, 106, 176, 16)},
                    {chosen ? colours::cooling : colours::axis, chosen ? 2.5 : 1, Qt::DashLine});
        picture.text({area.left() + 2, 7}, Strings(5281 + boundary),
                     {.bold = true});  // System boundary 1 to 3
        picture.text({area.left() + 2, 11}, Strings(headings[boundary - 1]));
    }
}

void drawHeat(const Canvas& picture) {
    struct Chain {
        int source;
        int unit;
        QString bought;
        QString produced;
    };
    const QList<Chain> chains{{18400, 5291, "17 kWh", "49 kWh"},   // Electricity, heat pump
                              {18400, 5292, "7 kWh", "7 kWh"},     // Electricity, electric boiler
                              {18401, 18402, "23 kWh", "19 kWh"},  // Wood, wood boiler
                              {18403, 18404, {}, "12 kWh"}};       // Sun, solar collector
    for (double y = 20; const Chain& chain : chains) {
        const bool free = chain.bought.isEmpty();
        drawBox(picture, sourceLeft, y, chain.source, free ? colours::sun : colours::axis);
        drawFlow(picture, sourceLeft, unitLeft, y, free ? colours::sun : colours::axis, chain.bought);
        drawBox(picture, unitLeft, y, chain.unit, colours::heat);
        drawFlow(picture, unitLeft, needLeft, y, colours::heat, chain.produced);
        y += 11;
    }
    picture.box({needLeft, 16, boxWidth, 41}, {Qt::white}, {colours::heat, 1.5});
    const double middle = needLeft + boxWidth / 2;
    picture.text({middle, 26}, Strings(5295), {.bold = true, .align = Qt::AlignCenter});  // Heat need
    // Radiators, ventilation, domestic hot water
    for (const int use : {0, 1, 2}) picture.text({middle, 34.0 + 6 * use}, Strings(4346 + use), centred);
}

void drawElectricityAndCooling(const Canvas& picture) {
    drawBox(picture, sourceLeft, 66, 18400, colours::electricity);  // Electricity
    drawFlow(picture, sourceLeft, needLeft, 66, colours::electricity, "19 kWh");
    drawBox(picture, needLeft, 66, 5297, colours::electricity, 10);  // Lighting and appliances

    drawBox(picture, sourceLeft, 78, 18400, colours::electricity);
    drawFlow(picture, sourceLeft, unitLeft, 78, colours::electricity);
    drawBox(picture, unitLeft, 78, 5293, colours::cooling);  // Chiller
    drawFlow(picture, unitLeft, needLeft, 78, colours::cooling);
    drawBox(picture, sourceLeft, 89, 7417, colours::cooling);  // District cooling
    drawFlow(picture, sourceLeft, needLeft, 89, colours::cooling);
    drawBox(picture, needLeft, 83.5, 5296, colours::cooling, 19);  // Cooling need
}

}  // namespace

EnergyConcepts::EnergyConcepts(QWidget* parent)
    : Dialog(Strings(5281), parent, Buttons::Close) {  // The building's energy use
    const auto draw = [this](const Canvas& canvas) {
        const Canvas picture = canvas.scaled({0, 100, 0, 100});
        drawBoundaries(picture, topic_);
        drawHeat(picture);
        if (!heatOnly_) drawElectricityAndCooling(picture);
    };
    QList<Form> side = form().columns({1, 0});
    side[0].add(boundDrawing(bindings(), draw, {680, 520}), 1);

    // Show: all energy, heat only
    side[1]
        .group(Strings(18405))
        .radios({}, heatOnly_, {{false, Strings(18406)}, {true, Strings(18407)}}, Qt::Horizontal);
    Form topics = side[1].group(Strings(18408), 1);  // Read about
    topics
        .radios({}, topic_,
                {{Overview, Strings(18409)},
                 {Bought, Strings(5282)},
                 {Production, Strings(5283)},
                 {Needs, Strings(5284)},
                 {Electricity, Strings(5297)},
                 {Cooling, Strings(7417)}})
        .named("topic");
    auto* text = new QPlainTextEdit;
    text->setReadOnly(true);
    text->setFixedWidth(340);
    bindings().watch(text, [this, text] { text->setPlainText(explanation()); });
    topics.add(text, 1);
}

QString EnergyConcepts::explanation() const {
    const auto item = [](int heading) { return Strings(heading) + ' ' + Strings(heading + 1); };
    switch (topic_) {
        case Bought: return QStringList{Strings(5263), item(5264), item(5266), item(5268)}.join("\n\n");
        case Production: return Strings(5270);
        case Needs: return QStringList{Strings(5271), Strings(5272), Strings(5273)}.join("\n\n");
        case Electricity: return Strings(5272);
        case Cooling: return Strings(5273);
        default: return Strings(5262);
    }
}
