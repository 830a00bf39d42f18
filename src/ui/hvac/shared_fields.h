#pragma once

// The units, flow fields and outdoor axis that the windows of this folder share.

#include <functional>

#include "core/stored_flag.h"
#include "printing/charts/chart.h"
#include "project/hvac/climate_control.h"
#include "ui/kit/form.h"

inline const NumberOptions celsius{.unit = "°C"};
inline const NumberOptions percent{.unit = "%"};
inline const QString sfpUnit = "kW/(m³/s)";
inline const QString flowUnit = "l/s·m²";

Options airFlowUnitOptions();

/// How a flow row tells what the typed flow comes to: "= 1,23 l/s·m²", "1,23 l/s m²" or not at all.
enum class FlowNote { Equals, Plain, None };

/// A flow as it is typed, with the choice of its unit and what it comes to in l/s·m². The choice is named
/// `name` + "Unit". `basis` is what the units are measured against.
Row addFlowRow(Form form, LiveText label, const Bound<double>& typed, const Bound<int>& unit,
               const std::function<double()>& flow, const std::function<AirFlowBasis()>& basis,
               const QString& name, FlowNote note = FlowNote::Equals);

/// A button beside a check box, there while `shown` says so; "Set up…" unless its caption is given.
QPushButton* detailsButton(Bindings& bindings, const QString& name, std::function<bool()> shown,
                           Action action, const QString& caption = {});
/// The same, there while the box is ticked.
QPushButton* detailsButton(Bindings& bindings, const QString& name, const bool& on, Action action);
/// The same over a flag that keeps the number its file held.
template <KeptFlag Flag>
QPushButton* detailsButton(Bindings& bindings, const QString& name, const Flag& on, Action action) {
    return detailsButton(bindings, name, std::function<bool()>([&on] { return static_cast<bool>(on); }),
                         std::move(action));
}

Axis outdoorTempAxis(double from = -20, double to = 30);
