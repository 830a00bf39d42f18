// Natural draught and window airing in the ventilation dialog.

#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>

#include "core/number_format.h"
#include "core/texts.h"
#include "printing/envelope/leakage_chart.h"
#include "ui/hvac/shared_fields.h"
#include "ui/hvac/ventilation/ventilation_dialog.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/number_field.h"

using enum DayPart;

namespace {

/// The own curve's panel: a sketch of the air change over the temperature difference, with the boxes of its
/// two points placed on it and no captions. Its lines and boxes stand in twips of the panel, 12 to a pixel.
class OwnCurveSketch : public QWidget {
public:
    static constexpr double twipsPerPixel = 12;
    static constexpr QSizeF size{9255, 2055};

    OwnCurveSketch() {
        setObjectName("Details6");
        setMinimumSize((size / twipsPerPixel).toSize());
    }

    /// Puts `widget` with its top-left corner at `corner`, one box wide and high.
    void place(QWidget* widget, QPointF corner) {
        widget->setParent(this);
        widget->setGeometry(QRectF(corner / twipsPerPixel, QSizeF(1215, 285) / twipsPerPixel).toRect());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(1 / twipsPerPixel, 1 / twipsPerPixel);
        const QColor ink = palette().color(QPalette::WindowText);
        painter.setPen(QPen(ink, twipsPerPixel));
        painter.drawLine(QPointF(0, 1320), QPointF(9120, 480));  // the air change rising with the difference
        painter.drawLine(QPointF(2520, 1680), QPointF(2520, 120));  // the first difference
        painter.drawLine(QPointF(6480, 1560), QPointF(6480, 240));  // the second
        // Between the day's box above and the night's below at either point
        painter.setPen(QPen(ink, 3 * twipsPerPixel));
        painter.drawLine(QPointF(120, 1080), QPointF(2640, 1080));
        painter.drawLine(QPointF(6480, 720), QPointF(8760, 720));
    }
};

}  // namespace

void VentilationDialog::addNaturalDraughtPage(Form page) {
    NaturalAiring& table = control().fans.Bv_Details.naturalAiring;
    Form frame = page.group(Strings(7534), 1);  // Air change in the building
    // The own curve's panel covers the frame, the two air changes and their picture, while it is shown.
    auto* cover = new QStackedWidget;
    auto* plainHost = new QWidget;
    cover->addWidget(plainHost);
    Form plainPanel(bindings(), plainHost);
    plainHost->layout()->setContentsMargins({});
    QList<Form> side = plainPanel.columns({0, 1});
    side[0]
        .button(Strings(7537),
                [&table] { table.inUse = true; })  // Enter a curve of your own for day and night
        .named("Details6Set");

    Form plain = side[0].group();
    const auto addAirChange = [&](const QString& label, float& value) {
        QLabel* flow = bindings().label([this, &value] {
            return "(= " +
                   formatFixed(
                       AirFlowFromUnit(value, AirFlowUnit::AirChanges, flowBasis(control(), draft().size)),
                       2) +
                   " l/s,m²)";
        });
        flow->setStyleSheet("color: rgb(128, 128, 128)");  // grey, as a read-out beside its box
        return plain.number(label, value).append(flow);    // the caption names its unit
    };
    // As warm outdoors as indoors
    addAirChange(Strings(7535), draft().leakage.Bv_Leaking).named("leaking").help(Strings(387));
    addAirChange(Strings(7536), draft().leakage.Bv_Leaking2).named("leakfakt");  // 20 degrees colder outdoors
    side[1].add(boundChart(bindings(), [this] { return leakageChart(draft().leakage); }, {380, 220}), 1);

    // The two temperature differences under their markers; the day's and the night's air change at each
    // point above and below its flat line. The Tab key goes through them point by point.
    auto* sketch = new OwnCurveSketch;
    const struct {
        int box;
        float* value;
        QPointF corner;
    } boxes[] = {
        {2, &table.airChange1(Day), {120, 720}},    {3, &table.airChange1(Night), {120, 1200}},
        {0, &table.difference1, {1920, 1680}},      {4, &table.airChange2(Day), {7560, 360}},
        {5, &table.airChange2(Night), {7560, 840}}, {1, &table.difference2, {5880, 1680}},
    };
    for (const auto& [box, value, corner] : boxes) {
        NumberField* field = bindings().number(*value);
        field->setObjectName("Bvt_DetailsT" + QString::number(box));
        sketch->place(field, corner);
    }
    QPushButton* remove = bindings().button(Strings(1079), [&table] { table.inUse = false; });  // Remove
    remove->setObjectName("Details6Noset");
    sketch->place(remove, {7560, 1680});
    cover->addWidget(sketch);
    frame.add(cover, 1);
    bindings().watch(cover, [cover, &table] { cover->setCurrentIndex(table.inUse ? 1 : 0); });
    addOutdoorSupplyAir(page);

    bool& supported = control().flows.Bv_HygienExist;
    Form support = page.group(Strings(7539));  // Support ventilation
    // Support ventilation (toilet, bathroom, kitchen)
    support.check(Strings(7538), supported).named("HygienExist");
    support
        .note(Strings(7540))  // This choice means that the building has no …
        .visibleIf([&supported] { return !supported; });
    addHygieneFlows(support);
    // Specific fan power, SFP
    support.number(Strings(3262), control().fans.Bv_Fantal, {.unit = sfpUnit, .min = 0})
        .named("fantal")
        .help(Strings(5567))  // The electric power of the support fans divided by …
        .visibleIf([&supported] { return supported; });
    addLockedNightOperation(page.group(Strings(14071)));  // Operation
    addAiringWarning(page);
}

void VentilationDialog::addOutdoorSupplyAir(Form form) {
    form.note(Strings(3285)).named("airtemptext3");  // No supply-air fan: the outdoor air comes in unheated …
}

void VentilationDialog::addAiringWarning(Form form) {
    const WindowAiring& airing = draft().Fönsteröppningar;
    if (!isAiring(airing)) return;
    const auto line = [](const QString& text, float temp, const PerDayPart<float>& degrees) {
        return "\n" +
               text.arg(numberText(temp), fieldText(100 * degrees(Day)), fieldText(100 * degrees(Night)));
    };
    form.note(Strings(5557) +  // Note that window airing is in use.
                               // Above %1 °C indoors the opening degree is %2 % by …
              line(Strings(5558), airing.TempHigh, airing.Öppningsgr.atTempHigh) +
              // Below %1 °C indoors the opening degree is %2 % by …
              line(Strings(5563), airing.TempLow, airing.Öppningsgr.atTempLow));
}
