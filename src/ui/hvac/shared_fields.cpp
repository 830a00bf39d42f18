/*
 * Builds form pieces for air flows, buttons shown on a condition and the axis of outdoor
 * temperature. In a flow row the typed number must pass a ceiling before it reaches the caller's
 * binding; the chosen unit moves that ceiling, and the note beside the field comes from the
 * caller's own function.
 */
#include "ui/hvac/shared_fields.h"

#include <cmath>

#include "core/number_format.h"
#include "core/texts.h"
#include "core/units.h"
#include "platform/error.h"

Options airFlowUnitOptions() {
    Options options;
    for (AirFlowUnit unit : airFlowUnits) options << Option(unit, AirFlowUnitText(unit));
    return options;
}

Row addFlowRow(Form form, LiveText label, const Bound<double>& typed, const Bound<int>& unit,
               const std::function<double()>& flow, const std::function<AirFlowBasis()>& basis,
               const QString& name, FlowNote note) {
    Bindings& bindings = form.bindings();
    // No air runs backwards, and none beyond the most per m² that any building has, told in the unit typed.
    const auto most = [unit, basis] {
        const double most =
            AirFlowToUnit(static_cast<float>(spans::flow.max), static_cast<AirFlowUnit>(unit.get()), basis());
        // Rounding down makes the limit told in the error the one applied, so 83.6 becomes 83. A
        // result of zero or less, or one that is not finite, gives way to a number field's default
        // maximum.
        return std::isfinite(most) && most > 0 ? std::floor(most) : NumberOptions{}.max;
    };
    const Bound<double> bounded{typed.get, [typed, most](double value) {
                                    // The limit is worked out at each entry, as the unit or basis
                                    // may have changed since; throwing before the set leaves the
                                    // stored flow as it was.
                                    if (const double limit = most(); value > limit)
                                        throw Error(Strings(13002).arg(fieldText(limit)));  // At most …
                                    typed.set(value);
                                }};
    Row row = form.add(std::move(label), bindings.number(bounded, {.min = 0})).named(name);
    QComboBox* units = bindings.choice(unit, airFlowUnitOptions());
    units->setObjectName(name + "Unit");
    row.append(units);
    if (note == FlowNote::None) return row;
    const QString before = note == FlowNote::Equals ? "= " : "";
    const QString after = note == FlowNote::Equals ? " " + flowUnit : QString(" l/s m²");
    QLabel* converted = bindings.label([=] { return before + formatFixed(flow(), 2) + after; });
    converted->setObjectName(name + "Info");
    // Room for two digits before the decimals keeps the label's width steady as the flow changes.
    converted->setMinimumWidth(converted->fontMetrics().horizontalAdvance(before + "00,00" + after));
    return row.append(converted);
}

QPushButton* detailsButton(Bindings& bindings, const QString& name, std::function<bool()> shown,
                           Action action, const QString& caption) {
    // Set up…
    QPushButton* button = bindings.button(caption.isEmpty() ? Strings(7546) : caption, std::move(action));
    button->setObjectName(name);
    bindings.showIf(button, std::move(shown));
    return button;
}

QPushButton* detailsButton(Bindings& bindings, const QString& name, const bool& on, Action action) {
    // The flag is held by reference, so it must outlive the button.
    return detailsButton(
        bindings, name, [&on] { return on; }, std::move(action));
}

Axis outdoorTempAxis(double from, double to) {
    return {Strings(14021) + " [°C]", automaticScale(from, to)};  // Outdoor temperature
}
