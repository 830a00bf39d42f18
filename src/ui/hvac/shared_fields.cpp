#include "ui/hvac/shared_fields.h"

#include "core/index_names.h"
#include "core/number_format.h"
#include "core/texts.h"
#include "core/units.h"
#include "project/hvac/set_point_rules.h"
#include "ui/kit/prompts.h"

namespace {

/// The question, and then the answers in the order of Correction.
QStringList textsOf(Disorder::Kind kind) {
    if (kind == Disorder::Kind::LowestAboveHighest)
        return {
            Strings(3357),  // The lowest allowed temperature is above the highest …
            Strings(3358),  // Lower the lowest
            Strings(3359),  // Raise the highest
            Strings(3360),  // Swap them
        };
    if (kind == Disorder::Kind::SetPointAboveHighest)
        return {
            Strings(3362),  // The cooling set-point is above the highest allowed …
            Strings(3363),  // Lower the set-point
            Strings(3364),  // Raise the highest
            Strings(3365),  // Swap them
        };
    return {
        Strings(3366),  // The lowest allowed temperature is above the cooling …
        Strings(3367),  // Lower the lowest
        Strings(3368),  // Raise the set-point
        Strings(3369),  // Swap them
    };
}

}  // namespace

Options airFlowUnitOptions() {
    Options options;
    for (AirFlowUnit unit : airFlowUnits) options << Option(unit, AirFlowUnitText(unit));
    return options;
}

Row addFlowRow(Form form, LiveText label, const Bound<double>& typed, const Bound<int>& unit,
               const std::function<double()>& flow, const QString& name) {
    Bindings& bindings = form.bindings();
    Row row = form.add(std::move(label), bindings.number(typed, {.min = 0, .clamp = true})).named(name);
    QComboBox* units = bindings.choice(unit, airFlowUnitOptions());
    units->setObjectName(name + "Unit");
    QLabel* converted = bindings.label([=] { return "= " + formatFixed(flow(), 2) + " " + flowUnit; });
    converted->setMinimumWidth(converted->fontMetrics().horizontalAdvance("= 00,00 " + flowUnit));
    return row.append(units).append(converted);
}

LineSeries sampledLine(const QString& name, const QColor& colour, double from, double to,
                       const std::function<double(double)>& value) {
    constexpr int steps = 200;
    LineSeries line{.name = name, .stroke = {colour, 2}};
    for (int step = 0; step <= steps; ++step) {
        const double x = from + (to - from) * step / steps;
        if (const double y = value(x); std::isfinite(y)) line.points << QPointF(x, y);
    }
    return line;
}

LineSeries guideLine(QPointF from, QPointF to, const QColor& colour) {
    return {.points = {from, to}, .stroke = {colour, 1, Qt::DashLine}};
}

Axis outdoorTempAxis(double from, double to) {
    return {Strings(14021) + " [°C]", automaticScale(from, to)};  // Outdoor temperature
}

bool CheckTemperatureInputs(SetPoints& setPoints, const QString& dayName, Prompts prompts) {
    while (const std::optional<Disorder> disorder = findDisorder(setPoints)) {
        QStringList answers = textsOf(disorder->kind);
        const QString when =
            dayName.isEmpty() ? nameOf(disorder->part) : dayName + ", " + nameOf(disorder->part).toLower();
        const QString question = when + ": " + answers.takeFirst();
        answers << Strings(3361);  // Cancel
        const std::optional<int> answer = prompts.choose(question, answers);
        if (!answer || *answer == answers.size() - 1) return false;
        correct(setPoints, *disorder, static_cast<Correction>(*answer));
    }
    return true;
}
