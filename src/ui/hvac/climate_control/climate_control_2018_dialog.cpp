#include "ui/hvac/climate_control/climate_control_2018_dialog.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "core/index_names.h"
#include "core/number_format.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "project/hvac/set_point_rules.h"
#include "project/hvac/system_file.h"
#include "project/project.h"
#include "results/run.h"
#include "ui/hvac/climate_control/climate_control_dialog.h"
#include "ui/hvac/climate_control/window_airing_dialog.h"
#include "ui/hvac/commands.h"
#include "ui/hvac/ventilation/ventilation_dialog.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/three_way_merge.h"
#include "ui/kit/workspace.h"

namespace {

using enum SystemType;
using enum DayType;
using enum DayPart;

/// Takes away a demand at night that stands without one by day: the night then has no limit.
void dropNightDemand(SetPoints& points) {
    points.Lv_MaxTillatenTemp(Night) = points.Lv_BörTemp(Night) = points.Lv_BörTemp2(Night) = noUpperLimit;
}

/// The colour of each day type's row.
QColor rowColour(DayType dayType) { return dayType == Workday ? QColor(5, 195, 203) : QColor(245, 163, 171); }

constexpr Term coilTerm(Coil coil) {
    switch (coil) {
        case Coil::Heating: return Term::HeatBatt;
        case Coil::Cooling: return Term::CoolMachEl;
        case Coil::ChilledBeams: break;
    }
    return Term::CoolMachWaterEl;
}

QString coilCaption(Coil coil) {
    switch (coil) {
        case Coil::Heating: return Strings(30407);  // Limited power of the heating coil
        case Coil::Cooling: return Strings(30408);  // Limited power of the cooling coil
        case Coil::ChilledBeams: break;
    }
    return Strings(30409);  // Limited power of the chilled beams
}

/// This layout names the system types in its own words, the same in every language: 30421 "Inget
/// Klimathållningssystem" to 30426 "Självdrag", by the type's code.
QString optionCaption(SystemType type) {
    if (type == Other) return plainText(captionOf(type));  // offered by no layout
    return Strings(30421 + static_cast<int>(type));
}

/// A row title written downwards, one letter under the other.
QLabel* verticalTitle(const QString& spaced) {
    auto* label = new QLabel(spaced.simplified().split(' ').join('\n'));
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

}  // namespace

ClimateControl2018Dialog::ClimateControl2018Dialog(Workspace& workspace, ClimateControlDraft draft,
                                                   QWidget* parent)
    // Climate-control system
    : DraftDialog(Strings(3336), std::move(draft), parent), workspace_(workspace) {
    if (control(Workday).Bv_Systemval == None) workspace.settings().ShowNoClimateSystem = true;
    // A day type uncooled at opening offers its lowest temperature + 1 to both day parts, and a working day
    // cooled at opening to its day; the rest is offered as an earlier opening left it.
    WindowChoices& choices = workspace.windowChoices();
    for (DayType dayType : dayTypes) {
        nightDemandRemembered_(dayType) = control(dayType).cooling.Bl_AC;
        const SetPoints& points = control(dayType).setPoints;
        const bool cooled = isCoolingRequiredIn(points, Day);
        for (DayPart part : dayParts)
            if (!cooled || (dayType == Workday && part == Day))
                choices.offeredHighest(dayType)(part) = choices.offeredSetPoint(dayType)(part) =
                    points.Lv_MinTillatenTemp(part) + 1;
    }
    for (DayType dayType : dayTypes) addRow(dayType);
    addFooter();
    // OK stays away while the temperatures of a day part are out of order.
    bindings().showIf(buttonBox()->button(QDialogButtonBox::Ok),
                      [this] { return inOrder(this->draft(), Workday) && inOrder(this->draft(), Weekend); });
    // What another layout changed is a change here too.
    seen_ = this->draft();
    if (seen_ != draftOf(workspace.project())) tickChangedValues();
    bindings().afterEdit([this] { noteChange(); });
    addButton("2016", [this] {
        switchedTo_ = ClimateControlLayout::Default;
        reject();
    })->setObjectName("Command_2016");
    // The window's own layout: its button does nothing.
    addButton("2018", [] {})->setObjectName("Command_2018_2");
    // The unit list takes over the climate-control menu; what was changed here is dropped.
    addButton(Strings(22654),
              [this] {  // Specify several units
                  workspace_.settings().Pl_VentEdition = 2017;
                  reject();
              })
        ->setObjectName("Command_2018_1");
}

void ClimateControl2018Dialog::addRow(DayType dayType) {
    Form row = form().group({});
    QWidget* band = row.widget();
    band->setObjectName(dayType == Workday ? "row_1" : "row_2");
    QPalette palette = band->palette();
    palette.setColor(QPalette::Window, rowColour(dayType));
    // Greyed captions must stay readable on the coloured band.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(70, 70, 70));
    band->setPalette(palette);
    band->setAutoFillBackground(true);
    if (dayType == Weekend) row.visibleIf([this] { return draft().HVACDAY; });
    QList<Form> side = row.columns({0, 3, 3, 4});
    // Working day; weekend
    // The row titles stand only while the day types are apart.
    side[0]
        .add(verticalTitle(dayType == Workday ? Strings(30403) : Strings(30404)), 1)
        .named(dayType == Workday ? "DayType_0" : "DayType_1")
        .visibleIf([this] { return draft().HVACDAY; });
    addSystemTypes(side[1].group(Strings(30430)), dayType);   // Type of system
    addTemperatures(side[2].group(Strings(30429)), dayType);  // Indoor temperature
    addPowerLimits(side[3], dayType);
}

void ClimateControl2018Dialog::addSystemTypes(Form form, DayType dayType) {
    const QString suffix = dayType == Workday ? "_1" : "_2";
    const Bound<int> chosen{[=, this] { return control(dayType).Bv_Systemval; },
                            [=, this](int code) { chooseType(dayType, static_cast<SystemType>(code)); }};
    for (SystemType option : Range<None, NaturalDraught>{}) {
        QRadioButton* radio = bindings().radio({option, optionCaption(option)}, chosen);
        radio->setToolTip(helpOf(option));
        // Pressing a type counts as a change, the type already chosen too.
        connect(radio, &QRadioButton::pressed, this, [this] {
            tickChangedValues();
            refresh();
        });
        form.add(radio)
            .named("SYSTEMVAL" + suffix + QString::number(static_cast<int>(option)))
            .visibleIf([=, this] { return option != None || workspace_.settings().ShowNoClimateSystem; });
    }
    // Edit the system's parameters…
    const auto ordered = [=, this] { return inOrder(draft(), dayType); };
    QWidget* parameters = form.button(Strings(30427), [=, this] { editParameters(dayType); })
                              .named("Setting" + suffix)
                              .visibleIf(ordered)
                              .control();
    bindings().watch(parameters, [=, this] {
        // Edit the details of %1
        parameters->setToolTip(Strings(30405).arg(optionCaption(control(dayType).Bv_Systemval)));
    });
    QWidget* airing = form.button(Strings(30428), [this] { editAiring(); })  // Window airing
                          .named("SettingWindows" + suffix)
                          .visibleIf(ordered)
                          .control();
    // Sets how far the windows are opened when it gets warm indoors. …
    airing->setToolTip(Strings(3379));
}

void ClimateControl2018Dialog::addTemperatures(Form form, DayType dayType) {
    const QString suffix = dayType == Workday ? "_1" : "_2";
    const auto points = [=, this]() -> SetPoints& { return control(dayType).setPoints; };
    const auto cooled = [=](DayPart part) { return [=] { return isCoolingRequiredIn(points(), part); }; };
    // The boxes take any number. From 100 °C on a highest temperature means no cooling in its day part, which
    // hides its row, so that box takes what is typed once it is left, not while the user is typing in it.
    const NumberOptions temperature{.unit = "°C"};
    const NumberOptions highestTemperature{.unit = "°C", .applyOnLeave = true};
    const auto field = [&](DayPart part, PerDayPart<float> SetPoints::*temps, const QString& name,
                           bool PartDisorder::*wrong) {
        Bound<double> value{[=] { return (points().*temps)(part); },
                            [=](double typed) {
                                (points().*temps)(part) = static_cast<float>(typed);
                                // The cooling set-point is this layout's own; it holds from now on.
                                if (temps == &SetPoints::Lv_BörTemp)
                                    points().Lv_BörTemp2(part) = static_cast<float>(typed);
                            }};
        NumberField* box = bindings().number(
            value, temps == &SetPoints::Lv_MaxTillatenTemp ? highestTemperature : temperature);
        box->setObjectName(name + (part == Day ? "_Day" : "_Night") + suffix);
        if (temps != &SetPoints::Lv_MinTillatenTemp) bindings().showIf(box, cooled(part));
        bindings().watch(
            box, [=] { box->setStyleSheet(disorderIn(points(), part).*wrong ? "background: red" : ""); });
        return box;
    };
    // A row of the day's box and the night's, in °C.
    const auto temperatures = [&](int caption, PerDayPart<float> SetPoints::*temps, const QString& name,
                                  bool PartDisorder::*wrong) {
        return form.cells(Strings(caption),
                          {field(Day, temps, name, wrong), field(Night, temps, name, wrong)}, "[°C]");
    };
    const auto demand = [&](DayPart part, const QString& name) {
        QCheckBox* box = bindings().check(part == Day ? Strings(30400) : Strings(30401),  // Cooling demand …
                                          {cooled(part), [=, this](bool on) {
                                               if (part == Night) nightDemandRemembered_(dayType) = on;
                                               setDemand(dayType, part, on);
                                           }});
        box->setObjectName(name + suffix);
        if (part == Night) bindings().showIf(box, cooled(Day));
        return box;
    };

    // A box for the heating and one for the control by set-point would stand here hidden, shown by nothing:
    // they are left out.
    form.headings({Strings(32484), Strings(32485)});  // Dag; Natt, the same in every language
    // Lowest allowed
    Row lowestRow = temperatures(3339, &SetPoints::Lv_MinTillatenTemp, "Temp_Lowest", &PartDisorder::lowest);
    lowestRow.caption()->setToolTip(Strings(3145));  // The heating keeps at least this temperature. …
    QCheckBox* dayDemand = demand(Day, "CoolDemand_Day");
    // Air that no coil can cool has no demand.
    bindings().enableIf(dayDemand, [=, this] { return canBeCooled(control(dayType).Bv_Systemval); });
    QCheckBox* nightDemand = demand(Night, "CoolDemand_Night");
    // A night demand given by a variable flow chosen in the other row shows its night's boxes alone, without
    // the row's caption and unit.
    const auto anyCooled = [=] {
        return isCoolingRequiredIn(points(), Day) || isCoolingRequiredIn(points(), Night);
    };
    const auto captioned = [&](Row row) {
        row.visibleIf(anyCooled);
        bindings().showIf(row.caption(), cooled(Day));
        bindings().showIf(row.unit(), cooled(Day));
        return row;
    };
    // Cooling set-point
    Row setPointRow =
        captioned(temperatures(3526, &SetPoints::Lv_BörTemp, "Temp_CoolSet", &PartDisorder::setPoint));
    setPointRow.caption()->setToolTip(Strings(3380));  // Cooling starts at this …
    // The demand boxes stand between the set-point and the highest temperature.
    form.cells({}, {dayDemand, nightDemand});
    // Highest allowed
    Row highestRow =
        captioned(temperatures(3525, &SetPoints::Lv_MaxTillatenTemp, "Temp_Highest", &PartDisorder::highest));
    // The cooling is sized so that this temperature is not exceeded.
    highestRow.caption()->setToolTip(Strings(3146));
    form.note(Strings(30402))  // (BEN requirement) Lowest indoor temperature 21 °C
        .named("BenNote" + suffix)
        .visibleIf([this] { return workspace_.project().rules.BenVersion > 0; });
}

void ClimateControl2018Dialog::addPowerLimits(Form form, DayType dayType) {
    const QString suffix = dayType == Workday ? "_1" : "_2";
    const auto limits = [=, this]() -> PowerLimits& { return control(dayType).powerLimits; };
    // Limit the design power of the coils
    form.check(Strings(30406), {[=] { return limits().inUse; }, [=](bool on) { limits().inUse = on; }})
        .named("PowerLimit" + suffix);
    Form group = form.group(Strings(30420))  // Limits of the design powers
                     .visibleIf([=] { return limits().inUse; });
    for (Coil coil : Coils{}) {
        const QString item = QString::number(static_cast<int>(coil) - 1);
        group
            .check(coilCaption(coil), {[=] { return limits().Bv_PowerLimitOn(coil); },
                                       [=, this](bool on) { setLimit(dayType, coil, on); }})
            .named("PowerLimit_On" + suffix + item);
        // While a cap is off its box shows what the latest calculation found, so that the user sees what
        // would be limited. So does a weekend cap that holds no value.
        const Bound<double> value{[=, this]() -> double {
                                      return showsOwnValue(dayType, coil) ? limits().Bv_PowerLimitValue(coil)
                                                                          : designPower(coil);
                                  },
                                  [=, this](double typed) {
                                      // What is typed over the design power of a working day's cap that is
                                      // off is dropped; a weekend's box keeps it, one that is off until one
                                      // of the weekend's caps is switched.
                                      if (limits().Bv_PowerLimitOn(coil) || dayType == Weekend)
                                          limits().Bv_PowerLimitValue(coil) = typed;
                                      if (dayType == Weekend) typedOnWeekend_.insert(coil);
                                  }};
        QWidget* box = group
                           .number(Strings(30410), value,  // The design value is
                                   {.unit = "kW",
                                    // A cap of its own shows as the number it is; a design power with two
                                    // decimals.
                                    .format =
                                        [=, this](double shown) {
                                            return showsOwnValue(dayType, coil)
                                                       ? numberText(static_cast<float>(shown))
                                                       : formatFixed(shown, 2);
                                        }})
                           .named("PowerLimit_Value" + suffix + item)
                           .control();
        // A cap in force is white; one that is off takes the colour of its row.
        bindings().watch(box, [=] {
            QPalette palette = box->palette();
            palette.setColor(QPalette::Base,
                             limits().Bv_PowerLimitOn(coil) ? QColor(Qt::white) : rowColour(dayType));
            box->setPalette(palette);
        });
        // Going into a working day's cap counts as a change.
        if (dayType == Workday) box->installEventFilter(this);
    }
    // The project file has no place for the caps: they hold while the project is open.
    form.note(Strings(30416)).named("PowerLimitNote" + suffix);
}

void ClimateControl2018Dialog::addFooter() {
    Form footer = form().group({});
    QList<Form> side = footer.columns({1, 1});
    side[0]
        .check(Strings(7580), {[this] { return draft().HVACDAY; },  // Separate working day and weekend
                               [this](bool on) { splitDayTypes(draft(), on); }})
        .named("SplitWorkdayAndHoloday");
    side[0]
        .button(Strings(30411), [this] { copyDayType(Workday); })  // Copy working day to weekend
        .named("CopyWorkdayToHoloday");
    side[0]
        .button(Strings(30412), [this] { copyDayType(Weekend); })  // Copy weekend to working day
        .named("CopyHolodayToWorkday");
    side[0]
        .check(Strings(20700), changedValues_)  // Change the values to these new ones
        .named("ChangedValues")
        .visibleIf([this] { return offerChangedValues_; });
    // This layout offers no system files: they are saved, listed and fetched in the first layout.
}

void ClimateControl2018Dialog::editAiring() {
    // Both rows open the same airing, which serves both day types; its own limit is weighed against the
    // working day's lowest temperature in the project. This window waits while it is open, the main window
    // does not.
    const float lowest = workspace_.project().control(Workday).setPoints.Lv_MinTillatenTemp(Day);
    editBesideOpener<WindowAiringDialog>(
        this,
        [&] {
            auto* airing = new WindowAiringDialog(draft().Fönsteröppningar, lowest, this, &workspace_);
            airing->setWindowModality(Qt::WindowModal);
            return airing;
        },
        [this](const WindowAiringDialog& airing) {
            draft().Fönsteröppningar = airing.draft();
            noteChange();
        });
}

ClimateControlDraft ClimateControl2018Dialog::kept() const {
    ClimateControlDraft kept = draft();
    for (ClimateControl& each : kept.control)
        if (!isCoolingRequiredIn(each.setPoints, Day)) dropNightDemand(each.setPoints);
    return kept;
}

void ClimateControl2018Dialog::noteChange() {
    if (draft() == seen_) return;
    seen_ = draft();
    tickChangedValues();
}

void ClimateControl2018Dialog::tickChangedValues() { changedValues_ = offerChangedValues_ = true; }

void ClimateControl2018Dialog::chooseType(DayType dayType, SystemType type) {
    // Here the losses and the air handler stay as they were: the parameters show them for the new type.
    ClimateControl& chosen = control(dayType);
    chosen.Bv_Systemval = type;
    dropUnofferedChoices(chosen);
    if (type == VariableAirVolume)
        // A variable flow cools at night too, on either day type. A night demand means nothing on a day type
        // without a demand by day, which keeps none.
        for (DayType each : dayTypes) {
            ClimateControl& other = control(each);
            nightDemandRemembered_(each) = true;
            if (!isCoolingRequiredIn(other.setPoints, Night)) setDemand(each, Night, true);
            other.cooling.Bl_AC = other.cooling.Bl_ACnight = true;
        }
    // A variable flow and chilled beams start out cooled by day, which the user may still untick.
    const bool cooled = isCoolingRequiredIn(chosen.setPoints, Day);
    if ((type == VariableAirVolume || type == WaterBorneCooling) && !cooled) setDemand(dayType, Day, true);
    if (!canBeCooled(type) && cooled) setDemand(dayType, Day, false);
    // Without a demand by day the row's night has none either.
    if (!isCoolingRequiredIn(chosen.setPoints, Day)) dropNightDemand(chosen.setPoints);
}

void ClimateControl2018Dialog::setDemand(DayType dayType, DayPart part, bool on) {
    ClimateControl& now = control(dayType);
    const WindowChoices& choices = workspace_.windowChoices();
    const auto require = [&](DayPart each, bool demanded) {
        requireCoolingIn(now, each, demanded, choices.offeredHighest(dayType)(each),
                         choices.offeredSetPoint(dayType)(each));
    };
    require(part, on);
    if (part == Day && on) require(Night, nightDemandRemembered_(dayType));
}

void ClimateControl2018Dialog::editParameters(DayType dayType) {
    if (!bindings().confirmFields() || !hasParameters(this, control(dayType).Bv_Systemval)) return;
    // Beside this window, which stays in use. Its OK brings in what was changed in it, keeping what was
    // changed here meanwhile, and counts as a change whether or not it changed anything: the box that makes
    // these values count is shown ticked, with a beep.
    auto opened = std::make_shared<ClimateControlDraft>();
    editBesideOpener<VentilationDialog>(
        this,
        [&] {
            // The parameters take the row's demand by day as the demand on the highest temperature.
            const bool demanded = isCoolingRequiredIn(control(dayType).setPoints, Day);
            auto* parameters = new VentilationDialog(workspace_, draft(), dayType, demanded, this);
            *opened = parameters->draft();
            return parameters;
        },
        [this, opened, dayType](const VentilationDialog& parameters) {
            mergeChanges(draft(), *opened, parameters.draft(), true);
            // The chiller that chilled beams are opened with comes in too, whatever the row's demand.
            if (ClimateControl& edited = control(dayType); edited.Bv_Systemval == WaterBorneCooling)
                edited.cooling.Bl_AC = true;
            tickChangedValues();
            QApplication::beep();
        });
}

void ClimateControl2018Dialog::copyDayType(DayType from) {
    // With the day types together the weekend is out of view and follows the working day: nothing to copy.
    if (!draft().HVACDAY) return;
    const DayType to = from == Workday ? Weekend : Workday;
    control(to) = control(from);
    const ScheduleKey source = fanScheduleKey(from);
    draft().schedules.RemoveShema(fanScheduleKey(to));
    if (const Shema* schedule = draft().schedules.LShema(source))
        draft().schedules.Tilldela_PShema(fanScheduleKey(to), *schedule);
}

float ClimateControl2018Dialog::designPower(Coil coil) const {
    const Run* run = workspace_.run();
    if (!run) return 0;
    // Both day types show the run's power, which holds the larger of the two.
    const auto& power = run->RunResult[coilTerm(coil)].Eff;
    return std::max(power(Day), power(Night)) * draft().size.area / 1000;
}

bool ClimateControl2018Dialog::hasOwnCap(DayType dayType, Coil coil) const {
    const PowerLimits& limits = draft().control(dayType).powerLimits;
    return limits.Bv_PowerLimitOn(coil) && (dayType == Workday || limits.Bv_PowerLimitValue(coil) > -1);
}

bool ClimateControl2018Dialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && !offerChangedValues_) {
        tickChangedValues();
        refresh();
    }
    return DraftDialog::eventFilter(watched, event);
}

bool ClimateControl2018Dialog::showsOwnValue(DayType dayType, Coil coil) const {
    return hasOwnCap(dayType, coil) || (dayType == Weekend && typedOnWeekend_.contains(coil));
}

void ClimateControl2018Dialog::setLimit(DayType dayType, Coil coil, bool on) {
    PowerLimits& limits = control(dayType).powerLimits;
    const bool switchedOn = on && !limits.Bv_PowerLimitOn(coil);
    limits.Bv_PowerLimitOn(coil) = on;
    if (dayType == Workday) {
        // A cap starts from the power that it limits.
        if (switchedOn) limits.Bv_PowerLimitValue(coil) = designPower(coil);
        return;
    }
    // Switching a weekend cap fills its boxes anew: a cap switched on starts from the value that the
    // project holds, or from the design power where it holds none (−1). A value typed over a cap that is in
    // force stays, as it would on the working day.
    for (Coil each : Coils{})
        if ((each == coil || !limits.Bv_PowerLimitOn(each)) && typedOnWeekend_.erase(each) > 0)
            limits.Bv_PowerLimitValue(each) = designPower(each);
    if (!switchedOn) return;
    const float stored = workspace_.project().control(Weekend).powerLimits.Bv_PowerLimitValue(coil);
    limits.Bv_PowerLimitValue(coil) = stored > -1 ? stored : -1;
}

bool inOrder(const ClimateControlDraft& draft, DayType dayType) {
    if (dayType == Weekend && !draft.HVACDAY) return true;
    for (DayPart part : dayParts)
        if (disorderIn(draft.control(dayType).setPoints, part).any()) return false;
    return true;
}

bool setPointsInOrder(Prompts prompts, const ClimateControlDraft& draft) {
    for (DayType dayType : dayTypes) {
        if (dayType == Weekend && !draft.HVACDAY) break;
        for (DayPart part : dayParts)
            if (disorderIn(draft.control(dayType).setPoints, part).any()) {
                // The temperatures of %1, %2, are out of order: …
                prompts.inform(Strings(30419).arg(nameOf(dayType), nameOf(part)));
                return false;
            }
    }
    return true;
}

bool ClimateControl2018Dialog::confirm() {
    // A cap takes over what its box shows: the design power unless a value of its own was typed.
    for (DayType dayType : dayTypes)
        for (Coil coil : Coils{})
            if (!showsOwnValue(dayType, coil))
                control(dayType).powerLimits.Bv_PowerLimitValue(coil) = designPower(coil);
    if (!changedValues_) {
        // Nothing to take over: OK closes as Cancel does.
        QApplication::beep();
        reject();
        return false;
    }
    return setPointsInOrder(prompts(), draft());
}
