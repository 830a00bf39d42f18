// The air flows of the ventilation dialog.

#include <QLineEdit>
#include <QToolButton>
#include <cmath>

#include "core/index_names.h"
#include "core/number_format.h"
#include "core/texts.h"
#include "core/units.h"
#include "printing/charts/draw_chart.h"
#include "printing/loads/schedule_graph.h"
#include "project/hvac/set_point_rules.h"
#include "ui/hvac/shared_fields.h"
#include "ui/hvac/ventilation/fan_examples_panel.h"
#include "ui/hvac/ventilation/fan_picture.h"
#include "ui/hvac/ventilation/hygiene_flow_dialog.h"
#include "ui/hvac/ventilation/temperature_function_dialogs.h"
#include "ui/hvac/ventilation/ventilation_charts.h"
#include "ui/hvac/ventilation/ventilation_dialog.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/number_field.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"
#include "ui/loads/schedule/edit_schedule.h"

namespace {

using enum SystemType;
using enum DayPart;

QString hygieneCaption(const ClimateControl& control, DayPart part) {
    if (control.Bv_Systemval == ExhaustAir && control.flows.byOutdoorTemp.inUse)
        // Largest air flow by day; Largest air flow at night
        return part == Day ? Strings(14065) : Strings(14066);
    if (control.Bv_Systemval == ExhaustAir)
        return part == Day ? Strings(14067) : Strings(14068);  // Air flow by day; Air flow at night
    if (control.Bv_Systemval == ConstantAirVolume) return Strings(3320);  // Air flow outside operating hours
    // Hygiene ventilation by day; Hygiene ventilation at night
    return part == Day ? Strings(3256) : Strings(3255);
}

QString hygieneHelp(SystemType type, DayPart part) {
    if (type == VariableAirVolume)
        return Strings(3295);                          // The lowest flow. The system goes down to it when …
    if (type != NaturalDraught) return Strings(3296);  // The flow of outdoor air that the air quality …
    const QString start = Strings(5565);               // The mean flow through fans in toilets, bathrooms …
    const QString when = part == Day ? Strings(5575) : Strings(5576);  // from 8 to 18.; from 18 to 8.
    return start + when + Strings(5566);  // It comes on top of the natural draught.
}

}  // namespace

Row VentilationDialog::addFlow(Form form, LiveText label, FlowInput input, const QString& name) {
    const Bound<double> typed{[=, this] { return typedFlow(control(), input); },
                              [=, this](double flow) { typeFlow(control(), input, flow, draft().size); }};
    const auto chooseUnit = [=, this](int unit) {
        using enum FlowInput;
        const bool hygiene =
            input == HygieneDay || input == HygieneNight || input == SupportDay || input == SupportNight;
        (hygiene ? chooseHygieneFlowUnit : changeFlowUnit)(control(), input, static_cast<AirFlowUnit>(unit),
                                                           draft().size);
    };
    return addFlowRow(
        form, std::move(label), typed, {[=, this] { return unitOf(control(), input); }, chooseUnit},
        [=, this] { return flowOf(control(), input); }, [this] { return flowBasis(control(), draft().size); },
        name);
}

void VentilationDialog::addFlowPage(Form page) {
    // Without the fan picture the flows take no more height than they need.
    QList<Form> side = page.columns({0, 1}, type() == ExhaustAir ? 0 : 1);
    Form flows = side[0].group(Strings(14069));  // Flows
    if (hasFullFlow(type())) addFullFlow(flows);
    addHygieneFlows(flows);
    // Flow control
    if (offersFlowControl(type(), FlowControl::ByOutdoorTemp)) addFlowControl(side[0].group(Strings(14070)));
    if (hasSupplyAir(type()))
        addNightOperation(side[0].group(Strings(14071)));  // Operation
    else
        addLockedNightOperation(side[0].group(Strings(14071)));
    side[0].alignGroups();

    // Without a reference flow the picture keeps what it last showed. A fan schedule is drawn below it.
    const auto draw = [this, shown = std::make_shared<std::optional<FanPicture>>()](const Canvas& canvas) {
        if (const FanPicture picture = fanPictureOf(control(), draft().size); picture.reference != 0)
            *shown = picture;
        if (*shown) drawFanPicture(canvas, **shown);
    };
    // An exhaust-air system has no picture of its fans.
    if (type() != ExhaustAir) side[1].add(boundDrawing(bindings(), draw, {380, 170}), 1).named("FanPic");
    if (type() != WaterBorneCooling && type() != ExhaustAir) {
        auto* examples = new FanExamplesPanel(this);
        auto* showExamples = new QToolButton;
        showExamples->setText("?");
        showExamples->setAccessibleName(Strings(3242));  // Examples of fan operation
        connect(showExamples, &QToolButton::clicked, examples, &FanExamplesPanel::showAtCorner);
        side[1].add(showExamples).named("hlp29");
    }
    // A schedule that an earlier system left behind can be seen and removed.
    if (offersFanSchedule(type()) || schedule()) addFanSchedule(side[1]);
}

void VentilationDialog::addFullFlow(Form form) {
    AirFlowSettings& flows = control().flows;
    const auto automatic = [&flows] { return flows.Bl_UserFlowSel == DesignFlowChoice::Computed; };
    if (coolingDemanded_) {
        const auto choose = [&flows](bool on) {
            flows.Bl_UserFlowSel = on ? DesignFlowChoice::Computed : DesignFlowChoice::Max;
        };
        form.check(Strings(3480), {automatic, choose}).named("Auto_flow");  // QH5 chooses the flow
        const auto needed = [this] { return neededFlowText(); };
        Row row = form.figure(Strings(3269), needed).named("needed");  // Calculated air flow needed
        // With the cooling switched off the figure stays without its caption.
        row.caption()->setObjectName("neededCaption");
        bindings().showIf(row.caption(), [this] {
            return control().cooling.Bl_AC || control().supplyAir.temperatureControl;
        });
        QWidget* unit = bindings().choice(flows.Bv_FlowExcSort(FlowInput::Reference), airFlowUnitOptions());
        unit->setObjectName("neededUnit");
        row.append(unit);
        row.control()->setMinimumWidth(row.control()->fontMetrics().horizontalAdvance("000000,00") + 6);
    }
    Row full = addFlow(form, Strings(3257), FlowInput::Max, "MaxFlow");  // Full flow
    full.help(Strings(3293));  // The largest air flow that the unit can deliver.
    // A right click tells the full flow in l/s·m², whatever unit it is typed in.
    QWidget* field = full.control();
    field->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(field, &QWidget::customContextMenuRequested, this, [this] {
        // Full flow in this case = %1 l/s·m²; a plain box, without an icon
        prompts().withoutIcon().inform(Strings(21600).arg(formatFixed(flowOf(control(), FlowInput::Max), 2)));
    });
    bindings().enableIf(full.control(), [=] { return !automatic(); });
    // While QH5 chooses it, the full flow is also told as it is shown, with its unit.
    QLabel* chosen = bindings().label([&flows, this] {
        return flows.Bv_FlowExcData(FlowInput::Max) + " " +
               AirFlowUnitText(unitOf(control(), FlowInput::Max));
    });
    chosen->setObjectName("Auto_flowShow");
    bindings().showIf(chosen, automatic);
    full.append(chosen);
    // It keeps the supply temperature where it stands, which is all its press does: the one box for that
    // temperature has no copy to follow it.
    QPushButton* computed = bindings().button(Strings(3265), [] {});  // The full flow is calculated
    computed->setObjectName("UFSV");
    form.line({computed});
}

QString VentilationDialog::neededFlowText() {
    const std::optional<float> flow = neededFlow();
    if (!flow) return QString("–");
    // To five significant digits; in per cent it is 100.
    return SignificantText(static_cast<float>(AirFlowToUnit(*flow, unitOf(control(), FlowInput::Reference),
                                                            {draft().size.area, draft().size.volume, *flow})),
                           5);
}

void VentilationDialog::addHygieneFlows(Form form) {
    for (DayPart part : dayParts)
        addFlow(
            form, [=, this] { return hygieneCaption(control(), part); }, hygieneInput(control(), part),
            part == Day ? "HygDay" : "HygNight")
            .help(hygieneHelp(type(), part))
            .visibleIf([=, this] { return offersHygieneFlow(draft(), dayType_, part); });
    // From the persons of the internal loads; the flows are then typed in l/s·m².
    // The calculator stays open beside this dialog; its OK types its flows in here. A second click brings the
    // open one forward.
    const auto calculate = [this] {
        editBesideOpener<HygieneFlowDialog>(
            this, [this] { return new HygieneFlowDialog(workspace_.project(), this); },
            [this](const HygieneFlowDialog& calculator) {
                for (DayPart part : dayParts) {
                    const FlowInput input = hygieneInput(control(), part);
                    changeFlowUnit(control(), input, AirFlowUnit::l_s_m2, draft().size);
                    typeFlow(control(), input, std::round(calculator.flow(part) * 100.0) / 100, draft().size);
                }
                settle();
            });
    };
    form.button(Strings(30499), calculate)  // Calculate hygiene flow…
        .named("CalcHygFlow")
        .visibleIf([this] {
            return offersHygieneFlow(draft(), dayType_, Day) || offersHygieneFlow(draft(), dayType_, Night);
        });
}

void VentilationDialog::addFlowControl(Form form) {
    using enum FlowControl;
    AirFlowSettings& flows = control().flows;
    const auto kind = [this] { return flowControlOf(control()); };
    const auto varied = [=] { return kind() != Constant; };
    // Each way of varying the flow has a box of its own; ticking one clears the others, and the
    // temperature-controlled ones wait while the two-speed fan is ticked. No box ticked: a constant flow.
    // The boxes have this one state for the flow the draft holds: the click greys the others beside a ticked
    // one, and no rule run as the dialog opens frees them again.
    const auto addKind = [&](FlowControl way, const QString& caption, const QString& name) {
        const auto choose = [=, this](bool on) {
            setFlowControl(control(), on ? way : Constant, keptBreakPoints_);
        };
        return form.check(caption, {[=] { return kind() == way; }, choose}).named(name);
    };
    const auto editCurve = [=, this, &flows] {
        const bool outdoor = kind() == ByOutdoorTemp;
        ControlledFlow& curve = outdoor ? flows.byOutdoorTemp : flows.byIndoorTemp;
        // The levels as they are typed; an exhaust-air system reaches the day's flow.
        const auto level = [this](FlowInput input) {
            return FlowLevel{flowOf(control(), input), control().flows.Bv_FlowExcData(input) + " " +
                                                           AirFlowUnitText(unitOf(control(), input))};
        };
        const FlowInput top = outdoor && type() == ExhaustAir ? hygieneInput(control(), Day) : FlowInput::Max;
        ControlledFlowDialog(curve, outdoor, level(FlowInput::Min), level(top), this).editInto(curve);
    };
    if (offersFlowControl(type(), TwoSpeed))
        addKind(TwoSpeed, Strings(3488), "TwoFS")  // Two-speed fan
            .help(Strings(3299))                   // A two-speed fan runs at low speed when it is colder …
            .enabledIf([=] { return kind() < ByOutdoorTemp; });
    // Flow controlled by outdoor temperature
    QToolButton* curveHelp = helpButton(Strings(302));  // There is no help text for this.
    curveHelp->setObjectName("hlp42");
    bindings().showIf(curveHelp, [this] { return isTemperatureControlled(control()); });
    addKind(ByOutdoorTemp, Strings(1351), "outdtcaf")
        .append(detailsButton(
            bindings(), "outdtcafSET", [=] { return kind() == ByOutdoorTemp; }, editCurve))
        .append(curveHelp)
        .enabledIf([=] { return kind() != ByIndoorTemp && kind() != TwoSpeed; });
    if (offersFlowControl(type(), ByIndoorTemp))
        addKind(ByIndoorTemp, Strings(7593), "indtcaf")  // Flow controlled by indoor temperature
            .append(detailsButton(
                bindings(), "indtcafSET", [=] { return kind() == ByIndoorTemp; }, editCurve))
            .enabledIf([=] { return kind() != ByOutdoorTemp && kind() != TwoSpeed; });

    const auto lowCaption = [this, &flows] {
        if (type() == WaterBorneCooling) return Strings(14003);            // High level flow
        return flows.Bv_NightOnlyLowFlow ? Strings(3277) : Strings(2584);  // Flow at night; Flow at low speed
    };
    addFlow(form, lowCaption, FlowInput::Min, "MinFlow")
        .help(Strings(3292))  // The flow when the fans are turned down.
        .visibleIf(varied);
    // Beside a temperature-controlled flow the warning always stands.
    form.note(Strings(3252))  // The flow must not be larger than the full-speed …
        .named("FelM")
        .visibleIf([this] { return isTemperatureControlled(control()); });
    // Break point of the flow; °C (outdoors). Its unit is the outdoor degree alone: a list of units for it
    // would have no entries to offer, and its switches would overwrite the break point with a figure of no
    // unit behind it.
    form.number(Strings(2585), flows.Bv_DFlowBreak, {.unit = Strings(918)})
        .named("breakPoint")
        .help(Strings(3294))  // Below this outdoor temperature the fans run at low …
        .visibleIf([=, &flows] { return kind() == TwoSpeed && !flows.Bv_NightOnlyLowFlow; });
}

void VentilationDialog::addNightOperation(Form form) {
    FanSettings& fans = control().fans;
    const auto caption = [this] {
        if (type() == WaterBorneCooling && schedule()) return Strings(14074);  // Water cooling runs at night
        // Night operation (needed for active night cooling)
        if (type() == VariableAirVolume && control().cooling.Bl_ForcedNightCool) return Strings(3275);
        return Strings(3276);  // Night operation
    };
    const auto isFree = [this] {
        if (type() == VariableAirVolume) return !control().cooling.Bl_ForcedNightCool;
        return type() == WaterBorneCooling || !(schedule() || control().flows.Bv_NightOnlyLowFlow);
    };
    const QString help = type() == ConstantAirVolume
                             ? Strings(3304) + "\n" +  // The fans run at night too. Otherwise the flow …
                                   Strings(14075)      // Denna blir avaktiverad då schema är vald!
                             : Strings(3305);          // The system cools at night too. Otherwise it then …
    const auto setNightFan = [this, &fans](bool on) {
        fans.Bv_NightFan = on;
        if (on) nightCoolingOffered_ = true;
    };
    // Only the low flow at night takes the place of night operation.
    form.check(caption, {[&fans] { return fans.Bv_NightFan; }, setNightFan})
        .named("nightfan")
        .help(help)
        .enabledIf(isFree)
        .visibleIf([this] {
            return (type() != ConstantAirVolume && type() != VariableAirVolume) ||
                   !control().flows.Bv_NightOnlyLowFlow;
        });
    if (type() == VariableAirVolume) {
        // Offered while the fans run at night when the window opens; taking night operation away hides it
        // until the window opens again.
        lowFlowAtNightShown_ = fans.Bv_NightFan;
        form.check(Strings(3283), control().flows.Bv_NightOnlyLowFlow)  // Only the low flow at night
            .named("FFnatt")
            .visibleIf([this, &fans] {
                if (!fans.Bv_NightFan) lowFlowAtNightShown_ = false;
                return lowFlowAtNightShown_;
            });
        return;
    }
    if (type() != ConstantAirVolume) return;
    // The help goes with the two-speed fan; a box greyed without it stands alone.
    QToolButton* lowFlowHelp =
        helpButton(Strings(3309));  // The two-speed fan runs at full speed by day and at …
    lowFlowHelp->setObjectName("hlp21");
    bindings().showIf(lowFlowHelp, [this] { return control().flows.Bl_TwoFlow; });
    form.check(Strings(3484), control().flows.Bv_NightOnlyLowFlow)  // Only the low flow at night
        .named("FFnatt")
        .append(lowFlowHelp)
        // Shown while it is ticked. Otherwise offered with night operation of a two-speed fan; taking the
        // two-speed fan away leaves it in view, greyed, and taking night operation away hides it.
        .visibleIf([this, &fans] {
            const auto& flows = control().flows;
            if (flows.Bv_NightOnlyLowFlow)
                lowFlowAtNightShown_ = true;
            else if (!fans.Bv_NightFan)
                lowFlowAtNightShown_ = false;
            else if (flows.Bl_TwoFlow)
                lowFlowAtNightShown_ = true;
            return lowFlowAtNightShown_;
        })
        // Free with the two-speed fan; without it a tick stays, greyed, until the fan comes back. A fan
        // schedule says itself when the fans run: the draft clears the tick beside one at once, where the
        // opening of the dialog would clear it, so the box is greyed there too.
        .enabledIf([this] { return control().flows.Bl_TwoFlow && !schedule(); });
    form.check(Strings(14076), fans.Bl_CavChoice).named("noDayFlow");  // No flow by day
}

void VentilationDialog::addLockedNightOperation(Form form) {
    const FanSettings& fans = control().fans;
    // Night operation
    form.check(Strings(3276), {[&fans] { return fans.Bv_NightFan; }, [](bool) {}})
        .named("nightfan")
        .enabledIf([] { return false; });
}

void VentilationDialog::addFanSchedule(Form side) {
    const auto exists = [this] { return schedule() != nullptr; };
    const ScheduleKey key = fanScheduleKey(dayType_);
    noteScheduleName();
    Form form = side.group(Strings(3251));  // Fan schedule
    const auto rename = [=, this](const QString& name) {
        if (Shema* named = draft().schedules.LShema(key)) named->Namn = name;
    };
    // The name box, shown for a named schedule, carries no caption of its own: while it is empty it reads
    // "- Name -".
    Row name = form.text(QString(), {[this] { return schedule() ? schedule()->Namn : QString(); }, rename})
                   .named("NamnSh")
                   .visibleIf([=, this] { return exists() && scheduleNamed_; });
    if (auto* box = qobject_cast<QLineEdit*>(name.control())) {
        box->setPlaceholderText(Strings(14272));  // - Name -
        box->setAccessibleName(Strings(10051));   // Name
    }
    // The schedule alone fills its picture, on its own level scale; its speeds are named in its editor.
    const auto graph = [this](const Canvas& canvas) {
        if (schedule()) DrawShema(canvas, *schedule());
    };
    form.add(boundDrawing(bindings(), graph, {380, 170}), 1).named("Shedule").visibleIf(exists);

    // Detailed times for the fans…
    QPushButton* times = bindings().button(Strings(3250), [this] { editSchedule(); });
    // Once there is a schedule it can be changed and removed beside its picture.
    QPushButton* edit = bindings().button(Strings(327), [this] { editSchedule(); });  // Change
    QPushButton* remove = bindings().button(Strings(2182), [=, this] {                // Remove
        // Do you want to remove the schedule?
        if (prompts().withoutIcon().askYesNo(Strings(3136))) draft().schedules.RemoveShema(key);
    });
    for (QPushButton* button : {edit, remove}) {
        // White, and yellow under the pointer.
        button->setStyleSheet(
            "QPushButton { background: rgb(255, 255, 255); }"
            "QPushButton:hover { background: rgb(255, 255, 0); }");
        bindings().showIf(button, exists);
    }
    form.line({times, edit, remove}).named("schedule");  // tid, EditSh, DelSh
}

void VentilationDialog::editSchedule() {
    const AirFlowSettings& flows = control().flows;
    // Beside this dialog, which stays in use. Full speed is the system's full flow; a system without one
    // (water-borne cooling, exhaust air, natural draught) has no box for it, and its fans move the larger
    // hygiene flow. Half speed is a lower step of the same fans and never exceeds full speed. The hygiene
    // flows are those that the year runs the schedule with, the day's also where no box shows it.
    editFanScheduleBeside(this, workspace_, draft().schedules, dayType_,
                          {.fullSpeed = fullFlow(control()),
                           .halfSpeed = std::min(flows.Bv_MinFlow, fullFlow(control())),
                           .hygieneDay = flows.Bv_HygienFlow(Day),
                           .hygieneNight = flows.Bv_HygienFlow(Night),
                           .twoSpeeds = flowControlOf(control()) == FlowControl::TwoSpeed,
                           .unit = flowUnit},
                          [this] {
                              noteScheduleName();
                              settle();
                          });
}

void VentilationDialog::noteScheduleName() { scheduleNamed_ = schedule() && !schedule()->Namn.isEmpty(); }
