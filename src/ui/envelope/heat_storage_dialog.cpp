#include "ui/envelope/heat_storage_dialog.h"

#include "core/index_names.h"
#include "core/texts.h"
#include "ui/kit/canvas_view.h"

namespace {

Chart storageChart(double curveFactor) {
    constexpr double start = 10;  // K
    constexpr int dayHours = hoursPerDay(DayPart::Day);
    const auto left = [=](int hours) { return start * std::exp(-curveFactor * hours); };

    LineSeries day{.name = nameOf(DayPart::Day), .stroke = {colours::heat, 2}};
    LineSeries night{.name = nameOf(DayPart::Night), .stroke = {colours::cooling, 2}};
    for (int hour = 0; hour <= dayHours; ++hour) day.points << QPointF(hour, left(hour));
    for (int hour = dayHours; hour <= 24; ++hour)
        night.points << QPointF(hour, left(dayHours) + start - left(hour - dayHours));
    return {.x = {Strings(15087), AxisScale{.max = 24, .divisions = 12}},  // Time [h]
            .y = {Strings(15088), AxisScale{.max = 12, .divisions = 6}},   // Temperature difference [°C]
            .lines = {day, night}};
}

}  // namespace

HeatStorageDialog::HeatStorageDialog(QWidget* parent)
    : Dialog(Strings(15085), parent, Buttons::Close) {  // Internal heaviness
    form()
        .number(Strings(15086), curveFactor_, {.unit = "1/h", .min = 0})
        .named("kurvfaktor");  // Curve factor
    form().add(boundChart(bindings(), [this] { return storageChart(curveFactor_); }, {480, 300}), 1);
}
