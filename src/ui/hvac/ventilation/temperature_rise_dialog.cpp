#include "ui/hvac/ventilation/temperature_rise_dialog.h"

#include <cmath>

#include "core/arithmetic.h"
#include "core/number_format.h"
#include "core/rounding.h"
#include "core/texts.h"
#include "engine/ventilation/air.h"
#include "printing/hvac/loss_figures.h"
#include "project/hvac/typed_flows.h"
#include "ui/hvac/shared_fields.h"

namespace {

/// The flows that the table sets itself are shown, and used, to two decimals.
float hundredths(double flow) { return static_cast<float>(roundToInt(flow * 100) / 100.0); }

}  // namespace

void PartLoadTable::setFlow(Flow row, float flow) {
    flows(row) = flow;
    // A row flow is weighed against the full flow that the table works with, never less than 0.1 m³/s.
    if (row != Full && flow <= flowOf(Full)) return;
    // A larger flow below becomes the full flow, rounded up from half a hundredth.
    if (row != Full) flows(Full) = hundredths(flow + 0.0045);
    flows(Half) = hundredths(flowOf(Full) / 2.0);
    flows(Tenth) = hundredths(flowOf(Full) / 10.0);
}

double PartLoadTable::flowOf(Flow row) const {
    return std::max<double>(flows(row), row == Full ? 0.1 : 0.001);
}

double PartLoadTable::sfp(Flow row) const {
    const double lowest = lowestPower / 100.0;
    const auto power = [&](double ratio) { return std::pow(ratio * (1 - lowest), exponent) + lowest; };
    return std::max<double>(fullSfp, 0.1) * SafeDivide(power(flowOf(row) / flowOf(Full)), power(1));
}

double PartLoadTable::temperatureRise(Flow row) const {
    return share / 100 * workShare * airTempRise(sfp(row), 1);
}

TemperatureRiseDialog::TemperatureRiseDialog(const ClimateControl& control, float floorArea, QWidget* parent)
    : TemperatureRiseDialog(own_, control, floorArea, parent) {}

TemperatureRiseDialog::TemperatureRiseDialog(PartLoadTable& table, const ClimateControl& control,
                                             float floorArea, QWidget* parent)
    : Dialog(Strings(14044), parent, Buttons::Cancel), table_(table) {  // Temperature rise
    // The table keeps its Swedish words in every language.
    setCaptions({}, Strings(23227));  // Avbryt
    using enum PartLoadTable::Flow;
    table_.fullSfp = control.fans.Bv_Fantal;
    table_.workShare = static_cast<float>(workShareOfFanPower(lossInputsOf(control)));
    // Half and a tenth of the full flow follow it when it has moved since the last opening; otherwise what
    // was typed in their rows stays.
    const float full = fullFlow(control) * floorArea / 1000;
    if (table_.flows(Full) != full) table_.setFlow(Full, full);
    table_.setFlow(HygieneDay, control.flows.Bv_HygienFlow(DayPart::Day) * floorArea / 1000);
    // The night's row, "Hygienluftflöde natt", holds the night's hygiene flow.
    table_.setFlow(HygieneNight, control.flows.Bv_HygienFlow(DayPart::Night) * floorArea / 1000);

    form().note(Strings(14045));  // The SFP is given at the full flow, and is taken to …
    // Temperature rise over; % of the system's total pressure drop due to friction at the flow
    form().number(Strings(14047), table_.share, {.unit = Strings(14960)}).named("ViewTempPart");
    // The lowest power is given as a percentage of the SFP at the full flow, and is here. Both boxes take
    // what is typed.
    form().number(Strings(14049), table_.lowestPower, {}).named("ViewTempMinEff");
    form()
        .number(Strings(14050), table_.exponent, {})
        .named("ViewTempExponent");  // The exponent is in this case

    const QStringList names{
        Strings(5543),  // Full air flow
        Strings(5544),  // Half the full flow
        Strings(5545),  // Hygiene flow by day
        Strings(5546),  // Hygiene flow at night
        Strings(5547),  // 10% of the full flow
    };
    // Flow; Temperature rise
    form().headings({Strings(24213), "SFP\n[" + sfpUnit + "]", Strings(14053) + "\n[°C]"});
    for (PartLoadTable::Flow row : PartLoadTable::Flows{}) {
        const Bound<double> flow{[=, this] { return table_.flows(row); },
                                 [=, this](double typed) { table_.setFlow(row, static_cast<float>(typed)); }};
        // The SFP at the full flow is typed in its row; the others follow from it.
        QWidget* sfp = row == Full ? static_cast<QWidget*>(bindings().number(table_.fullSfp, {}))
                                   : bindings().figure([=, this] { return formatFixed(table_.sfp(row), 2); });
        sfp->setObjectName(row == Full ? QString("ViewTempSFPI") : "ViewTempSFP" + QString::number(row));
        // The flows are shown to hundredths, as the table sets them. A flow above the full one resets the
        // rows of half and a tenth of it, so a flow is taken once its box is left, as the kit takes every
        // value that rescales others: the "1" on the way to "12" does not reset them.
        QWidget* flowBox = bindings().number(flow, {.decimals = 2, .keepZeros = true, .applyOnLeave = true});
        flowBox->setObjectName("ViewTempFlow" + QString::number(row));
        QWidget* rise = bindings().figure([=, this] { return formatFixed(table_.temperatureRise(row), 3); });
        rise->setObjectName("ViewTempTemp" + QString::number(row));
        form().cells(names[row], {flowBox, sfp, rise});
    }
}
