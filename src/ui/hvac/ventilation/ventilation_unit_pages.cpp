// The supply air, heat recovery, fans and cooling of the ventilation dialog.

#include <memory>

#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "core/units.h"
#include "project/hvac/set_point_rules.h"
#include "ui/hvac/shared_fields.h"
#include "ui/hvac/ventilation/fan_law_dialog.h"
#include "ui/hvac/ventilation/loss_dialog.h"
#include "ui/hvac/ventilation/night_cooling_dialog.h"
#include "ui/hvac/ventilation/sfp_curve_dialog.h"
#include "ui/hvac/ventilation/temperature_function_dialogs.h"
#include "ui/hvac/ventilation/unbalanced_flow_dialog.h"
#include "ui/hvac/ventilation/ventilation_charts.h"
#include "ui/hvac/ventilation/ventilation_dialog.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/event_watch.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"

namespace {

using enum SystemType;

const NumberOptions airTemp{.unit = "[°C]", .min = -50, .max = 50, .clamp = true};

/// Without a law the supply air is heated to the lowest temperature, or to a highest that it kept.
QString uncooledSupplyAir(const ClimateControl& control) {
    const SupplyAirSettings& air = control.supplyAir;
    const QString low = fieldText(air.Bv_SupplyAirTemp_low);
    const QString high = fieldText(air.Bv_SupplyAirTemp_high);
    return air.Bv_SupplyAirTemp_high == notSet ? Strings(3271).arg(low)
           : control.cooling.Bl_ACnight        ? Strings(3271).arg(high)
                                        : Strings(32481).arg(high, low);  // By day … and at night …
}

/// Above the temperature that it is heated to by day, the supply air is outdoor air.
QString outdoorSupplyAir(const ClimateControl& control) {
    const SupplyAirSettings& air = control.supplyAir;
    const float heated =
        air.Bv_SupplyAirTemp_high == notSet ? air.Bv_SupplyAirTemp_low : air.Bv_SupplyAirTemp_high;
    return Strings(3273).arg(fieldText(heated));  // When it is warmer outdoors than %1°C it follows …
}

/// Two rows of the supply-air temperature: the lowest, for when it is warm outdoors, and the highest, for
/// when it is cold. Typed out of order, the two outdoor temperatures are put in order when the window is
/// confirmed.
void addSupplyAirLaw(Form form, ClimateControl& control) {
    SupplyAirSettings& air = control.supplyAir;
    const auto hasHigh = [&control] { return hasSupplyAirLaw(control); };
    form.number(Strings(2591), air.Bv_SupplyAirTemp_low, airTemp)  // Supply-air temperature
        .named("supplyLow")
        .help(Strings(3287));  // The temperature of the supply air when it is warm …
    // When it is warmer outdoors than
    form.number(Strings(542), air.Bv_UteTempMax_inblås, airTemp)
        .named("outdoorWarm")
        .help(Strings(3290))  // Above this outdoor temperature the supply air has …
        .visibleIf(hasHigh);
    form.note([&control] { return outdoorSupplyAir(control); }).visibleIf([=] { return !hasHigh(); });

    form.number(Strings(2591), air.Bv_SupplyAirTemp_high, airTemp)  // Supply-air temperature
        .named("supplyHigh")
        .help(Strings(3289))  // The temperature of the supply air when it is cold …
        .visibleIf(hasHigh);
    // When it is colder outdoors than
    form.number(Strings(477), air.Bv_UteTempMin_inblås, airTemp)
        .named("outdoorCold")
        .help(Strings(3288))  // Below this outdoor temperature the supply air has …
        .visibleIf(hasHigh);
    // The mean error has no box: it stays as the project holds it, and the curve shows it.
    form.note([&control] { return uncooledSupplyAir(control); }).visibleIf([=] { return !hasHigh(); });
}

/// A demand-controlled temperature shows the two supply-air temperatures once more, as its highest and
/// lowest, and offers its picture.
void addDemandTemps(Form form, SupplyAirSettings& air, const QString& help, const Action& showPicture) {
    // Highest temperature; lowest temperature
    form.number(Strings(2009), air.Bv_SupplyAirTemp_high, airTemp).named("demandHigh");
    form.number(Strings(2010), air.Bv_SupplyAirTemp_low, airTemp).named("demandLow").help(help);
    form.button(QString("visa"), showPicture).named("ssh");
    form.visibleIf([&air] { return air.Bv_DiffrentInAirTemp.DemandTemp; });
}

/// Shows the supply-air picture while the mouse is over the rows of the supply-air law, and keeps the moves
/// there from the page beneath, which hides it.
class ShowsOnHover : public QObject {
public:
    ShowsOnHover(QWidget* rows, Action show) : QObject(rows), show_(std::move(show)) {
        rows->setMouseTracking(true);
        rows->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Enter && event->type() != QEvent::MouseMove) return false;
        show_();
        return event->type() == QEvent::MouseMove;
    }

private:
    Action show_;
};

Row addCoolingSource(Form form, CoolingSettings& cooling) {
    const auto isDistrict = [&cooling] { return cooling.Bv_CoolFactor == 1; };
    const auto choose = [&cooling](int district) { cooling.Bv_CoolFactor = district ? 1 : 2.5F; };
    const Options sources{{false, Strings(3260)}, {true, Strings(2618)}};  // Chiller; District cooling
    // Without cooling there is no source to choose.
    const auto on = [&cooling] { return cooling.Bl_AC; };
    Row source = form.radios({}, {isDistrict, choose}, sources, Qt::Horizontal);
    source.named("kylmaskin").visibleIf(on);
    // A factor of 1 means district cooling, so the "1" on the way to "1,5" must not count.
    // Yearly cooling factor
    form.number(Strings(3261), cooling.Bv_CoolFactor,
                within({0.01, spans::factor.max}, {.unit = "[-]", .applyOnLeave = true}))
        .named("kylfaktor")
        .help(Strings(3307))  // The cooling delivered divided by the chiller's …
        .visibleIf([=] { return on() && !isDistrict(); });
    // The chiller does not run at night
    form.check(Strings(3481), {[&cooling] { return !cooling.Bl_ACnight; },
                               [&cooling](bool off) { cooling.Bl_ACnight = !off; }})
        .named("noacnight");
    return source;
}

void addWaterCooling(Form form, CoolingSettings& cooling) {
    const QString freeCooling = Strings(1523);                // Free cooling
    const QString help = freeCooling + "\n" + Strings(3310);  // When it is colder outdoors than the given …
    form.check(freeCooling, cooling.Bl_FreeCool).named("FreeCooling").help(help);
    form.number(Strings(544), cooling.Bv_FreeCoolTemp, celsius)  // Temperature
        .named("CTTD")
        .help(help)
        .visibleIf([&cooling] { return cooling.Bl_FreeCool; });
    // Limit the cooling power; the limit can be typed in either way, and counts only while the box is ticked.
    form.check(Strings(3478), cooling.Bv_MaximeraCoolingPower).named("BegrCoolMsk");
    form.number(Strings(3349), cooling.Bv_MaxCoolingPower, {.unit = "kW", .min = 0})  // Largest cooling power
        .named("MaxCoolM");
}

}  // namespace

void VentilationDialog::addSupplyAir(Form page) {
    SupplyAirSettings& air = control().supplyAir;
    QList<Form> side = page.columns({0, 1});
    Form law = side[0].group();
    law.widget()->setObjectName("supplyAirLaw");
    addSupplyAirLaw(law, control());
    // The picture of the law pops up while the mouse is over its rows, and goes again as the mouse moves over
    // the page beside them or over the picture itself; the demand control's "visa" shows it too. Its place
    // is kept while it is away.
    auto* picture = boundDrawing(
        bindings(),
        [this](const Canvas& canvas) { drawSupplyAirPicture(canvas, supplyAirPicture(control())); },
        {326, 107});
    picture->setObjectName("pic");
    QSizePolicy keep = picture->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    picture->setSizePolicy(keep);
    picture->hide();
    const Action showPicture = [this, picture] {
        if (type() <= WaterBorneCooling) picture->show();
    };
    new ShowsOnHover(law.widget(), showPicture);
    watchEvent(picture, QEvent::Enter, [picture] { picture->hide(); });
    page.widget()->setMouseTracking(true);
    watchEvent(page.widget(), QEvent::MouseMove, [picture] { picture->hide(); });

    Form form = side[0].group(Strings(14193));  // Control
    const auto canChoose = [this] { return !isTemperatureControlled(control()); };
    form.check(Strings(14194), air.temperatureControl)  // Temperature control
        .named("STemp")
        .visibleIf([this] { return type() == ConstantAirVolume && !control().cooling.Bl_AC; });
    if (offersSupplyAirChoices(type())) {
        // Where the building needs no heat, the supply air is outdoor air …; : the supply-air temperature …
        const QString demandHelp = Strings(5569) + Strings(2011) + Strings(5570);
        // Demand-controlled temperature
        form.check(Strings(2011), {[&air] { return air.Bv_DiffrentInAirTemp.DemandTemp; },
                                   [this, &air](bool on) { setDemandTemp(air, on, keptBreakPoints_); }})
            .named("DemandTemp")
            .help(demandHelp)
            .enabledIf(canChoose);
        addDemandTemps(side[0].group(), air, demandHelp, showPicture);
        form.check(Strings(14196), air.Bv_DiffrentInAirTemp.NoSupplyCooling)  // Do not cool the supply air
            .named("NoSupplyCooling")
            .help(Strings(14197))  // When this box is ticked, only outdoor air without cooling …
            .enabledIf(canChoose);
    }
    const auto editIntake = [this, &air] { IntakeCurveDialog(air.intake, this).editInto(air.intake); };
    form.check(Strings(7581), air.intake.inUse)  // Own temperature at the air intake
        .named("SpecialInair")
        .append(detailsButton(bindings(), "SpecialInairSet", air.intake.inUse, editIntake));
    side[1].add(picture);
    side[1].add(new QWidget, 1);
}

void VentilationDialog::addFanPage(Form page) {
    addRecovery(page.group(Strings(14198)));  // Heat recovery
    addFans(page.group(Strings(14173)));      // Fans
}

void VentilationDialog::addRecovery(Form form) {
    HeatRecoverySettings& recovery = control().recovery;
    const auto& advanced = recovery.Bv_VerkningsgradVariUse.advanced;
    // Heat-recovery efficiency
    Row efficiency = form.number(Strings(3258), recovery.Bv_Verkningsgrad,
                                 {.unit = "[%]", .min = 0, .max = 100, .clamp = true})
                         .named("efficiency");
    if (type() != WaterBorneCooling) {
        QWidget* help = helpButton(Strings(3291));  // The temperature efficiency of the heat exchanger …
        help->setObjectName("hlp5");
        efficiency.append(help);
    }
    // Beside this dialog, which stays in use: its OK brings back what it edits of the heat recovery.
    const auto editAdvanced = [this, &recovery] {
        const HeatRecoverySettings opened = recovery;
        editBesideOpener<HeatExchangerDialog>(
            this,
            [&] {
                return new HeatExchangerDialog(recovery, ductTestOf(workspace_), draft().size.area, this);
            },
            [this, &recovery, opened](const HeatExchangerDialog& dialog) {
                HeatRecoverySettings edited = dialog.draft();
                completeAdvancedRecovery(edited);  // a curve switched off is flat
                recovery.Bv_VerkningsgradVariUse = edited.Bv_VerkningsgradVariUse;
                recovery.Bv_VerkningsgradVariabel = edited.Bv_VerkningsgradVariabel;
                recovery.Bv_VerkningsgradLimit = edited.Bv_VerkningsgradLimit;
                recovery.Bv_VerkningsgradFull = edited.Bv_VerkningsgradFull;
                if (edited.Bv_Verkningsgrad != opened.Bv_Verkningsgrad)
                    recovery.Bv_Verkningsgrad = std::clamp(edited.Bv_Verkningsgrad, 0.0f, 100.0f);
                ductTestOf(workspace_) = dialog.test();
            });
    };
    // Advanced
    Row advancedRow = form.check(Strings(4040), {[&advanced] { return advanced; },
                                                 [&recovery](bool on) { useAdvancedRecovery(recovery, on); }})
                          .named("AdvancedVVX")
                          .append(detailsButton(bindings(), "AdvancedVVX_Set", advanced, editAdvanced));
    if (type() != WaterBorneCooling) {
        // Advanced data can be set for the heat recovery; under the heading Efficiency of the heat exchanger.
        QWidget* help = helpButton(Strings(14199), Strings(14295));
        help->setObjectName("hlp35");
        advancedRow.append(help);
    }
    form.check(Strings(3487), recovery.Bv_CoolRegen)  // Cooling recovery
        .named("CoolReGen")
        .help(Strings(3301));  // The heat exchanger cools the outdoor air with the …
    // Unbalanced flow through the heat recovery…
    form.button(Strings(14200),
                [this] {
                    // A calculator of its own, which changes nothing here and outlasts this dialog: it stands
                    // beside this dialog's opener.
                    QWidget* opener = parentWidget();
                    showBeside<UnbalancedFlowDialog>(opener,
                                                     [opener] { return new UnbalancedFlowDialog(opener); });
                })
        .named("unbalanced");
}

void VentilationDialog::addFans(Form form) {
    FanSettings& fans = control().fans;
    QPushButton* curve = bindings().button(Strings(14201), [this] {  // SFP
        SfpCurveDialog::openBeside(this, control(), draft().size, SfpCurveDialog::Layout::Current);
    });
    curve->setObjectName("SFP_set");
    Row sfp =
        form.number(Strings(3262), fans.Bv_Fantal, {.unit = sfpUnit, .min = 0})  // Specific fan power, SFP
            .named("fantal")
            .append(curve);
    if (type() == ConstantAirVolume || type() == VariableAirVolume) {
        QWidget* help = helpButton(Strings(3302));  // The electric power of all fans divided by the air …
        help->setObjectName("hlp15");
        sfp.append(help);
    }
    if (type() == ExhaustAir)
        form.note(Strings(7477));  // The SFP of an exhaust-air system is often half that …
    // A VAV system chooses it with its SFP curve.
    if (type() != WaterBorneCooling && type() != VariableAirVolume)
        form.check(Strings(3485), fans.Bv_FreqContr)  // Speed-controlled fan
            .named("FreqContr")
            .help(Strings(3303));  // With speed control the fan power falls faster when …
    // "Spec." is there with the developer flag. Its hidden box "Detaljerat" shows or hides it while the
    // dialog is open, and stores nothing: the detailed fan power is switched on by the project, not here.
    const auto offered = std::make_shared<bool>(workspace_.settings().DebugFlag != 0);
    const auto detailed = std::make_shared<bool>(false);
    const auto editLaw = [this] {
        // The curve's flow axis is titled with the needed flow and its unit, as this dialog shows them.
        const QString flow =
            neededFlow() ? neededFlowText() + " " + AirFlowUnitText(unitOf(control(), FlowInput::Reference))
                         : QString();
        FanLawDialog(control(), this, flow).editInto(control());
    };
    Row law =
        form.check(Strings(14202), {[detailed] { return *detailed; },
                                    [detailed, offered](bool on) { *detailed = *offered = on; }})  // Detailed
            .named("SFPAdvanced")
            .append(detailsButton(
                bindings(), "SFPAdvancedCom", [offered] { return *offered; }, editLaw,
                Strings(24170)));  // Spec.
    bindings().showIf(law.control(), [] { return false; });
    const auto editLosses = [this] {
        LossDialog(workspace_, control(), dayType_, this, &temperatureRise_).editInto(control());
    };
    form.button(Strings(5512), editLosses).named("Avanze");  // Advanced input for the losses…
}

void VentilationDialog::addCooling(Form page) {
    CoolingSettings& cooling = control().cooling;
    QList<Form> side = page.columns({1, 1}, 0);
    // Chiller or district cooling, where the building has a highest temperature to keep
    Form source = side[0].group(Strings(3259)).visibleIf([this] { return coolingDemanded_; });
    source
        .check(Strings(2601), cooling.Bl_AC)  // Mechanical cooling
        .named("AC")
        .help(Strings(3298))  // The supply air can be cooled below the outdoor …
        .visibleIf([this] { return type() == ConstantAirVolume && coolingDemanded_; });
    Row chosenSource = addCoolingSource(source, cooling);
    // Water-borne cooling always cools: its help stands beside the source, where the switch has no place.
    if (type() == WaterBorneCooling) {
        QWidget* help = helpButton(Strings(3297));  // The cooling serves both the water circuit and the …
        help->setObjectName("hlp11");
        chosenSource.append(help);
    }
    // Water circuit
    if (type() == WaterBorneCooling) return addWaterCooling(side[1].group(Strings(2883)), cooling);

    Form night = side[1].group(Strings(14203), 1);  // Night cooling
    // Outside a CAV system active night cooling needs the fans at night: ticking it ticks night operation,
    // which then stays ticked while it lasts.
    const auto setNightCooling = [this, &cooling](bool on) {
        cooling.Bl_ForcedNightCool = on;
        if (on && type() != ConstantAirVolume) control().fans.Bv_NightFan = true;
    };
    // Without a highest indoor temperature the box keeps no help.
    QWidget* nightHelp = helpButton(Strings(3306));  // The fans run at night and cool the structure with …
    nightHelp->setObjectName("hlp18");
    bindings().showIf(nightHelp, [this] { return coolingDemanded_; });
    night.check(Strings(3483), {[&cooling] { return cooling.Bl_ForcedNightCool; }, setNightCooling})
        .named("ANK")  // Active night cooling
        .append(nightHelp)
        .enabledIf([this] { return type() == ConstantAirVolume || nightCoolingOffered_; });
    // This dialog waits meanwhile: the parameters hold for both day types, which it must not change under
    // them.
    const auto editParameters = [this] {
        if (NightCoolingDialog(draft().AktivNattKyla, control(), this).editInto(draft().AktivNattKyla))
            refresh();
    };
    night
        .button(Strings(3263), editParameters)  // Control parameters…
        .named("AktivNattkylaParameter")
        .visibleIf([&cooling] { return cooling.Bl_ForcedNightCool; });
}
