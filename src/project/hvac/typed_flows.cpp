/*
 * Converts air flows both ways between their text in a chosen unit and their number in l/s·m², and
 * keeps the reference that percentages are measured against. The two directions meet in one pair
 * of helpers, one reading a text into a number and one writing a number as text. Typing a flow
 * stores the text first and derives the number; setting a flow or changing its unit starts from
 * the number and rewrites the text. All lasting state lies in the flow settings of the control
 * passed in, so the building size must come with each conversion.
 */
#include "project/hvac/typed_flows.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/arithmetic.h"
#include "core/number_format.h"
#include "core/number_input.h"

namespace {

using enum FlowInput;

// The hygiene and support inputs of a day part share one number, though each has its own text and
// unit. Reference has no number and must not be passed: it would land on the night's hygiene flow.
template <class Control>
auto& numberOf(Control& control, FlowInput input) {
    auto& flows = control.flows;
    if (input == Max) return flows.Bv_SupplyAirFlow_Max;
    if (input == Min) return flows.Bv_MinFlow;
    return flows.Bv_HygienFlow(input == HygieneDay || input == SupportDay ? DayPart::Day : DayPart::Night);
}

// Only the hygiene or support inputs that the system uses are listed, so loops over these leave
// the unused twins' texts alone.
std::array<FlowInput, 4> inputsOf(const ClimateControl& control) {
    return {Max, Min, hygieneInput(control, DayPart::Day), hygieneInput(control, DayPart::Night)};
}

/// A flow typed in another unit than l/s·m² is kept to five significant digits once converted.
float flowOfText(const ClimateControl& control, FlowInput input, BuildingSize size) {
    const float flow = AirFlowTextFromUnit(control.flows.Bv_FlowExcData(input), unitOf(control, input),
                                           flowBasis(control, size));
    if (unitOf(control, input) == AirFlowUnit::l_s_m2) return flow;
    return static_cast<float>(RoundSignificant(flow, 5));
}

// The number stays untouched; only the text and, if need be, the unit change. A flow of 0 keeps
// its unit, as 0 there does not show that the unit fails.
void writeText(ClimateControl& control, FlowInput input, BuildingSize size) {
    const float flow = flowOf(control, input);
    const AirFlowBasis basis = flowBasis(control, size);
    // A unit that lacks its area, volume or reference cannot hold the flow.
    if (flow != 0 && AirFlowToUnit(flow, unitOf(control, input), basis) == 0)
        control.flows.Bv_FlowExcSort(input) = AirFlowUnit::l_s_m2;
    // In a unit of its own the flow is written to five significant digits; in l/s·m² as it is.
    const AirFlowUnit unit = unitOf(control, input);
    control.flows.Bv_FlowExcData(input) = unit == AirFlowUnit::l_s_m2
                                              ? AirFlowToUnitText(flow, unit, basis)
                                              : SignificantText(AirFlowToUnit(flow, unit, basis), 5);
}

/// The reference of a flow in percent is kept to hundredths, ",75" for 0.7528.
QString referenceText(float reference) { return formatNumber(reference, u".00"); }

bool inPercent(const ClimateControl& control, FlowInput input) {
    return unitOf(control, input) == AirFlowUnit::Percent;
}

/// Moves the reference to the full flow, unless that is itself given as a share of the reference.
void followFullFlow(ClimateControl& control, BuildingSize size) {
    const FlowInput night = hygieneInput(control, DayPart::Night);
    const bool fromMax = hasFullFlow(control.Bv_Systemval);
    const FlowInput leading = fromMax ? Max : hygieneInput(control, DayPart::Day);
    // A leading flow in percent is derived from the reference, so taking the reference from it
    // would be circular.
    if (inPercent(control, leading)) return;
    float reference = flowOf(control, leading);
    // Without a full flow the larger hygiene flow leads, but a night flow in percent depends on
    // the reference and is left out.
    if (!fromMax && !inPercent(control, night)) reference = std::max(reference, flowOf(control, night));
    control.flows.Bv_FlowExcData(Reference) = referenceText(reference);
    // Percent texts stay and their numbers move, which needs the new reference already written.
    for (FlowInput input : inputsOf(control))
        if (inPercent(control, input)) numberOf(control, input) = flowOfText(control, input, size);
}

// The tolerance is relative: two zeros are equal, but zero never equals another number.
bool nearlyEqual(float a, float b) { return std::abs(a - b) <= 1e-6 * std::max(std::abs(a), std::abs(b)); }

}  // namespace

FlowInput hygieneInput(const ClimateControl& control, DayPart part) {
    if (control.Bv_Systemval == SystemType::NaturalDraught)
        return part == DayPart::Day ? SupportDay : SupportNight;
    return part == DayPart::Day ? HygieneDay : HygieneNight;
}

// None and Other count as having a full flow.
bool hasFullFlow(SystemType type) {
    using enum SystemType;
    return type != WaterBorneCooling && type != ExhaustAir && type != NaturalDraught;
}

float fullFlow(const ClimateControl& control) {
    return hasFullFlow(control.Bv_Systemval) ? control.flows.Bv_SupplyAirFlow_Max
                                             : std::ranges::max(control.flows.Bv_HygienFlow);
}

// The reference is read back from its text, so a full flow of 0.7528 is measured against 0.75.
AirFlowBasis flowBasis(const ClimateControl& control, BuildingSize size) {
    return {size.area, size.volume, static_cast<float>(TextToValue(control.flows.Bv_FlowExcData(Reference)))};
}

AirFlowUnit unitOf(const ClimateControl& control, FlowInput input) {
    return control.flows.Bv_FlowExcSort(input);
}

float flowOf(const ClimateControl& control, FlowInput input) { return numberOf(control, input); }

double typedFlow(const ClimateControl& control, FlowInput input) {
    return TextToValue(control.flows.Bv_FlowExcData(input));
}

void typeFlow(ClimateControl& control, FlowInput input, double typed, BuildingSize size) {
    control.flows.Bv_FlowExcData(input) = numberText(static_cast<float>(typed));
    numberOf(control, input) = flowOfText(control, input, size);
    // Called for more than the full flow, because a hygiene flow can lead the reference too.
    if (!inPercent(control, input)) followFullFlow(control, size);
}

// Unlike typing, this holds the other numbers and moves the percentages: with Min 1 at 50 % of Max
// 2, setting Max to 4 turns Min's text into 25 %, where typing 4 would make Min 2.
void setFlow(ClimateControl& control, FlowInput input, float flow, BuildingSize size) {
    numberOf(control, input) = flow;
    matchFlowTexts(control, size);
}

void changeFlowUnit(ClimateControl& control, FlowInput input, AirFlowUnit unit, BuildingSize size) {
    control.flows.Bv_FlowExcSort(input) = unit;
    writeText(control, input, size);
}

void chooseHygieneFlowUnit(ClimateControl& control, FlowInput input, AirFlowUnit unit, BuildingSize size) {
    using enum FlowInput;
    const bool day = input == HygieneDay || input == SupportDay;
    // The twin's text is written again in the new unit too, so that it never stands under another unit.
    for (FlowInput each : day ? std::array{HygieneDay, SupportDay} : std::array{HygieneNight, SupportNight})
        changeFlowUnit(control, each, unit, size);
}

void matchFlowTexts(ClimateControl& control, BuildingSize size) {
    // A full flow in percent keeps a nonzero reference: 3 against 2 reads as 150 %.
    const bool fullFlowInPercent = hasFullFlow(control.Bv_Systemval)
                                       ? inPercent(control, Max)
                                       : inPercent(control, hygieneInput(control, DayPart::Day));
    const float reference = flowBasis(control, size).reference;
    // Rounded as the stored reference is, so that lost decimals do not count as a change.
    const QString full = referenceText(fullFlow(control));
    if (reference == 0 ||
        !(fullFlowInPercent || nearlyEqual(reference, static_cast<float>(TextToValue(full)))))
        control.flows.Bv_FlowExcData(Reference) = full;
    // Runs after the reference is settled, since percent texts are read against it. Texts that
    // still give their numbers stay as typed.
    for (FlowInput input : inputsOf(control))
        if (!nearlyEqual(flowOfText(control, input, size), flowOf(control, input)))
            writeText(control, input, size);
}
