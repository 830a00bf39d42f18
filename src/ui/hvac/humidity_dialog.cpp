/*
 * Studies the moisture load of a cooling coil over a year's climate and shows it as figures beside
 * a diagram of hours per temperature and moisture content. Edits and clicks change inputs_;
 * recalculate() counts the climate's hours into hours_ and derives study_ from both, and the
 * figures and draw() read the results. Changes made outside the form's fields, by a click or a new
 * climate, must call recalculate() and then refresh(), or the old figures would stay on show.
 */
#include "ui/hvac/humidity_dialog.h"

#include <QMouseEvent>
#include <cmath>

#include "climate/climate.h"
#include "core/number_format.h"
#include "core/texts.h"
#include "printing/canvas/canvas.h"
#include "ui/hvac/shared_fields.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/workspace.h"

namespace {

/// Moisture content 0..30 g/kg across, temperature 0..50 °C upwards.
constexpr Scale diagramScale{-2.5, 31, 51.5, -2.5};

/// The diagram, where a click picks the state to look at.
class StateDiagram : public CanvasView {
public:
    explicit StateDiagram(HumidityDialog& dialog) : CanvasView({}, {420, 420}), dialog_(dialog) {
        setObjectName("Diagram");
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        // Uses the scale that draw() plots with, so the position comes back as g/kg across and °C
        // upwards.
        dialog_.lookAt(Mapping(rect(), diagramScale).toUser(event->position()));
    }

private:
    HumidityDialog& dialog_;
};

}  // namespace

HumidityDialog::HumidityDialog(const ClimateClass& climate, QWidget* parent)
    : Dialog(Strings(24377), parent),  // Humidity handling
      climate_(climate) {
    auto sides = form().columns({0, 1});
    Form coil = sides[0].group(Strings(30530));  // Moisture requirement
    coil.number(Strings(30531), inputs_.coolantIn, celsius).named("SetPointTemp_1_Text");   // Coolant in
    coil.number(Strings(30532), inputs_.coolantOut, celsius).named("SetPointTemp_2_Text");  // Coolant out
    coil.number(Strings(30533), inputs_.supplyTemp, celsius).named("InletAirTemp_Text");    // Supply-air …
    coil.number(Strings(30534), inputs_.returnAir, {.unit = "%", .min = 0, .max = 100, .clamp = true})
        .named("ReturnAirPortion_Text");  // Share of return air
    // The figures are functions that read study_ when called, so nothing has to be copied to them
    // after a recalculation.
    coil.figure(Strings(30535), [this] { return formatFixed(study_.ratio, 3); }).named("Label4");  // Ratio
    Form look = sides[0].group(Strings(30536));                                          // State shown
    look.number(Strings(30537), inputs_.lookTemp, celsius).named("LookPointTemp_Text");  // Temperature
    look.number(Strings(30538), inputs_.lookContent, {.unit = "g/kg"})
        .named("LookPointFukt_Text");  // Moisture
    look.figure(
            Strings(30539), [this] { return formatFixed(study_.lookEnthalpy, 1); }, "kJ/kg,C")
        .named("Label_2");  // Enthalpy at the state
    look.figure(Strings(30540), [this] { return formatFixed(study_.cooledContent, 1); })
        .named("Label_3");  // Moisture content when cooled
    look.figure(
            Strings(30541), [this] { return formatFixed(study_.cooledEnthalpy, 1); }, "kJ/kg,C")
        .named("Label_4");  // Enthalpy when cooled
    // The values fill %1 to %3 in the order of the calls. lookShare is a fraction: 0.253 is shown
    // as 25.3 %.
    look.note([this] {
            // This climate occurs %1 hours, %2 hours with this or worse; the coil's power is used to %3%
            return Strings(30542)
                .arg(study_.lookHours)
                .arg(study_.worseHours)
                .arg(formatFixed(100 * study_.lookShare, 1));
        })
        .named("Label7");
    sides[0].alignGroups();
    auto* diagram = new StateDiagram(*this);
    diagram->setDrawing([this](const Canvas& canvas) { draw(canvas); });
    bindings().watch(diagram, [diagram] { diagram->update(); });
    sides[1].group(Strings(30543), 1).add(diagram, 1);  // Show state
    bindings().afterEdit([this] { recalculate(); });
    // The hook above serves later edits only; this fills hours_ and study_ from the starting
    // inputs.
    recalculate();
}

namespace {

// SVEBYFIL takes precedence when it is set; siteYear is the fallback.
MoistureHours hoursOf(const ClimateClass& climate) {
    return moistureHours(climate.SVEBYFIL ? climate.SVEBYFIL.get() : climate.siteYear.get());
}

}  // namespace

// hours_ must be renewed first, since the study is made from it.
void HumidityDialog::recalculate() {
    hours_ = hoursOf(climate_);
    study_ = studyHumidity(hours_, inputs_);
}

void HumidityDialog::followClimate() {
    // Equal hours would give the same study, so a climate change that leaves them alone costs no
    // refresh.
    if (hoursOf(climate_) == hours_) return;
    recalculate();
    refresh();
}

void HumidityDialog::lookAt(QPointF point) {
    // Rounded to tenths, so that a click at 7.4638 g/kg becomes 7.5.
    inputs_.lookContent = static_cast<float>(std::round(point.x() * 10) / 10);
    inputs_.lookTemp = static_cast<float>(std::round(point.y() * 10) / 10);
    recalculate();
    refresh();
}

void HumidityDialog::draw(const Canvas& pixels) const {
    const Canvas plot = pixels.scaled(diagramScale);
    int most = 0;
    // The maximum is taken over moisture contents up to 100, while the plot ends at 30, so hours
    // beyond its edge also influence the shading.
    for (int t = 0; t <= 49; ++t)
        for (int x = 0; x <= 100; ++x) most = std::max(most, hours_(t, x));
    // The states of the year: white where none occur, darkest where most.
    if (most > 0)
        for (int t = 0; t <= 49; ++t)
            for (int x = 0; x <= 30; ++x)
                if (const int n = hours_(t, x); n > 0) {
                    // With most = 200, a cell of 200 hours gets 105 and one of 100 hours gets 180.
                    // The lower limit of 105 keeps the lines and dots readable on top.
                    const int grey = 255 - 150 * n / most;
                    // Temperature grows upwards, so the top left corner takes t + 1. Cell (20, 7)
                    // covers 20..21 °C and 7..8 g/kg.
                    plot.box(QRectF(QPointF(x, t + 1), QPointF(x + 1, t)), {QColor(grey, grey, grey)});
                }
    // Drawn after the cells, which would otherwise cover the lines.
    const Stroke grid{QColor(0xE0, 0xE0, 0xE0)};
    for (int t = 0; t <= 50; ++t) plot.line({0, double(t)}, {30, double(t)}, grid);
    for (int x = 0; x <= 30; ++x) plot.line({double(x), 0}, {double(x), 50}, grid);
    const TextStyle small{.size = 7, .align = Qt::AlignHCenter | Qt::AlignTop};
    for (int x = 0; x <= 30; ++x) {
        plot.line({double(x), 0}, {double(x), -0.2});
        if (x % 5 == 0) plot.text({double(x), -0.3}, QString::number(x), small);
    }
    for (int t = 0; t <= 50; ++t) {
        plot.line({0, double(t)}, {-0.2, double(t)});
        if (t % 10 == 0)
            plot.text({-0.3, double(t)}, QString::number(t),
                      {.size = 7, .align = Qt::AlignRight | Qt::AlignVCenter});
    }
    plot.line({0, 0}, {30, 0});
    plot.line({0, 0}, {0, 50});
    plot.text({30, 1}, "g/kg", {.size = 7, .align = Qt::AlignRight | Qt::AlignBottom});
    plot.text({0.5, 49.5}, "°C", {.size = 7, .align = Qt::AlignLeft | Qt::AlignTop});

    const float supply = inputs_.supplyTemp;
    plot.line({0, supply}, {30, supply});
    QPolygonF saturation;
    // Saturated air at 30 °C holds about 27 g/kg at normal pressure, so the curve ends inside the
    // 30 g/kg axis.
    for (int temp = 4; temp <= 30; ++temp) saturation << QPointF(saturationContent(temp), temp);
    plot.polyline(saturation);
    const QPointF coil(study_.coilContent, study_.coilTemp), supplied(study_.supplyContent, supply);
    const QPointF looked(study_.lookContent, study_.lookTemp),
        left(study_.leavingContent, study_.leavingTemp);
    plot.line(coil, supplied);
    // Cooling cannot add moisture. For a state of 6 g/kg at 25 °C and a leaving state of 8 g/kg at
    // 10 °C, the line runs straight down at 6 g/kg to 10 °C; with 5 g/kg leaving, it slants to
    // that point.
    if (left.x() < looked.x())
        plot.line(left, looked);  // drying
    else
        plot.line({looked.x(), left.y()}, looked);  // cooling at the same moisture content
    for (const QPointF point : {coil, supplied, looked, left}) {
        // In diagram units, thus 0.1 g/kg across and 0.1 °C upwards, not pixels.
        const double radius = 0.1;
        plot.ellipse(QRectF(point - QPointF(radius, -radius), point + QPointF(radius, -radius)), {Qt::red});
    }
}

void showHumidityStudy(QWidget* parent, Workspace& workspace) {
    showBeside<HumidityDialog>(parent, [&] {
        auto* study = new HumidityDialog(workspace.climate(), parent);
        // Not modal, so the parent window can be used while the study is open.
        study->setModal(false);
        return study;
    });
}
