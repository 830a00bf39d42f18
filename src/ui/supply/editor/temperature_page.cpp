#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>

#include "core/number_format.h"
#include "core/texts.h"
#include "engine/supply/heat_pump_readout.h"
#include "project/library/energy_catalogue.h"
#include "project/supply/units/unit_editing.h"
#include "project/supply/units/unit_texts.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/widgets.h"
#include "ui/supply/editor/pages.h"

namespace {

using Pump = HeatPumpData;
using enum HeatConsumer;

QString nameOf(OutOfRange reason) {
    switch (reason) {
        case OutOfRange::NoNumber: return Strings(5349);
        case OutOfRange::OutdoorTooCold: return Strings(5347);
        case OutOfRange::OutdoorTooWarm: return Strings(5344);
        case OutOfRange::OutsideRange: return Strings(5348);
        case OutOfRange::CarrierTooWarm: return Strings(5345);
        case OutOfRange::BrineTooCold: return Strings(5346);
        case OutOfRange::BrineTooWarm: return Strings(5343);
        case OutOfRange::NoCop: return Strings(5350);
    }
    return {};
}

/// A figure with two decimals, or why there is none.
QString readingText(const Reading& reading) {
    const float* value = std::get_if<float>(&reading);
    return value ? formatFixed(*value, 2) : nameOf(std::get<OutOfRange>(reading));
}

/// The place of the unit's heater in the catalogue's list of heaters, from 0.
int heaterPosition(const PrimärEnergiUnits& unit, const PrimEnergyData& catalogue) {
    const auto& heaters = catalogue.Heaters.entries;
    const auto found = heaters.find(unit.Heater_Nr);
    return found == heaters.end() ? -1 : static_cast<int>(std::distance(heaters.begin(), found));
}

/// The system temperatures as a chart: a line for each circuit and the brine, from its value at the low
/// outdoor temperature on the left to that at the high one on the right, the values at the ends of the lines.
void addCurves(Form form, EnergiTillforsel& editor) {
    Bindings& bindings = form.bindings();
    const auto pump = editor.field(&PrimärEnergiUnits::heatPump);
    auto* host = new QWidget;
    auto* grid = new QGridLayout(host);
    grid->setContentsMargins({});
    const auto caption = [&](LiveText text, int row, int column, Condition shown = {}) {
        QLabel* label = bindings.label(std::move(text));
        label->setWordWrap(true);
        if (shown) bindings.showIf(label, shown);
        grid->addWidget(label, row, column);
        return label;
    };
    const auto value = [&](Bound<double> bound, const QString& name, int row, int column,
                           Condition shown = {}) {
        NumberField* field = bindings.number(std::move(bound));
        field->setObjectName(name);
        markedAsRow(field, "HPtext");
        if (shown) bindings.showIf(field, shown);
        grid->addWidget(field, row, column);
        return field;
    };
    struct Line {
        QPointer<QWidget> left, right;
        Stroke stroke;
    };
    auto lines = std::make_shared<std::vector<Line>>();
    const auto row = [&](HeatConsumer consumer, int captionLeft, int captionRight, int top, int rightTop,
                         Stroke stroke) {
        const Condition served = [&editor, consumer] { return editor.unit().canServe(consumer); };
        const QString name = QString("carrier%1_").arg(static_cast<int>(consumer));
        caption(Strings(captionLeft), top, 0, served);
        QWidget* left = value([=]() -> float& { return pump().SysTempHeatCircLow(consumer); }, name + "0",
                              top, 1, served);
        QWidget* right = value([=]() -> float& { return pump().SysTempHeatCircHigh(consumer); }, name + "1",
                               rightTop, 3, served);
        caption(Strings(captionRight), rightTop, 4, served);
        lines->push_back({left, right, stroke});
        return right;
    };
    caption(Strings(5417), 0, 1);                                                 // Temperature of the medium
    row(HotWater, 5487, 5468, 1, 1, {colours::sun, 2});                           // Hot water
    QWidget* radiators = row(Radiators, 5486, 5431, 2, 3, {colours::heat, 2});    // Radiators
    row(Ventilation, 5488, 5470, 3, 4, {colours::electricity, 2, Qt::DashLine});  // Ventilation
    caption(Strings(5401), 6, 0);                                                 // Brine
    QWidget* brineLow = value(editor.field(&Pump::SysTempBrineLow), "SysTempBrineLow", 6, 1);
    QWidget* brineHigh = value(editor.field(&Pump::SysTempBrineHigh), "SysTempBrineHigh", 5, 3);
    lines->push_back({brineLow, brineHigh, {colours::cooling, 2}});
    // Two heaters have lines of their own shape: the radiators' level, or the brine's.
    bindings.watch(host, [&editor, grid, radiators, brineHigh] {
        const int position = heaterPosition(editor.unit(), editor.catalogue());
        const auto move = [grid](QWidget* widget, int row) {
            int at = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(grid->indexOf(widget), &at, &column, &rows, &columns);
            if (at == row) return;
            grid->removeWidget(widget);
            grid->addWidget(widget, row, column);
        };
        move(radiators, position == 14 ? 2 : 3);
        move(brineHigh, position == 13 ? 6 : 5);
    });

    CanvasView* view = boundDrawing(bindings, {}, {120, 160});
    view->setObjectName("systemLines");
    view->setDrawing([view, lines](const Canvas& canvas) {
        const auto middle = [view](const QWidget* end) {
            return end->mapTo(view->parentWidget(), QPoint(0, end->height() / 2)).y() - view->y();
        };
        const QRectF area = canvas.area();
        for (const Line& line : *lines)
            if (line.left && line.right && line.left->isVisibleTo(view->parentWidget()))
                canvas.line({area.left(), double(middle(line.left))},
                            {area.right(), double(middle(line.right))}, line.stroke);
    });
    grid->addWidget(view, 1, 2, 6, 1);
    view->setMinimumWidth(110);
    grid->setColumnStretch(2, 1);
    grid->setColumnMinimumWidth(4, 140);

    // The outdoor temperatures at the ends, and those that the unit runs between.
    caption(Strings(5465), 7, 0);  // Low outdoor temperature
    value(editor.field(&Pump::OutdoorTempLow), "OutdoorTempLow", 7, 1);
    caption(Strings(5466), 7, 2)->setAlignment(Qt::AlignCenter);  // Outdoor temperature
    value(editor.field(&Pump::OutdoorTempHigh), "OutdoorTempHigh", 7, 3);
    caption(Strings(24748), 7, 4);  // High outdoor temperature
    caption(Strings(5409), 8, 0);   // Lowest outdoor temperature for running
    value(editor.field(&PrimärEnergiUnits::OutdoorTempMin), "OutdoorTempMin", 8, 1);
    value(editor.field(&PrimärEnergiUnits::OutdoorTempMax), "OutdoorTempMax", 8, 3);
    caption(Strings(5392), 8, 4);  // Highest outdoor temperature for running
    form.add(host).named("systemTemperatures");
}

}  // namespace

void addHeatPumpReadouts(Form form, EnergiTillforsel& editor, ReadoutPanel panel) {
    // One test mode for both panels: the buttons of both say "Stop test" while it is on.
    bool& on = editor.scratch.testMode;
    const QString panelName = panel == ReadoutPanel::HeatPump ? "pump" : "system";
    // The heat-pump panel has no test of a heat factor that follows the power alone.
    form = form.group();
    if (panel == ReadoutPanel::HeatPump) form.visibleIf([&editor] { return !captionsOfPower(editor); });
    form.button([&on] { return on ? QString("Stop test") : Strings(5453); }, [&on] { on = !on; })  // Test
        .named(panelName + "Test");
    Form group = form.group();
    group.visibleIf([&editor] { return editor.scratch.testMode; });
    QPushButton* cancel = group.bindings().button(Strings(246), [&on] { on = false; });  // Cancel
    cancel->setObjectName(panelName + "Cancel");
    group
        .number(Strings(5466), editor.scratch.testTemperature)  // Outdoor temperature
        .named(panelName + "Temperature")
        .append(cancel);

    const auto readout = [&editor] { return readHeatPump(editor.unit(), editor.scratch.testTemperature); };
    const auto rows = [&](const QString& name, PerConsumer<Reading> HeatPumpReadout::*step,
                          const QString& unit) {
        for (HeatConsumer consumer : heatConsumers)
            group.figures(nameOf(consumer), {[=] { return readingText((readout().*step)(consumer)); }}, unit)
                .named(panelName + name + QString::number(static_cast<int>(consumer)));
    };
    const auto brine = [&](int caption) {
        return group.figures(Strings(caption), {[=] { return readingText(readout().brine); }}, "°C")
            .named(panelName + "Brine");
    };
    // Each read-out's caption has a short rule beside it, shown with the test.
    const auto marker = [](int index) {
        auto* line = new QFrame;
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        line->setFixedWidth(120);
        line->setObjectName("ResLine" + QString::number(index));
        return line;
    };
    const auto markedHeading = [&](int caption, int index) {
        auto* row = new QWidget;
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(headingLabel(Strings(caption)));
        layout->addWidget(marker(index));
        layout->addStretch();
        group.add(row);
    };
    if (panel == ReadoutPanel::SystemTemperatures) {
        markedHeading(5334, 0);  // Current heat-carrier temperatures
        rows("Carrier", &HeatPumpReadout::carrier, "°C");
        brine(7550).append(marker(1));  // Current brine temperature
        return;
    }
    group.note(Strings(26982));      // See the tab of the system temperatures
    brine(22751).append(marker(5));  // Current brine temperature
    markedHeading(22750, 7);         // Current heat-carrier temperature
    rows("Carrier", &HeatPumpReadout::carrier, "°C");
    markedHeading(7552, 8);  // Current heat factors
    rows("Cop", &HeatPumpReadout::cop, {});
}

void fillTemperaturePage(Form page, EnergiTillforsel& editor) {
    page.visibleIf([&editor] { return hasSystemTemperatures(editor.unit()); });
    addCurves(
        page.group([&editor] { return entryName(editor.catalogue().SysTemps, editor.unit().SysTempMenyNr); }),
        editor);
    addHeatPumpReadouts(page, editor, ReadoutPanel::SystemTemperatures);
}
