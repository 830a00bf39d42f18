#include "ui/hvac/climate_control/climate_control_2017_dialog.h"

#include <QCheckBox>

#include "core/texts.h"
#include "project/hvac/set_point_rules.h"
#include "ui/hvac/climate_control/climate_control_2018_dialog.h"
#include "ui/hvac/climate_control/climate_control_dialog.h"
#include "ui/hvac/climate_control/extra_losses_dialog.h"
#include "ui/hvac/climate_control/window_airing_dialog.h"
#include "ui/hvac/ventilation/ventilation_dialog.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/prompts.h"

namespace {

using enum SystemType;
using enum DayType;
using enum DayPart;

constexpr float noCooling = 999;

/// Exhaust air and natural draught never cool, and without a system there is nothing to cool with.
bool canCool(SystemType type) { return type >= ConstantAirVolume && type <= WaterBorneCooling; }

QColor colourOf(DayType dayType) {
    return dayType == Workday ? QColor(240, 240, 255) : QColor(255, 255, 240);
}

}  // namespace

void applyEntry(const ClimateControl2017Dialog::Entry& entry, SetPoints& setPoints) {
    setPoints.Lv_MinTillatenTemp = entry.lowest;
    setPoints.Lv_MaxTillatenTemp = entry.coolon ? entry.highest : PerDayPart<float>{noCooling, noCooling};
    setPoints.Lv_BörTemp = entry.coolon ? entry.setPoint : PerDayPart<float>{noCooling, noCooling};
    setPoints.Lv_BörTemp2 = setPoints.Lv_BörTemp;
}

ClimateControl2017Dialog::ClimateControl2017Dialog(Workspace& workspace, ClimateControlDraft draft,
                                                   ExtraLosses losses, QWidget* parent)
    // Climate-control system
    : DraftDialog(Strings(3336), std::move(draft), parent),
      workspace_(workspace),
      losses_(std::move(losses)) {
    // Every system type starts with the temperatures of the day type; cooling is on where they ask for it
    // and the type can give it.
    for (DayType dayType : dayTypes) {
        const ClimateControl& control = this->draft().control(dayType);
        const SetPoints& points = control.setPoints;
        for (SystemType type : Range<None, Other>{})
            matrix_(type, dayType) = {
                points.Lv_MinTillatenTemp, points.Lv_MaxTillatenTemp, points.Lv_BörTemp,
                points.Lv_MaxTillatenTemp(Day) != noCooling && control.Bv_Systemval < ExhaustAir};
    }
    QList<Form> sides = form().columns({1, 1});
    addSystemTypes(sides[0]);
    addTemperatures(sides[1]);
    addDayTypes(sides[0]);
    addButtons(sides[1]);
    bindings().watch(this, [this] { colour(); });
}

void ClimateControl2017Dialog::addSystemTypes(Form form) {
    const Bound<int> chosen{[this] { return static_cast<int>(shown().Bv_Systemval); },
                            [this](int code) { chooseType(static_cast<SystemType>(code)); }};
    // No system, CAV and VAV systems, water-borne cooling, exhaust air, natural draught
    const std::pair<SystemType, int> options[] = {
        {None, 3353},       {ConstantAirVolume, 3354}, {VariableAirVolume, 3355}, {WaterBorneCooling, 3356},
        {ExhaustAir, 3352}, {NaturalDraught, 30231}};
    for (const auto& [type, caption] : options)
        form.add(bindings().radio({static_cast<int>(type), Strings(caption)}, chosen))
            .named("SYSTEMVAL_" + QString::number(static_cast<int>(type)));
}

void ClimateControl2017Dialog::addTemperatures(Form form) {
    const auto field = [&](PerDayPart<float> Entry::*temps, DayPart part, const QString& name) {
        NumberField* box = bindings().number(
            {[=, this] { return (entry().*temps)(part); },
             [=, this](double typed) { (entry().*temps)(part) = static_cast<float>(typed); }},
            {});
        box->setObjectName(name + QString::number(part == Day ? 0 : 1));
        return box;
    };
    form.headings({Strings(481), Strings(480)});  // Day, night
    form.cells(Strings(30232),                    // Lowest allowed indoor temperature
               {field(&Entry::lowest, Day, "MIN_TEMP_"), field(&Entry::lowest, Night, "MIN_TEMP_")}, "°C");
    const auto cooled = [this] { return entry().coolon; };
    form.cells(Strings(30233),  // Max temp
               {field(&Entry::highest, Day, "MAX_TEMP_"), field(&Entry::highest, Night, "MAX_TEMP_")}, "°C")
        .visibleIf(cooled);
    form.cells(Strings(24250),  // Setpoint for cooling
               {field(&Entry::setPoint, Day, "SET_TEMP_"), field(&Entry::setPoint, Night, "SET_TEMP_")}, "°C")
        .visibleIf(cooled);
    form.check(Strings(30234), {cooled, [this](bool on) { setCooling(on); }})  // Controlled cooling
        .named("coolon")
        .enabledIf([this] { return canCool(shown().Bv_Systemval); });
    // Heating: the box stands on the window and holds nothing.
    auto* heating = new QCheckBox(Strings(30243));
    heating->setObjectName("heaton");
    form.add(heating);
}

void ClimateControl2017Dialog::addDayTypes(Form form) {
    // Working day/holiday split
    form.check(Strings(30235), {[this] { return draft().HVACDAY; },
                                [this](bool on) {
                                    splitDayTypes(draft(), on);
                                    if (!on) {
                                        // The weekend is the working day again.
                                        for (SystemType type : Range<None, Other>{})
                                            matrix_(type, Weekend) = matrix_(type, Workday);
                                        shown_ = Workday;
                                    }
                                }})
        .named("workholi");
    const auto split = [this] { return draft().HVACDAY; };
    QPushButton* workday = new QPushButton(Strings(30236));  // WorkDay
    workday->setObjectName("Week_0");
    QPushButton* holiday = new QPushButton(Strings(30237));  // Holiday
    holiday->setObjectName("Week_1");
    for (auto [button, dayType] : {std::pair{workday, Workday}, std::pair{holiday, Weekend}}) {
        connect(button, &QPushButton::clicked, this, [this, dayType] {
            // Each day type keeps its own values; the boxes show the chosen one's.
            if (!bindings().confirmFields()) return;
            shown_ = dayType;
            refresh();
        });
        bindings().showIf(button, split);
    }
    form.line({workday, holiday});
    form.note([this] { return Strings(shown_ == Workday ? 30238 : 30239); })  // VARDAG, HELGDAG
        .named("HelgVarL")
        .visibleIf(split);
}

void ClimateControl2017Dialog::addButtons(Form form) {
    form.button(Strings(30244), [this] { handOver(); })  // Ändra &Parametrar i systemet
        .named("WorkMode");
    form.button(Strings(30240),  // Window airing
                [this] {
                    WindowAiring& airing = draft().Fönsteröppningar;
                    WindowAiringDialog(airing, result().control(Workday).setPoints.Lv_MinTillatenTemp(Day),
                                       this, &workspace_)
                        .editInto(airing);
                })
        .named("extrem_knapp")
        .help(Strings(3379));  // Sets how far the windows are opened when it gets …
    form.button(Strings(30242),
                [this] { ExtraLossesDialog(losses_, this).editInto(losses_); })  // Energiförluster
        .named("ExtraEnergy");
}

void ClimateControl2017Dialog::chooseType(SystemType type) {
    // The new type's entry takes the values in the boxes, with its own rule for cooling.
    const Entry before = entry();
    selectSystemType(shown(), type);
    entry() = before;
    setCooling(canCool(type));
}

void ClimateControl2017Dialog::setCooling(bool on) {
    Entry& now = entry();
    now.coolon = on;
    // A box without a value gets a usual one as soon as cooling is wanted.
    for (DayPart part : {Day, Night}) {
        if (!on) continue;
        if (now.highest(part) == noCooling) now.highest(part) = 26;
        if (now.setPoint(part) == noCooling) now.setPoint(part) = 23;
    }
}

ClimateControlDraft ClimateControl2017Dialog::result() const {
    ClimateControlDraft result = draft();
    for (DayType dayType : dayTypes) {
        ClimateControl& control = result.control(dayType);
        const Entry& chosen = matrix_(control.Bv_Systemval, dayType);
        applyEntry(chosen, control.setPoints);
        if (!chosen.coolon) control.cooling.Bl_AC = false;
    }
    return result;
}

bool ClimateControl2017Dialog::confirm() { return setPointsInOrder(prompts(), result()); }

void ClimateControl2017Dialog::handOver() {
    if (!bindings().confirmFields()) return;
    const SystemType type = shown().Bv_Systemval;
    if (!hasParameters(this, type) || type == Other) return;
    ClimateControlDraft handed = result();
    ClimateControl& control = handed.control(shown_);
    if (type == VariableAirVolume) control.flows.Bl_TwoFlow = true;
    // Chilled beams need the chiller, whatever the cooling of the rooms.
    if (type == WaterBorneCooling) control.cooling.Bl_AC = true;
    if (type == ExhaustAir || type == NaturalDraught) control.cooling.Bl_ForcedNightCool = false;
    // The ventilation dialog stands beside this one; its OK brings in the day type it edits, its fans'
    // schedules, the leakage and the night cooling.
    const DayType dayType = shown_;
    const bool demanded = matrix_(type, dayType).coolon;
    editBesideOpener<VentilationDialog>(
        this,
        [this, handed, dayType, demanded] {
            return new VentilationDialog(workspace_, handed, dayType, demanded, this);
        },
        [this, dayType](VentilationDialog& dialog) {
            const ClimateControlDraft& edited = dialog.draft();
            draft().control(dayType) = edited.control(dayType);
            draft().schedules = edited.schedules;
            draft().leakage = edited.leakage;
            draft().AktivNattKyla = edited.AktivNattKyla;
            // The temperatures may have been changed there; the entry of the day type's system takes them.
            const SetPoints& points = edited.control(dayType).setPoints;
            Entry& now = matrix_(edited.control(dayType).Bv_Systemval, dayType);
            now.lowest = points.Lv_MinTillatenTemp;
            if (now.coolon) now.highest = points.Lv_MaxTillatenTemp, now.setPoint = points.Lv_BörTemp;
        });
    refresh();
}

void ClimateControl2017Dialog::colour() {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window,
                     draft().HVACDAY ? colourOf(shown_) : QWidget().palette().color(QPalette::Window));
    setPalette(palette);
    setAutoFillBackground(true);
}
