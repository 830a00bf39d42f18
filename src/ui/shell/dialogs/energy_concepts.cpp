#include "ui/shell/dialogs/energy_concepts.h"

#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>

#include "core/texts.h"
#include "ui/kit/canvas_view.h"

namespace {

using enum Concept;

/// The energy and heat windows keep their own Swedish words in every language; only the building window
/// follows the chosen language.
QString fixedSwedish(int number) {
    static const QHash<int, QString> words{
        {287, "Avbryt"},
        {4346, "Radiatorer"},
        {4347, "Ventilation"},
        {4348, "Tappvarmvatten"},
        {5249, "Energi"},
        {5278, "Fel i start av förklaringstext!"},
        {5279, "Förklaring nr "},
        {5280, " är för närvarande ej inlagd. Se manual för mer hjälp."},
        {5287, "Till värme köpt energi"},
        {5291, "Värmepump"},
        {5294, "Byggnad"},
        {5295, "Värmebehov"},
        {5296, "Kylbehov"},
        {7417, "Fjärrkyla"},
        {18390, "Begrepp Energi"},
        {18391, "Begrepp Energi för uppvärmning"},
        {18392, "     Byggnadens energianvändning"},
        {18393, "     Byggnadens värme-användning"},
        {18394, "El för Belysning m.m."},
        {18395, "Värmeproducerande enheter"},
        {18396, "Värmeproduktion"},
        {18397, "17 kWh el"},
        {18398, "12 m3 ved"},
        {18400, "El"},
        {18402, "Vedpanna"},
        {18404, "Solfångare"},
        {18410, "Värmeproducerande Enheter"},
    };
    return words.value(number, Strings(number));
}

/// Text `number` as the window of `topic` shows it.
QString wording(Concept topic, int number) {
    return topic == Building ? Strings(number) : fixedSwedish(number);
}

/// What the panel shows for one question mark. Empty texts are left out.
struct Explanation {
    QString header;
    std::array<QString, 4> headings;
    std::array<QString, 4> texts;
};

Explanation explanationOf(Concept topic, int question, const QString& title) {
    const auto text = [topic](int number) { return wording(topic, number); };
    const Explanation notWritten{
        text(5278), {}, {text(5279) + QString::number(question) + text(5280)}};  // Explanation n is missing
    if (topic != Building) {
        if (question == 0) return {title, {}, {title}};
        if (question == 2) return {text(18410), {}, {text(18410)}};  // Heat-producing units
        return notWritten;
    }
    Explanation shown{.header = title};
    switch (question) {
        case 0: shown.texts[0] = Strings(5262); break;  // The picture shows the system boundaries
        case 1:
            // Bought energy, for heat, for lighting and appliances, and district cooling
            shown.texts = {Strings(5263), Strings(5265), Strings(5267), Strings(5269)};
            shown.headings = {QString(), Strings(5264), Strings(5266), Strings(5268)};
            break;
        case 2: shown.texts[0] = Strings(5270); break;  // Heat production
        case 3:                                         // Delivered heat, electricity, district cooling
            // Two empty lines between the parts; a label breaks its lines at line feeds only.
            shown.texts[0] = QStringList{Strings(5271), Strings(5272), Strings(5273)}.join("\n\n");
            break;
        case 6:
        case 7:
        case 8:
        case 9: shown.texts[0] = Strings(5274 + question - 6); break;
        default: return notWritten;
    }
    return shown;
}

const TextStyle centred{.align = Qt::AlignCenter};
const TextStyle small{.size = 7.5};

// Each picture is 100 units wide and high, and its energy flows from left to right.
constexpr double boxWidth = 23, boxHeight = 8;

void drawBox(const Canvas& picture, double left, double middle, const QString& text, const QColor& colour,
             double height = boxHeight) {
    const QRectF box(left, middle - height / 2, boxWidth, height);
    picture.box(box, {Qt::white}, {colour, 1.5});
    picture.paragraph(box.adjusted(0.5, 0, -0.5, 0), text, centred);
}

void drawFlow(const Canvas& picture, double from, double to, double y, const QColor& colour,
              const QString& amount = {}) {
    picture.arrow({from + boxWidth, y}, {to, y}, {colour, 2});
    // A long amount gets a smaller font rather than run into the box the arrow points at.
    TextStyle style{.size = 8, .align = Qt::AlignLeft | Qt::AlignBottom};
    const double room = to - from - boxWidth - 2, width = picture.textSize(amount, style).width();
    if (width > room) style.size *= room / width;
    picture.text({from + boxWidth + 1, y}, amount, style, {0, -2});
}

/// The heat need of the building and what it goes to: radiators, ventilation, domestic hot water.
void drawHeatNeed(const Canvas& picture, Concept topic, double left, double top, double bottom) {
    picture.box({left, top, boxWidth, bottom - top}, {Qt::white}, {colours::heat, 1.5});
    const double middle = left + boxWidth / 2;
    const double step = (bottom - top) / 4;
    picture.text({middle, top + step * 0.8}, wording(topic, 5295), {.bold = true, .align = Qt::AlignCenter});
    for (const int use : {0, 1, 2})
        picture.text({middle, top + step * (1.6 + 0.75 * use)}, wording(topic, 4346 + use), centred);
}

// The energy and heat pictures: bought energy, the units that produce heat, and the building.
constexpr double sourceLeft = 4, unitLeft = 36, buildingLeft = 73;

void drawHeatSupply(const Canvas& picture, bool withElectricityAndCooling) {
    const double bottom = withElectricityAndCooling ? 92 : 60;
    picture.paragraph({sourceLeft, 1, boxWidth, 8}, fixedSwedish(5287), centred);  // Bought energy for heat
    picture.paragraph({unitLeft + 1.5, 1, 20, 8}, fixedSwedish(18395), centred);   // Heat-producing units
    picture.paragraph({unitLeft + 22, 1, 15.5, 8}, fixedSwedish(18396), centred);  // Heat production
    struct Chain {
        QString bought;
        int unit;
        QString produced;
    };
    const QList<Chain> chains{{fixedSwedish(18397), 5291, "49 kWh"},   // 17 kWh of electricity, heat pump
                              {fixedSwedish(18398), 18402, "19 kWh"},  // 12 m³ of firewood, wood boiler
                              {{}, 18404, "12 kWh"}};                  // solar collector
    for (double y = 20; const Chain& chain : chains) {
        if (!chain.bought.isEmpty()) {
            drawBox(picture, sourceLeft, y, chain.bought, colours::axis);
            drawFlow(picture, sourceLeft, unitLeft, y, colours::axis);
        }
        drawBox(picture, unitLeft, y, fixedSwedish(chain.unit), colours::heat);
        drawFlow(picture, unitLeft, buildingLeft + 1.5, y, colours::heat, chain.produced);
        y += 13;
    }
    picture.box({buildingLeft, 11, boxWidth + 3, bottom - 11}, {QColor(38, 106, 176, 16)},
                {colours::axis, 1, Qt::DashLine});
    picture.text({buildingLeft + 2, 14}, fixedSwedish(5294), {.bold = true});  // Building
    drawHeatNeed(picture, Energy, buildingLeft + 1.5, 16, 50);
    if (!withElectricityAndCooling) return;
    drawBox(picture, sourceLeft, 66, fixedSwedish(18400), colours::electricity);  // Electricity
    drawFlow(picture, sourceLeft, buildingLeft + 1.5, 66, colours::electricity);
    drawBox(picture, buildingLeft + 1.5, 66, fixedSwedish(18394), colours::electricity,
            10);                                                             // For lighting etc.
    drawBox(picture, sourceLeft, 81, fixedSwedish(7417), colours::cooling);  // District cooling
    drawFlow(picture, sourceLeft, buildingLeft + 1.5, 81, colours::cooling);
    drawBox(picture, buildingLeft + 1.5, 81, fixedSwedish(5296), colours::cooling, 10);  // Cooling need
}

// The building picture: the three system boundaries about bought energy, the producing units and the
// building.
constexpr double unitColumn = 38, needColumn = 72;

void drawBoundaries(const Canvas& picture) {
    const QList<QRectF> areas{{1, 1, 98, 98}, {35.5, 2.5, 62.5, 95}, {69.5, 4, 27.5, 92}};
    const QList<int> headings{5285, 5290, 5294};  // Bought energy, Producing units, Building
    for (int boundary = 0; boundary < 3; ++boundary) {
        const QRectF area = areas[boundary];
        picture.box(area, {QColor(38, 106, 176, 16)}, {colours::axis, 1, Qt::DashLine});
        picture.text({area.left() + 2, 7}, Strings(5282 + boundary),
                     {.bold = true});  // System boundary 1 to 3
        picture.paragraph({area.left() + 2, 9, boundary == 0 ? 30.0 : 22.0, 5}, Strings(headings[boundary]),
                          small);
    }
}

void drawBuilding(const Canvas& picture) {
    drawBoundaries(picture);
    struct Chain {
        int source;
        int unit;
        QString bought;
        QString produced;
    };
    const QList<Chain> chains{{18400, 5291, Strings(18397), "49 kWh"},  // Electricity, heat pump
                              {18400, 5292, "7 kWh", "7 kWh"},          // Electricity, electric boiler
                              {0, 18402, "23 kWh", "19 kWh"},           // wood boiler
                              {0, 18404, {}, "12 kWh"}};                // solar collector
    picture.text({sourceLeft, 15}, Strings(5287), small);               // Bought energy for heat
    for (double y = 20; const Chain& chain : chains) {
        const bool free = chain.bought.isEmpty();
        // Only electricity has a box of its own; firewood and sun flow in unlabelled.
        if (chain.source != 0) drawBox(picture, sourceLeft, y, Strings(chain.source), colours::axis);
        drawFlow(picture, sourceLeft, unitColumn, y, free ? colours::sun : colours::axis, chain.bought);
        drawBox(picture, unitColumn, y, Strings(chain.unit), colours::heat);
        drawFlow(picture, unitColumn, needColumn, y, colours::heat, chain.produced);
        y += 11;
    }
    drawHeatNeed(picture, Building, needColumn, 16, 57);

    picture.text({sourceLeft, 60}, Strings(5288), small);  // Bought energy for lighting etc.
    drawBox(picture, sourceLeft, 66, Strings(18400), colours::electricity);  // Electricity
    drawFlow(picture, sourceLeft, needColumn, 66, colours::electricity, Strings(18399));
    drawBox(picture, needColumn, 66, Strings(5297), colours::electricity, 10);  // Lighting and appliances

    picture.text({sourceLeft, 72.5}, Strings(5289), small);  // Bought energy for cooling
    drawBox(picture, sourceLeft, 78, Strings(18400), colours::electricity);
    drawFlow(picture, sourceLeft, unitColumn, 78, colours::electricity);
    drawBox(picture, unitColumn, 78, Strings(5293), colours::cooling);  // Chiller
    drawFlow(picture, unitColumn, needColumn, 78, colours::cooling);
    drawBox(picture, sourceLeft, 89, Strings(7417), colours::cooling);  // District cooling
    drawFlow(picture, sourceLeft, needColumn, 89, colours::cooling);
    drawBox(picture, needColumn, 83.5, Strings(5296), colours::cooling, 19);  // Cooling need
}

/// The heat picture leaves out the lower part, with electricity and cooling.
Scale scaleOf(Concept topic) { return {0, 100, 0, topic == Heat ? 64.0 : 100.0}; }

struct Mark {
    int question;
    QPointF place;  ///< in the picture's units
};

/// The question marks of each picture, beside what they explain.
QList<Mark> marksOf(Concept topic) {
    // In reading order, which the Tab key follows.
    switch (topic) {
        case Energy:
            return {{1, {15.5, 11}}, {2, {47.5, 11}}, {3, {66, 11}},   {6, {87, 13.5}},
                    {5, {93, 19.5}}, {7, {93, 62.5}}, {9, {25, 77.5}}, {8, {93, 77.5}}};
        case Heat: return {{1, {15.5, 11}}, {2, {47.5, 11}}, {3, {66, 11}}, {5, {93, 19.5}}};
        case Building:
            return {{1, {22.5, 6.5}}, {2, {57, 7}},    {3, {91, 7.5}}, {6, {30, 60}},
                    {9, {96.5, 66}},  {7, {30, 72.5}}, {8, {93.5, 75}}};
    }
    return {};
}

QToolButton* questionMark(int question) {
    auto* mark = new QToolButton;
    mark->setText("?");
    mark->setObjectName(QString("ask%1").arg(question));
    mark->setAutoRaise(false);
    mark->resize(mark->sizeHint());
    return mark;
}

/// A picture with its question marks, and the panel that comes up over it at the top left.
class ConceptPicture : public CanvasView {
public:
    /// `ask` gets the number of the question mark that is clicked.
    ConceptPicture(Drawing drawing, Concept topic, const std::function<void(int)>& ask)
        : CanvasView(std::move(drawing), {700, topic == Heat ? 333 : 520}),
          scale_(scaleOf(topic)),
          marks_(marksOf(topic)) {
        for (const Mark& mark : marks_) {
            QToolButton* button = questionMark(mark.question);
            button->setParent(this);
            connect(button, &QToolButton::clicked, this, [ask, question = mark.question] { ask(question); });
            buttons_ << button;
        }
    }

    void setPanel(QWidget* panel) {
        panel->setParent(this);
        panel_ = panel;
    }
    void placePanel() {
        panel_->setFixedWidth(width() * 11 / 20);
        panel_->adjustSize();
        panel_->move(0, 0);
        panel_->raise();
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        CanvasView::resizeEvent(event);
        const Mapping mapping(rect(), scale_);
        for (qsizetype index = 0; index < buttons_.size(); ++index) {
            QRect place({}, buttons_[index]->size());
            place.moveCenter(mapping.toPixels(marks_[index].place).toPoint());
            buttons_[index]->move(place.topLeft());
        }
        if (panel_ && panel_->isVisible()) placePanel();
    }

private:
    Scale scale_;
    QList<Mark> marks_;
    QList<QToolButton*> buttons_;
    QWidget* panel_ = nullptr;
};

QString captionOf(Concept topic) {
    switch (topic) {
        case Energy: return fixedSwedish(18390);  // Concepts: energy
        case Heat: return fixedSwedish(18391);    // Concepts: energy for heating
        case Building: return Strings(5281);      // The building's energy use
    }
    return {};
}

QString headerOf(Concept topic) {
    switch (topic) {
        case Energy: return fixedSwedish(18392);  // The building's energy use
        case Heat: return fixedSwedish(18393);    // The building's heat use
        case Building: return Strings(5281);
    }
    return {};
}

QLabel* wrapped(const QString& name) {
    auto* label = new QLabel;
    label->setWordWrap(true);
    label->setObjectName(name);
    label->hide();
    return label;
}

}  // namespace

EnergyConcepts::EnergyConcepts(Concept topic, QWidget* parent)
    : Dialog(captionOf(topic), parent, Buttons::Close), topic_(topic) {
    buttonBox()->button(QDialogButtonBox::Close)->setText(plainText(wording(topic, 287)));  // Cancel
    const QString title = headerOf(topic);

    auto* header = new QLabel(title);
    header->setObjectName("header");
    QFont bold = header->font();
    bold.setBold(true);
    QFont large = bold;
    if (large.pointSizeF() > 0)
        large.setPointSizeF(large.pointSizeF() * 1.3);
    else
        large.setPixelSize(large.pixelSize() * 13 / 10);
    header->setFont(large);
    auto* top = new QWidget;
    auto* row = new QHBoxLayout(top);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(header);
    row->addStretch();
    if (topic == Building) row->addWidget(new QLabel(Strings(18408)));  // Read about
    QToolButton* overall = questionMark(0);
    row->addWidget(overall);
    connect(overall, &QToolButton::clicked, this, [this] { explain(0); });
    form().add(top);

    const auto draw = [topic](const Canvas& canvas) {
        const Canvas scaled = canvas.scaled(scaleOf(topic));
        if (topic == Building)
            drawBuilding(scaled);
        else
            drawHeatSupply(scaled, topic == Energy);
    };
    auto* picture = new ConceptPicture(draw, topic, [this](int question) { explain(question); });

    panel_ = new QFrame;
    panel_->setObjectName("explain");
    panel_->setFrameShape(QFrame::Box);
    panel_->setAutoFillBackground(true);
    auto* column = new QVBoxLayout(panel_);
    explainHeader_ = wrapped("explainHeader");
    explainHeader_->setFont(bold);
    explainHeader_->show();
    column->addWidget(explainHeader_);
    for (int item = 1; item <= 4; ++item) {
        headings_ << wrapped(QString("explainHeading%1").arg(item));
        headings_.last()->setStyleSheet("font-weight: bold");
        texts_ << wrapped(QString("explainText%1").arg(item));
        column->addWidget(headings_.last());
        column->addWidget(texts_.last());
    }
    auto* foot = new QHBoxLayout;
    QToolButton* inPanel = questionMark(4);
    connect(inPanel, &QToolButton::clicked, this, [this] { explain(4); });
    auto* hide = new QPushButton(plainText(wording(topic, 287)));  // Cancel
    hide->setObjectName("explainCancel");
    connect(hide, &QPushButton::clicked, panel_, &QWidget::hide);
    foot->addWidget(inPanel);
    foot->addStretch();
    foot->addWidget(hide);
    column->addLayout(foot);
    picture->setPanel(panel_);
    panel_->hide();
    form().add(picture, 1);

    addNavigation();
}

void EnergyConcepts::addNavigation() {
    const auto add = [this](const QString& caption, const QString& name, Concept target) {
        addButton(caption, [this, target] { goTo(target); })->setObjectName(name);
    };
    if (topic_ == Building) {
        add(Strings(18400), "electricity", Building);  // Electricity
        add(Strings(5250), "heat", Heat);              // Heat
    } else if (topic_ == Heat) {
        add(fixedSwedish(5249), "energy", Energy);          // Energy
        add(fixedSwedish(18400), "electricity", Building);  // Electricity
    }
}

void EnergyConcepts::goTo(Concept topic) {
    if (topic_ == Heat) {
        // The heat window stays behind the one it opened until that one has closed.
        showConcept(topic, this);
        reject();
        return;
    }
    next_ = topic;
    reject();
}

void EnergyConcepts::explain(int question) {
    const Explanation shown = explanationOf(topic_, question, headerOf(topic_));
    panel_->show();
    explainHeader_->setText(shown.header);
    for (std::size_t item = 0; item < 4; ++item) {
        const auto set = [](QLabel* label, const QString& text) {
            label->setText(text);
            label->setVisible(!text.isEmpty());
        };
        set(headings_[static_cast<qsizetype>(item)], shown.headings[item]);
        set(texts_[static_cast<qsizetype>(item)], shown.texts[item]);
    }
    static_cast<ConceptPicture*>(panel_->parentWidget())->placePanel();
}

void showConcept(Concept topic, QWidget* parent) {
    for (std::optional<Concept> next = topic; next;) {
        EnergyConcepts window(*next, parent);
        window.exec();
        next = window.next();
    }
}
