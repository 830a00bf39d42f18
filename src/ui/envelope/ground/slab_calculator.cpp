#include "ui/envelope/ground/slab_calculator.h"

#include <cmath>

#include "core/number_format.h"
#include "core/texts.h"
#include "platform/error.h"
#include "project/envelope/ground/slab_u_value.h"

namespace {

const NumberOptions resistance{.unit = "(m² K/W)", .min = 0};

}  // namespace

SlabCalculator::SlabCalculator(UvalBaseType& input, QWidget* parent)
    : Dialog(Strings(3171), parent), input_(input) {  // U-value of a slab on ground
    QList<Form> column = form().columns({1, 0, 0});
    QStringList method{Strings(3204)};  // The method and its six conditions
    for (int condition = 3203; condition >= 3198; --condition) method << Strings(condition);
    method << Strings(3197) + '\n' + Strings(3196) << Strings(3195) + '\n' + Strings(21100);  // B and d
    // One frame only, around the ground's conductivity; the other parts stand untitled.
    column[0].group({}, 1).note(method.join("\n\n")).control()->setMinimumWidth(360);  // The method

    addFloor(column[1].group());              // Area and perimeter
    addSoil(column[1].group(Strings(3185)));  // Conductivity of the ground
    addResult(column[1].group({}, 1));        // B, d and the U-value
    addConstruction(column[2].group({}, 1));  // The construction's resistances or U-value
    column[1].alignGroups();
    setCaptions(Strings(3184), Strings(246));  // Use as the slab's U-value; Cancel
}

std::optional<float> SlabCalculator::calculate() {
    return exec() == Accepted ? std::optional(shownUValue()) : std::nullopt;
}

float SlabCalculator::shownUValue() const {
    return static_cast<float>(std::round(slabUValueOf(input_).uValue * 1e5) / 1e5);
}

void SlabCalculator::addFloor(Form form) {
    form.number(Strings(3193), input_.golvyta, {.unit = "[m²]", .min = 0}).named("golvyta");  // Floor area
    form.number(Strings(3192), input_.golvomkrets, {.unit = "[m]", .min = 0})
        .named("golvomkrets");  // Perimeter
}

void SlabCalculator::addSoil(Form form) {
    form.radios({}, input_.lamda,
                // Clay, drained sand or gravel. 1.4; silt, … moraine. 2.3; blasted rock. 3.0 (W/m·°C)
                {{Soil::ClayOrDrained, Strings(3188)},
                 {Soil::SiltOrMoraine, Strings(3187)},
                 {Soil::BlastedRock, Strings(3186)},
                 {Soil::OwnValue, QString()}})
        .named("lamda");
    // Open whichever soil is chosen: it counts only with the own value ticked.
    form.number({}, input_.lamdaval, {.unit = "[W/m K]", .min = 0}).named("lamdaval");  // Own conductivity
}

void SlabCalculator::addConstruction(Form form) {
    const auto byResistances = [this] { return input_.Rfinval == SlabInput::Resistances; };
    // The U-value follows the resistances, as the box shows it with two decimals, so that typing starts
    // from what is shown.
    const auto followResistances = [this] {
        if (input_.Rfinval != SlabInput::Resistances) return;
        input_.u = static_cast<float>(std::round(slabUValueOf(input_).constructionU.value_or(0) * 100) / 100);
    };
    followResistances();
    bindings().afterEdit(followResistances);

    form.radios({}, input_.Rfinval,
                {{SlabInput::Resistances, Strings(3175)}, {SlabInput::UValue, Strings(3172)}})
        .named("Rfinval");
    form.number(Strings(3179), input_.ri, resistance).named("ri").enabledIf(byResistances);  // Inner surface
    form.number(Strings(3181), input_.ry, resistance).named("ry").enabledIf(byResistances);  // Outer surface
    form.note(Strings(3183)).enabledIf(byResistances);  // Rf, without the ground
    form.radios({}, input_.Rfval,
                // uninsulated (0.2 m concrete = 0.12); insulated (… = 1.0); well insulated (… = 3.9), m²·°C/W
                {{SlabInsulation::None, Strings(3178)},
                 {SlabInsulation::Insulated, Strings(3177)},
                 {SlabInsulation::WellInsulated, Strings(3176)},
                 {SlabInsulation::OwnValue, QString()}})
        .named("Rfval")
        .enabledIf(byResistances);
    // Open with the resistances, whichever insulation is chosen: it counts only with the own value ticked.
    form.number({}, input_.rf, resistance).named("rf").enabledIf(byResistances);
    form.note([=] { return Strings(byResistances() ? 3206 : 3174); });  // Uf, computed or typed
    // With resistances that sum to nothing there is no U-value to show: the box shows "-".
    const auto shownU = [=, this](double value) {
        if (byResistances() && !slabUValueOf(input_).constructionU) return QStringLiteral("-");
        return fieldText(value);
    };
    form.number({}, input_.u, {.unit = "(W/m² K)", .min = 0, .format = shownU})
        .named("u")
        .enabledIf(std::not_fn(byResistances));
}

void SlabCalculator::addResult(Form form) {
    // Characteristic width; equivalent thickness; U-value of slab and ground
    form.figure(
            "( B=", [this] { return formatFixed(slabUValueOf(input_).width, 2); }, ")")
        .named("Bv");
    form.figure(
            "( d=", [this] { return formatFixed(slabUValueOf(input_).thickness, 2); }, ")")
        .named("dv");
    QWidget* result = form.figure(
                              Strings(3191), [this] { return formatFixed(shownUValue(), 5); }, "(W/m² K)")
                          .named("Uval")
                          .control();
    result->setStyleSheet("font-weight: bold");
}

bool SlabCalculator::confirm() {
    if (shownUValue() <= 0) throw Error(Strings(21109));  // The input gives no U-value.
    return true;
}
