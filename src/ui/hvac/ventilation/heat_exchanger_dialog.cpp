#include "ui/hvac/ventilation/heat_exchanger_dialog.h"

#include <map>

#include "core/number_format.h"
#include "core/number_input.h"
#include "core/texts.h"
#include "engine/ventilation/air.h"
#include "project/hvac/ventilation_rules.h"
#include "ui/hvac/shared_fields.h"
#include "ui/kit/workspace.h"

namespace {

// The dialog's units stand in brackets.
const NumberOptions inCelsius{.unit = "[°C]"};
const NumberOptions inPercent{.unit = "[%]"};

/// A drop as it is shown, with two decimals: the sums add what the lines show.
double asShown(float drop) { return TextToValue(formatFixed(drop, 2)); }

}  // namespace

DuctTest& ductTestOf(const Workspace& workspace) {
    struct Kept {
        std::uint64_t opening = 0;
        DuctTest test;
    };
    static std::map<const Workspace*, Kept> kept;
    Kept& mine = kept[&workspace];
    // A new project, which has no file yet, starts again from the defaults; a project read from its file
    // keeps the conditions in use.
    if (const WhichProject which = workspace.whichProject(); which.opening != mine.opening) {
        mine.opening = which.opening;
        if (which.path.isEmpty()) mine.test = {};
    }
    return mine.test;
}

float ductTempDrop(const HeatRecoverySettings& recovery, DuctLoss loss, const DuctTest& test,
                   float floorArea) {
    const HeatRecoveryValues& values = recovery.Bv_VerkningsgradVariabel;
    const double carried = airConductance(test.flow) * floorArea;
    if (!recovery.Bv_VerkningsgradVariUse.duct(loss) || carried <= 1e-10) return 0;
    const Array<float, DuctLosses> around{test.outdoor, test.ground, values.supplyDuctFixedTemp,
                                          test.outdoor, test.ground, values.exhaustDuctFixedTemp};
    const float inside = loss < DuctLoss::ExhaustToOutdoor ? test.supplyDuct : test.exhaustDuct;
    return static_cast<float>(values.ductUA(loss) * (inside - around(loss)) / carried);
}

HeatExchangerDialog::HeatExchangerDialog(HeatRecoverySettings recovery, DuctTest test, float floorArea,
                                         QWidget* parent)
    // Advanced heat recovery
    : DraftDialog(Strings(14010), recovery, parent), test_(test), floorArea_(floorArea) {
    setCaptions(Strings(16), Strings(24333));  // OK, CANCEL in every language
    completeAdvancedRecovery(draft(), false);
    showOneEfficiency();
    bindings().afterEdit([this] { completeAdvancedRecovery(draft(), false); });
    HeatRecoveryValues& values = draft().Bv_VerkningsgradVariabel;
    const auto transmits = [&values] { return values.ductTransmission; };

    QList<Form> side = form().columns({1, 1});
    addEfficiency(side[0].group({}, 1));
    // Test at the temperatures below
    addTest(side[1].group(Strings(14012), 1).visibleIf(transmits));
    Form ducts = form().group();
    // Transmission through the duct walls
    ducts.check(Strings(14014), values.ductTransmission).named("HeatLossings");
    Form table = ducts.group().visibleIf(transmits);
    // Total UA [W/K]; Temperature [°C]; Drop in the test [°C]
    table.headings({{}, Strings(14015), Strings(14016), Strings(14017)});
    addDuct(table,
            {
                Strings(14961),  // Transmission losses to outdoor air from the supply duct
                Strings(14962),  // Transmission losses to the ground from the supply duct
                Strings(14963),  // Transmission losses to a fixed temperature from the supply duct
            },
            Strings(14967), DuctLoss::SupplyToOutdoor, values.supplyDuctFixedTemp);  // total, supply air
    addDuct(table,
            {
                Strings(14964),  // Transmission losses to outdoor air from the extract duct
                Strings(14965),  // Transmission losses to the ground from the extract duct
                Strings(14966),  // Transmission losses to a fixed temperature from the extract duct
            },
            Strings(14968), DuctLoss::ExhaustToOutdoor, values.exhaustDuctFixedTemp);  // total, extract air
}

void HeatExchangerDialog::addEfficiency(Form form) {
    HeatRecoverySwitches& use = draft().Bv_VerkningsgradVariUse;
    HeatRecoveryValues& values = draft().Bv_VerkningsgradVariabel;
    const NumberOptions efficiency = within(spans::share, {.unit = "[%]"});
    const auto varies = [&use] { return use.variesWithOutdoor; };
    const auto reduced = [&use] { return use.reducedAtLowExhaust; };

    // Heat-recovery efficiency: one figure, or a curve over the outdoor temperature that takes its place
    // Taken as typed: the ventilation dialog brings the figure within 0..100 % when it takes it back.
    form.number(Strings(32757), draft().Bv_Verkningsgrad, {.unit = "[%]"}).named("efficiency").visibleIf([=] {
        return !varies();
    });
    // The efficiency varies with the outdoor temperature
    form.check(Strings(14020), {[&use] { return use.variesWithOutdoor; },
                                [this, &use](bool on) {
                                    use.variesWithOutdoor = on;
                                    showOneEfficiency();
                                }})
        .named("VariVerk");
    // Outdoor temperature
    form.numbers(Strings(32760), {values.outdoorTemp1, values.outdoorTemp2}, inCelsius)
        .named("curveTemp")
        .visibleIf(varies);
    // Heat-recovery efficiency
    form.numbers(Strings(32757), {values.efficiency1, values.efficiency2}, efficiency)
        .named("curveEfficiency")
        .visibleIf(varies);
    // The efficiency falls when the exhaust air is cold
    form.check(Strings(14023), use.reducedAtLowExhaust).named("Desi");
    // [reduction] % Reduction of the efficiency when the exhaust-air temperature is below [temperature] °C
    QWidget* reduction = bindings().number(values.reduction, {});
    reduction->setObjectName("reduction");
    QWidget* below = bindings().number(values.reduceBelowExhaustTemp, {});
    below->setObjectName("reduceBelow");
    form.line({reduction, bindings().label(QString("[%]")), bindings().label(Strings(14025)), below,
               bindings().label(QString("[°C]"))})
        .visibleIf(reduced);
    // Lowest allowed exhaust-air temperature
    QWidget* lowest = bindings().number(values.lowestExhaustTemp, {});
    lowest->setObjectName("lowestExhaust");
    form.check(Strings(14027), draft().Bv_VerkningsgradLimit)
        .named("FiLimit")
        .append(lowest)
        .append(bindings().label(QString("[°C]")));
    // Always run the heat recovery fully
    form.check(Strings(14028), draft().Bv_VerkningsgradFull).named("FullUse");
    form.check(Strings(14029), use.noHeatAfter).named("NoHeat");  // No heating after the heat recovery
}

void HeatExchangerDialog::addDuct(Form form, const QStringList& captions, const QString& sum, DuctLoss first,
                                  float& fixedTemp) {
    const auto lossAt = [=](int place) { return static_cast<DuctLoss>(static_cast<int>(first) + place); };
    const auto drop = [=, this](int place) {
        return ductTempDrop(draft(), lossAt(place), test_, floorArea_);
    };
    for (int place = 0; place < captions.size(); ++place) {
        auto& counts = draft().Bv_VerkningsgradVariUse.duct(lossAt(place));
        const QString number =
            QString::number(static_cast<int>(lossAt(place)) - static_cast<int>(DuctLosses::first));
        // A drop shows only for a loss that counts; its UA and temperature can be typed either way.
        QWidget* shownDrop = bindings().figure([=] { return formatFixed(drop(place), 2); });
        bindings().showIf(shownDrop, [&counts] { return counts; });
        const QList<QWidget*> values{
            bindings().number(draft().Bv_VerkningsgradVariabel.ductUA(lossAt(place)), {.min = 0}),
            place == 2 ? bindings().number(fixedTemp) : new QWidget, shownDrop};
        form.cells(captions[place], QList<QWidget*>{bindings().check({}, counts)} + values)
            .named("Trans" + number + "_");
    }
    QWidget* total = bindings().figure(
        [=] { return formatFixed(asShown(drop(0)) + asShown(drop(1)) + asShown(drop(2)), 2); });
    total->setObjectName(first == DuctLoss::SupplyToOutdoor ? "V2_0" : "V2_1");
    form.cells(sum, {nullptr, nullptr, nullptr, total});
}

void HeatExchangerDialog::addTest(Form form) {
    form.number(Strings(32758) + "  [l/s m²]", test_.flow, {}).named("testFlow");  // Air flow
    form.number(Strings(32760) + " [°C]", test_.outdoor, {});                      // Outdoor temperature
    form.number(Strings(14034) + " [°C]", test_.supplyDuct, {});   // Temperature in the supply duct
    form.number(Strings(14033) + " [°C]", test_.ground, {});       // Temperature in the ground
    form.number(Strings(14035) + " [°C]", test_.exhaustDuct, {});  // Temperature in the extract duct
}

void HeatExchangerDialog::showOneEfficiency() {
    if (draft().Bv_VerkningsgradVariUse.variesWithOutdoor) return;
    HeatRecoveryValues& values = draft().Bv_VerkningsgradVariabel;
    values.outdoorTemp1 = 0;
    values.outdoorTemp2 = 20;
    values.efficiency1 = values.efficiency2 = draft().Bv_Verkningsgrad;
}
