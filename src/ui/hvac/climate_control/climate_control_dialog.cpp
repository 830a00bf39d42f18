#include "ui/hvac/climate_control/climate_control_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "core/index_names.h"
#include "core/number_format.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "project/hvac/set_point_rules.h"
#include "project/hvac/typed_flows.h"
#include "project/project.h"
#include "ui/hvac/climate_control/climate_control_2018_dialog.h"
#include "ui/hvac/climate_control/system_file_controls.h"
#include "ui/hvac/climate_control/temperature_check.h"
#include "ui/hvac/climate_control/window_airing_dialog.h"
#include "ui/hvac/shared_fields.h"
#include "ui/hvac/ventilation/ventilation_dialog.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"

using enum SystemType;
using enum DayPart;

QString captionOf(SystemType type) {
    switch (type) {
        case None: return Strings(3353);               // No climate-control system
        case ConstantAirVolume: return Strings(3354);  // CAV system
        case VariableAirVolume: return Strings(3355);  // VAV system
        case WaterBorneCooling: return Strings(3356);  // System with water-borne cooling
        case ExhaustAir: return Strings(3352);         // Exhaust-air system
        case NaturalDraught: return Strings(3991);     // Natural draught
        case Other: break;
    }
    return Strings(14147);  // Other system
}

QString helpOf(SystemType type) {
    switch (type) {
        case ConstantAirVolume:
            // Constant air volume. The unit has supply and …; Väljs Behovsstyrd temperatur …
            return Strings(3375) + "\n " + Strings(14148);
        case VariableAirVolume: return Strings(3376);  // Variable air volume. The flow rises from the …
        case WaterBorneCooling:
            return Strings(3377);               // The unit supplies the hygiene flow. Surplus heat is …
        case ExhaustAir: return Strings(3378);  // An extract fan only. Outdoor air enters unheated …
        case NaturalDraught: return Strings(14149);  // The air is changed by temperature difference and …
        default: return Strings(3374);               // The building is calculated without a ventilation …
    }
}

bool hasParameters(QWidget* parent, SystemType type) {
    if (type != None) return true;
    // No climate-control system is chosen. Error%1; No climate-control system
    Prompts(parent, Strings(3384))
        .withoutIcon()
        .inform(Strings(3383) + "\n" + Strings(587) + QString::number(static_cast<int>(type)));
    return false;
}

ClimateControlDialog::ClimateControlDialog(Workspace& workspace, QWidget* parent)
    : ClimateControlDialog(workspace, draftOf(workspace.project()), parent) {}

ClimateControlDialog::ClimateControlDialog(Workspace& workspace, ClimateControlDraft draft, QWidget* parent)
    // Climate-control system
    : DraftDialog(Strings(3336), std::move(draft), parent), workspace_(workspace) {
    if (type() == None) workspace.settings().ShowNoClimateSystem = true;
    addDayTypes();
    // The design powers of the latest run and the solar load are not offered in this layout; the project
    // keeps its own values of them.
    addSystemTypes(form().group(Strings(3350)));   // Type of system
    addTemperatures(form().group(Strings(1046)));  // Indoor temperature
    // The working day's highest cooling power, W/m², stands in a box that the window keeps out of sight.
    auto* coolingPower = new QLineEdit(this);
    coolingPower->setObjectName("komcool0");
    coolingPower->setVisible(false);
    bindings().watch(coolingPower, [this, coolingPower] {
        coolingPower->setText(numberText(this->draft().control(DayType::Workday).cooling.Bv_KomCool));
    });
    addHiddenControls();
    form()
        .note(Strings(14154))  // Parametrar för systemet är ändrade! …, the same in every language
        .named("FrameOfWarning")
        .visibleIf([this] { return typeChanged_; });
    typeChangedShown_ = new QTimer(this);
    typeChangedShown_->setSingleShot(true);
    typeChangedShown_->setInterval(2000);
    connect(typeChangedShown_, &QTimer::timeout, this, [this] {
        typeChanged_ = false;
        refresh();
    });
    QWidget* brought = form()
                           .note([this] { return cameWithType(); })
                           .named("cameWithType")
                           .visibleIf([this] { return chosen_ && chosen_->first == dayType_; })
                           .control();
    // The longest of these notes takes five lines; the window has room for them from the start.
    brought->setMinimumHeight(5 * brought->fontMetrics().lineSpacing());
    addButton("2018", [this] {
        switchedTo_ = ClimateControlLayout::Year2018;
        reject();
    })->setObjectName("Command_2018");
    // The unit list takes over the climate-control menu; what was changed here is dropped.
    addButton("2017", [this] {
        workspace_.settings().Pl_VentEdition = 2017;
        reject();
    })->setObjectName("Command_2018_1");
}

/// Controls that the window holds out of sight and that nothing shows: the heating's box, ticked as the
/// window opens while the working day's lowest temperature by day is above −100 °C, a second OK, a help
/// button, "Styr &Parametrar", whose click does nothing, and an input box.
void ClimateControlDialog::addHiddenControls() {
    auto* heating = new QCheckBox(Strings(3466), this);  // Heating
    heating->setObjectName("heaton");
    heating->setChecked(draft().control(DayType::Workday).setPoints.Lv_MinTillatenTemp(Day) > -100);
    auto* secondOk = new QPushButton(Strings(286), this);  // &OK
    secondOk->setObjectName("OK1");
    connect(secondOk, &QPushButton::clicked, buttonBox()->button(QDialogButtonBox::Ok), &QPushButton::click);
    QToolButton* help = helpButton(Strings(302));  // There is no help text for this.
    help->setParent(this);
    help->setObjectName("hlp8");
    auto* parameters = new QPushButton(Strings(3119), this);  // Control parameters
    parameters->setObjectName("ChPara");
    auto* input = new QLineEdit(this);
    input->setObjectName("Indata");
    for (QWidget* hidden : std::initializer_list<QWidget*>{heating, secondOk, help, parameters, input})
        hidden->setVisible(false);
}

void ClimateControlDialog::addDayTypes() {
    const auto isSplit = [this] { return draft().HVACDAY; };
    const auto split = [this](bool on) {
        splitDayTypes(draft(), on);
        dayType_ = DayType::Workday;
        dayTypeText_ = on ? dayTypeText(dayType_) : QString();
    };

    form().check(Strings(7580), {isSplit, split}).named("workholi");  // Separate working day and weekend
    // The label names the day type shown once the user has switched it or the split; until then it reads
    // the working day's button caption.
    dayTypeText_ = Strings(7578);  // Working day
    const Bound<int> shown{[this] { return static_cast<int>(dayType_); },
                           [this](int dayType) {
                               dayType_ = static_cast<DayType>(dayType);
                               dayTypeText_ = dayTypeText(dayType_);
                           }};
    QList<QWidget*> buttons, systems;
    for (DayType dayType : dayTypes) {
        const QString index = QString::number(dayType == DayType::Weekend);
        // Working day, Weekend
        buttons << bindings().radio({dayType, Strings(dayType == DayType::Workday ? 7578 : 7579)},
                                    bindings().selector(shown));
        buttons.back()->setObjectName("Week" + index);
        systems << bindings().label([=, this] {
            const QString label = dayType == DayType::Workday
                                      ? Strings(14152)   // System type on working days:
                                      : Strings(14153);  // System type at weekends:
            return label + plainText(captionOf(draft().control(dayType).Bv_Systemval));
        });
        systems.back()->setObjectName("SystemInfo" + index);
    }
    buttons << bindings().label([this] { return dayTypeText_; });
    buttons.back()->setObjectName("HelgVarL");
    // The day types are offered only while they are apart.
    form().line(buttons).visibleIf(isSplit);
    form().line(systems).visibleIf(isSplit);
}

QString ClimateControlDialog::dayTypeText(DayType dayType) {
    return dayType == DayType::Workday ? "Vardag" : "Helgdag";
}

void ClimateControlDialog::addSystemTypes(Form form) {
    QList<Form> side = form.columns({1, 0});
    // A system of another kind shows as no system here; it stays what it is until a type is clicked.
    const Bound<int> chosen{[this] { return static_cast<int>(type() == SystemType::Other ? None : type()); },
                            [this](int code) { chooseType(static_cast<SystemType>(code)); }};
    // A highest temperature of exactly 999 °C by day greys the help of the two cooling system types, as the
    // window opens and after a system file; such a file greys the two types themselves too.
    const auto noHighest = [this] {
        return draft().control(DayType::Workday).setPoints.Lv_MaxTillatenTemp(Day) == noUpperLimit;
    };
    coolingHelpOffered_ = !noHighest();
    for (SystemType option : Range<None, NaturalDraught>{}) {
        const bool cooling = option == VariableAirVolume || option == WaterBorneCooling;
        QToolButton* help = helpButton(helpOf(option));
        side[0]
            .add(bindings().radio({option, captionOf(option)}, chosen))
            .named("SYSTEMVAL" + QString::number(static_cast<int>(option)))
            .append(help)
            .visibleIf([=, this] {
                return option != None || type() == None || workspace_.settings().ShowNoClimateSystem;
            })
            .enabledIf([=, this] { return coolingTypesOffered_ || !cooling; });
        help->setObjectName("hlp" + QString::number(static_cast<int>(option)));
        // After the row's own rule, which leaves help buttons enabled.
        if (cooling) bindings().enableIf(help, [this] { return coolingHelpOffered_; });
    }

    side[1]
        .button(Strings(3351), [this] { editParameters(); })  // Edit the system's parameters…
        .named("WorkMode")
        .visibleIf([this] { return type() != None; });
    const auto airingCaption = [this] {
        if (isAiring(draft().Fönsteröppningar)) return Strings(3264);  // Window airing (in use)…
        return Strings(3253);                                          // Window airing…
    };
    const auto editAiring = [this] {
        WindowAiring& airing = draft().Fönsteröppningar;
        // The caption of the own limit weighs it against the project's lowest temperature, not one typed
        // here.
        const float lowest = workspace_.project().control(dayType_).setPoints.Lv_MinTillatenTemp(Day);
        WindowAiringDialog(airing, lowest, this, &workspace_).editInto(airing);
    };
    QWidget* airing = side[1]
                          .button(airingCaption, editAiring)
                          .named("airing")
                          .help(Strings(3379))  // Sets how far the windows are opened when it gets …
                          .visibleIf([this] { return type() == ExhaustAir || type() == NaturalDraught; })
                          .control();
    // Airing in use is marked in light orange too.
    bindings().watch(airing, [=, this] {
        airing->setStyleSheet(isAiring(draft().Fönsteröppningar) ? "background: rgb(255, 192, 128)" : "");
    });
    addSystemFileControls(
        side[1], this, workspace_,
        [this] {
            Project project = workspace_.project();
            commitDraft(draft(), project);
            return project;
        },
        [this](const Project& loaded) { takeSystemOf(loaded); });
}

void ClimateControlDialog::takeSystemOf(const Project& project) {
    Project loaded = project;
    settleLoadedSystem(loaded.control(DayType::Workday));
    draft() = draftOf(loaded);
    dayType_ = DayType::Workday;
    typeChanged_ = false;
    chosen_.reset();
    ClimateControl& workday = draft().control(DayType::Workday);
    // A system fetched without a highest temperature by day leaves nothing to cool to: the two cooling
    // system types are not offered again while the window is open.
    coolingTypesOffered_ = isCoolingRequiredIn(workday.setPoints, Day);
    coolingHelpOffered_ = workday.setPoints.Lv_MaxTillatenTemp(Day) != noUpperLimit;
    if (workday.Bv_Systemval == None) {
        workday.supplyAir.Bv_DiffrentInAirTemp = {};
        CoolingSettings& cooling = workday.cooling;
        // Without a climate-control system …: told on the red-framed box, whatever its answer.
        if (cooling.Bv_KomCool == 0) prompts().askToGoOn(Strings(3381));
        if (isCoolingRequiredIn(workday.setPoints, Day) && cooling.Bv_KomCool == 0) {
            // The building has neither a climate-control system …; The largest cooling power is set to 100
            // W/m².
            prompts().askToGoOn(Strings(3134) + "\n" + Strings(3135));
            cooling.Bv_KomCool = 100;
        }
    }
    refresh();
}

void ClimateControlDialog::addTemperatures(Form form) {
    const auto dayAndNight = [this](PerDayPart<float> SetPoints::*temps) {
        const auto of = [=, this](DayPart part) {
            return [=, this]() -> float& { return (control().setPoints.*temps)(part); };
        };
        return QList<Bound<double>>{of(Day), of(Night)};
    };
    // A highest temperature of 999 °C by day or at night is no limit in that day part; the rows stay while
    // the other part has one.
    const auto cooled = [this] {
        const SetPoints& setPoints = control().setPoints;
        return isCoolingRequiredIn(setPoints, Day) || isCoolingRequiredIn(setPoints, Night);
    };
    const auto bySetPoint = [this] { return isBySetPoint(control().setPoints); };
    const NumberOptions temperature{.unit = "[°C]", .min = -99, .max = noUpperLimit};

    form.headings({Strings(32484), Strings(32485)});  // Dag; Natt, the same in every language
    // Lowest allowed. With a normal use chosen for the building rules, its 21 °C stands in their place.
    const bool normalUse = workspace_.project().rules.BEN.Active();
    // A lowest temperature typed while the set-point row is hidden marks the set-points, and the highest
    // temperatures while theirs is, as not in use.
    QList<Bound<double>> lowest;
    for (const Bound<double>& typed : dayAndNight(&SetPoints::Lv_MinTillatenTemp))
        lowest << Bound<double>(typed.get, [=, this](double value) {
            typed.set(value);
            SetPoints& setPoints = control().setPoints;
            if (!(cooled() && bySetPoint())) setPoints.Lv_BörTemp.fill(noUpperLimit);
            if (!cooled()) setPoints.Lv_MaxTillatenTemp.fill(noUpperLimit);
        });
    form.numbers(Strings(3339), lowest, {.unit = "[°C]", .min = notSet, .max = 99})
        .named("lowest")
        .help(Strings(3145))  // The heating keeps at least this temperature. Day is …
        .visibleIf([normalUse] { return !normalUse; });
    QLabel* normalUseLowest = bindings().figure(Strings(22651));  // 21 °C (BEN)
    form.cells(Strings(3339), {normalUseLowest}).help(Strings(3145)).visibleIf([normalUse] {
        return normalUse;
    });
    normalUseLowest->setObjectName("BenLabel");
    // A highest allowed temperature is required
    form.check(Strings(3489), {cooled, [this](bool on) { setCoolingRequired(on); }})
        .named("coolon")
        .enabledIf([this] { return isCoolingOptional(type()); });
    form.numbers(Strings(3525), dayAndNight(&SetPoints::Lv_MaxTillatenTemp), temperature)  // Highest allowed
        .named("highest")
        .help(Strings(3146))  // The cooling is sized so that this temperature is …
        .visibleIf(cooled);
    // The way of control, by a set-point or by the highest and lowest allowed, is not offered: a project
    // keeps the one it has. Each day part shows its set-point while it has one, also when the other day part
    // has none.
    const auto hasSetPoint = [this](DayPart part) {
        const SetPoints& setPoints = control().setPoints;
        return setPoints.Lv_BörTemp2(part) > -900 && setPoints.Lv_BörTemp(part) > -900;
    };
    Row setPoint =
        form.numbers(Strings(3526), dayAndNight(&SetPoints::Lv_BörTemp), temperature)  // Cooling set-point
            .named("setPoint")
            .help(Strings(3380))  // Cooling starts at this temperature. It must lie …
            .visibleIf([=] { return cooled() && (hasSetPoint(Day) || hasSetPoint(Night)); });
    for (DayPart part : dayParts) {
        QWidget* box = setPoint.control()->findChild<QWidget*>("setPoint" + QString::number(part == Night));
        bindings().showIf(box, [=] { return hasSetPoint(part); });
    }
}

void ClimateControlDialog::chooseType(SystemType chosen) {
    selectSystemType(control(), chosen);
    typeChanged_ = true;
    typeChangedShown_->start();
    chosen_ = {dayType_, control()};
    // The notes of the choice are new lines; the window makes room for them rather than squeeze its rows.
    refresh();
    layout()->activate();
    if (isVisible() && height() < heightForWidth(width())) resize(width(), heightForWidth(width()));
    if (chosen == None && control().cooling.Bv_KomCool == 0)
        prompts().askToGoOn(Strings(3381));  // Without a climate-control system and without …
}

QString ClimateControlDialog::cameWithType() const {
    if (!chosen_) return {};
    const ClimateControl& chosen = chosen_->second;
    const SetPoints& points = chosen.setPoints;
    const auto temp = [](float value) { return fieldText(value) + " °C"; };
    QString values;
    switch (chosen.Bv_Systemval) {
        case ConstantAirVolume:
        case VariableAirVolume:
        case WaterBorneCooling:
            // highest allowed %1 by day and %2 at night, cooling set-point %3, a chiller by day and at …
            values = Strings(14301).arg(temp(points.Lv_MaxTillatenTemp(Day)),
                                        temp(points.Lv_MaxTillatenTemp(Night)), temp(points.Lv_BörTemp(Day)),
                                        fieldText(chosen.recovery.Bv_Verkningsgrad),
                                        temp(chosen.supplyAir.Bv_SupplyAirTemp_high));
            if (hasFullFlow(chosen.Bv_Systemval) && chosen.flows.Bl_UserFlowSel != DesignFlowChoice::Max)
                values += " " + Strings(14302);  // The program chooses the design flow that holds the …
            // Only a constant flow may do without the chiller that it brought: to calculate without …
            if (chosen.Bv_Systemval == ConstantAirVolume)
                values += " " + Strings(20950).arg(plainText(Strings(3489)), plainText(Strings(2601)),
                                                   plainText(Strings(3351)).remove(u'…'));
            break;
        case ExhaustAir:
            // no highest allowed temperature and no chiller, a hygiene flow of %1 l/s·m² by day and at …
            values = Strings(14303).arg(fieldText(chosen.flows.Bv_HygienFlow(Day)));
            break;
        case NaturalDraught:
            values = Strings(14304);  // no highest allowed temperature, no chiller and no support …
            break;
        default:
            values = Strings(14305);  // no chiller and no heat recovery.
            break;
    }
    return Strings(14300) + " " + values;  // The system type brought these values:
}

void ClimateControlDialog::setCoolingRequired(bool required) {
    requireCooling(control(), required);
    if (!required || type() != None || control().cooling.Bv_KomCool != 0) return;
    const QString lack = Strings(3134);  // The building has neither a climate-control system …
    prompts().askToGoOn(lack + "\n" + Strings(3135));  // The largest cooling power is set to 100 W/m².
    control().cooling.Bv_KomCool = 100;
}

bool ClimateControlDialog::checkTemperatures(DayType dayType) {
    // The question is the disorder's own text.
    if (CheckTemperatureInputs(draft().control(dayType).setPoints, std::nullopt, prompts())) return true;
    dayType_ = dayType;
    return false;
}

void ClimateControlDialog::editParameters() {
    if (!bindings().confirmFields() || !checkTemperatures(dayType_)) return;
    // A system of another kind has no parameters in this layout.
    if (!hasParameters(this, type()) || type() == Other) return;
    VentilationDialog(workspace_, draft(), dayType_, this).editInto(draft());
}

bool ClimateControlDialog::confirm() {
    return checkTemperatures(DayType::Workday) && (!draft().HVACDAY || checkTemperatures(DayType::Weekend));
}
