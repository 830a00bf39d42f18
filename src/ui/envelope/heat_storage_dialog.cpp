#include "ui/envelope/heat_storage_dialog.h"

#include <QComboBox>

#include "core/index_names.h"
#include "core/texts.h"
#include "ui/kit/canvas_view.h"

namespace {

Chart storageChart(double curveFactor) {
    constexpr double start = 10;  // K
    constexpr int dayHours = hoursPerDay(DayPart::Day);
    const auto left = [=](int hours) { return start * std::exp(-curveFactor * hours); };

    // The day part's and the night part's hours as two boxes as high as the difference at the start.
    const Stroke outline{.colour = Qt::black, .width = 1};
    const LineSeries day{.points = {{0, 0}, {dayHours, 0}, {dayHours, start}, {0, start}, {0, 0}},
                         .stroke = outline};
    const LineSeries night{.points = {{dayHours, 0}, {24, 0}, {24, start}, {dayHours, start}, {dayHours, 0}},
                           .stroke = outline};
    // The difference decays through the day and recovers through the night.
    LineSeries curve{.stroke = {.colour = Qt::black, .width = 2}};
    for (int hour = 0; hour <= dayHours; ++hour) curve.points << QPointF(hour, left(hour));
    for (int hour = dayHours + 1; hour <= 24; ++hour)
        curve.points << QPointF(hour, left(dayHours) + start - left(hour - dayHours));
    return {.x = {Strings(15087), AxisScale{.min = -1, .max = 25, .divisions = 13}},  // Time [h]
            .y = {Strings(15088),
                  AxisScale{.min = -1, .max = 11, .divisions = 6}},  // Temperature difference [°C]
            .lines = {day, night, curve},
            .legend = false};
}

}  // namespace

HeatStorageDialog::HeatStorageDialog(QWidget* parent)
    : Dialog(Strings(15085), parent) {  // Internal heaviness
    setModal(false);                    // a viewer beside the other windows; OK and Cancel only close it
    setCaptions(Strings(24372), Strings(23227));                                       // ok, Avbryt
    form().number(Strings(15086), curveFactor_, {.unit = "1/h"}).named("kurvfaktor");  // Curve factor
    form().add(boundChart(bindings(), [this] { return storageChart(curveFactor_); }, {480, 300}), 1);

    // The window has always carried these, with nothing behind them.
    Form unused = form().group();
    unused.text("c", unusedC_).named("Text1");
    unused.text("m", unusedM_).named("Text2");
    unused.line({bindings().button(Strings(24767), [] {}),    // minska antal
                 bindings().button(Strings(24768), [] {})});  // öka antal
    unused.add(new QComboBox).named("Area");
}
