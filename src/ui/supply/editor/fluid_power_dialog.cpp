/*
 * Lays out the inputs, the result and the season ticks of the power calculation. The inputs and
 * their unit choices are bound straight to the caller's `fluid`, while the ticks alone belong to
 * the draft. The result is worked out from `fluid` whenever the figure is read, and nothing here
 * stores it.
 */
#include "ui/supply/editor/fluid_power_dialog.h"

#include <QMouseEvent>

#include "core/number_format.h"
#include "core/texts.h"
#include "ui/kit/language_file_tool.h"

// The empty draft leaves both seasons unticked at the start. `fluid` and `settings` are kept by
// reference, so both must outlive the dialog.
FluidPowerDialog::FluidPowerDialog(CalculateMaxPFF_Class& fluid, double floorArea,
                                   const ProgramSettings& settings, QWidget* parent)
    : DraftDialog(Strings(20090), {}, parent), settings_(settings) {
    setCaptions(Strings(23226), Strings(23222));   // Ok, Cancel
    setObjectName("CalculateMaxPower_fromFluid");  // Power from air or water
    using enum CalculateMaxPFF_Class::Medium;
    using enum CalculateMaxPFF_Class::FlowUnit;
    using enum CalculateMaxPFF_Class::DefrostingUnit;
    using enum CalculateMaxPFF_Class::ResultUnit;

    form().choice(Strings(20091), fluid.Media, {{Air, Strings(20092)}, {Water, Strings(20093)}});  // Medium
    // The number and its unit are two separate fields, Flow and Flowsort, shown on one row.
    form()
        .number(Strings(20094), fluid.Flow)  // Flow
        .named("Flow")
        .append(bindings().choice(fluid.Flowsort,
                                  {{LitresPerSecondAndArea, "l/s.m²"}, {CubicMetresPerHour, "m³/h"}}));
    form().number(Strings(20095), fluid.High_temp, {.unit = "°C"});  // Before the heat pump
    form()
        .number(Strings(23960), fluid.High_temp_moister, {.unit = "%", .decimals = 0})  // Humidity before it
        .named("High_temp_moister");
    form().number(Strings(20096), fluid.Low_temp, {.unit = "°C"});  // After it
    form()
        .number(Strings(23961), fluid.Low_temp_moister, {.unit = "%", .decimals = 0})  // Humidity after it
        .named("Low_temp_moister");
    form()
        .number(Strings(20097), fluid.Defrosting)  // Defrosting
        .append(bindings().choice(fluid.DefrostingSort,
                                  {{MinutesPerHour, Strings(20098)}, {Share, Strings(20099)}}));
    // Entered as a share: 80 % is typed as 0.8.
    form().number(Strings(5472), fluid.Effichency, {.unit = "0–1"});  // Efficiency
    // The closure holds `floorArea` by value, since the parameter ends with the constructor, but
    // `fluid` by reference, so that it sees later edits.
    form()
        .figure(Strings(20100), [&fluid, floorArea] { return formatFixed(fluid.Calculate(floorArea), 2); })
        .named("result")  // Result
        .append(bindings().choice(fluid.ResultSort,
                                  {{Kilowatts, "kW"}, {WattsPerArea, "W/m²"}}));  // kW in its own letters

    // Where the result goes: no frame or caption round the two boxes.
    form().check(Strings(10023), draft().winter).named("winter");  // Winter
    form().check(Strings(10022), draft().summer).named("summer");  // Summer
}

// A right click ends here and does not reach the base class; the other buttons keep their usual
// handling.
void FluidPowerDialog::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::RightButton) return DraftDialog::mousePressEvent(event);
    showLanguageFileTool(this, settings_.folders.DirName(FileKind::Language), settings_.DefinedLanguage);
}
