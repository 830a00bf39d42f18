#include "project/hvac/system_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/binary_filing.h"
#include "core/filing_steps.h"
#include "core/stored_string.h"
#include "core/texts.h"
#include "platform/code_page.h"
#include "platform/error.h"
#include "project/envelope/leakage/leakage.h"
#include "project/hvac/climate_control_draft.h"
#include "project/hvac/set_point_rules.h"
#include "project/hvac/system_file_parts.h"
#include "project/hvac/ventilation_rules.h"
#include "project/project.h"

using namespace systemFile;

namespace {

using enum DayType;
using enum DayPart;

// The dialogs' own layout: no check words, a version marker between its groups, and each value for the
// working day and then for the second day type of the file (the weekend when the day types are split, else
// the working day again).

constexpr float dialogVersion = 1.4F;

template <class Filer>
struct DialogFields {
    Checked<Filer> file;
    Filed<Filer, Project> project;
    float version = dialogVersion;  ///< of the last marker read

    /// The day type of the k-th value of a pair (k = 0, 1).
    auto& control(int k) {
        if constexpr (Filer::reading)
            return project.control(k == 0 ? Workday : Weekend);
        else
            return project.control(k == 0 || !project.HVACDAY ? Workday : Weekend);
    }
    template <class Field>
    void pair(Field field) {
        for (int k : {0, 1}) field(control(k));
    }
    void marker() {
        float value = dialogVersion;
        file.file(value);
        if constexpr (Filer::reading) version = value;
    }
    template <class Flag>
    void flag(Flag& value) {
        file.template as<std::int16_t>(value);
    }
    template <class Value>
    void single(Value& value) {
        file.template as<float>(value);
    }
    void unit(auto& value) { file.template choice<std::int16_t>(value, airFlowUnits.last); }
    void userFlow(auto& choice) {
        auto stored = static_cast<std::int16_t>(choice);
        file.file.bounded(stored, -1, 1, "choice");
        if constexpr (Filer::reading) choice = static_cast<DesignFlowChoice>(stored);
    }
    void type(auto& type) { file.template choice<std::int16_t>(type, SystemType::Other); }
};

template <class Filer>
void dialogSchedules(Filer& file, Filed<Filer, ShemaGrupp> schedules) {
    std::array<std::int16_t, 2> present{};
    if constexpr (!Filer::reading)
        for (DayType dayType : dayTypes)
            present[static_cast<int>(dayType) - 1] = schedules.LShema(fanScheduleKey(dayType)) ? 1 : 0;
    file(present[0], present[1]);
    for (DayType dayType : dayTypes) {
        if constexpr (Filer::reading) {
            if (present[static_cast<int>(dayType) - 1] != 1) {
                schedules.RemoveShema(fanScheduleKey(dayType));
                continue;
            }
            Shema schedule;
            read(file, schedule);
            schedules.Tilldela_PShema(fanScheduleKey(dayType), schedule);
        } else if (present[static_cast<int>(dayType) - 1] == 1) {
            write(file, *schedules.LShema(fanScheduleKey(dayType)));
        }
    }
}

template <class Filer>
void dialogHead(DialogFields<Filer>& d) {
    auto& file = d.file;
    using C = decltype(d.control(0));
    d.pair([&](C c) { d.flag(c.supplyAir.intake.inUse); });
    d.pair([&](C c) { d.flag(c.flows.byOutdoorTemp.inUse); });
    d.pair([&](C c) { d.flag(c.flows.byIndoorTemp.inUse); });
    d.pair([&](C c) {
        std::int16_t control = c.supplyAir.temperatureControl;
        file(control);
        if constexpr (Filer::reading) c.supplyAir.temperatureControl = control > 0;
    });
    d.marker();
    const auto curve = [&](auto field) { d.pair([&](C c) { file.real(field(c)); }); };
    curve([](C c) { return &c.supplyAir.intake.outdoorLow; });
    curve([](C c) { return &c.supplyAir.intake.outdoorHigh; });
    curve([](C c) { return &c.supplyAir.intake.intakeAtLow; });
    curve([](C c) { return &c.supplyAir.intake.intakeAtHigh; });
    for (auto flow : {&AirFlowSettings::byOutdoorTemp, &AirFlowSettings::byIndoorTemp}) {
        curve([&](C c) { return &(c.flows.*flow).tempAtMinFlow; });
        curve([&](C c) { return &(c.flows.*flow).tempAtFullFlow; });
        curve([](C) { return static_cast<float*>(nullptr); });
        curve([](C) { return static_cast<float*>(nullptr); });
    }
    // The correction of the site where the system was saved. Taken over, it would shift every outdoor
    // temperature of the project that loads the system, unseen in any climate-control window: it stays with
    // the site, set only in the site's own dialog.
    d.pair([&](C) { file.template unread<float>(d.project.site.temperatureCorrection); });
    d.marker();
    d.pair([&](C c) { d.type(c.Bv_Systemval); });
    d.pair([&](C c) {
        file(c.supplyAir.Bv_DiffrentInAirTemp.DemandTemp);
        file(c.supplyAir.Bv_DiffrentInAirTempValue);
    });
    d.marker();
    for (int row : Range<1, 6>{})
        for (int column : Range<0, 6>{}) d.pair([&](C c) { detail(file, c.fans.Bv_Details, row, column); });
    for (FlowInput input : FlowInputs{}) {
        d.pair([&](C c) { file(c.flows.Bv_FlowExcData(input)); });
        d.pair([&](C c) { d.unit(c.flows.Bv_FlowExcSort(input)); });
    }
    d.marker();
    d.pair([&](C c) { file(c.fans.Bv_Fantal); });
    Leakage leakage = d.project.building.leakage;
    file(leakage.Bv_Leaking, leakage.Bv_Leaking2);
    // Only with natural draught does the air change belong to the system, and not to the envelope.
    if constexpr (Filer::reading)
        if (d.project.control(Workday).Bv_Systemval == SystemType::NaturalDraught) {
            leakage.Bv_Leakfakt = leakageFactor(leakage);
            d.project.building.leakage = leakage;
        }
    d.pair([&](C c) { file(c.fans.Bl_DetaljFan.IsSet); });
    d.pair([&](C c) { file(c.fans.Bl_DetaljFan.nr); });
    d.pair([&](C) { file.unread(QString()); });  // Its name is the library's.
    d.pair([&](C c) { d.flag(c.cooling.Bl_AC); });
    d.pair([&](C c) { d.flag(c.cooling.Bl_ACnight); });
    for (int row : Range<1, 5>{})
        d.pair([&](C c) {
            for (DayPart part : dayParts) file(c.Lv_extrem(part, row));
        });
    d.pair([&](C c) { d.flag(c.flows.Bv_HygienExist); });
    const auto temperature = [&](PerDayPart<float> SetPoints::*temps, DayPart part) {
        d.pair([&](C c) { file((c.setPoints.*temps)(part)); });
    };
    temperature(&SetPoints::Lv_MinTillatenTemp, Day);
    temperature(&SetPoints::Lv_MaxTillatenTemp, Day);
    temperature(&SetPoints::Lv_BörTemp, Day);
    temperature(&SetPoints::Lv_MinTillatenTemp, Night);
    temperature(&SetPoints::Lv_BörTemp, Night);
    temperature(&SetPoints::Lv_MaxTillatenTemp, Night);
    if constexpr (Filer::reading)
        if (d.version < 1.4F)  // Older files had one set of temperatures for day and night.
            for (ClimateControl& c : d.project.control)
                for (auto temps :
                     {&SetPoints::Lv_MinTillatenTemp, &SetPoints::Lv_MaxTillatenTemp, &SetPoints::Lv_BörTemp})
                    (c.setPoints.*temps)(Night) = (c.setPoints.*temps)(Day);
    d.pair([&](C c) { file(c.cooling.Bv_KomCool); });
    d.pair([&](C c) { file(c.flows.Bv_SupplyAirFlow_Dim); });
    d.pair([&](C c) { file(c.supplyAir.Bv_SupplyAirTemp_low); });
}

/// The cooling check box of the dialogs, which the set-points carry here.
template <class Filer, class Control>
void coolingOn(Checked<Filer> file, const Control& c) {
    file.template unread<std::int16_t>(isCoolingRequiredIn(c.setPoints, Day) ? 1 : 0);
}

/// The three texts that the file holds in single bytes, without their lengths. They come again as stored
/// strings after them, so their lengths are found as the split at which the two agree.
void rawTexts(BinaryReader& file) {
    const qsizetype start = file.position();
    for (qsizetype length = 0; length <= file.remaining(); ++length) {
        try {
            file.seek(start + length);
            QByteArray texts;
            for (int i : Range<0, 12>{}) {
                const QString text = ReadCodedString(file);
                if (i >= 1 && i <= 3) texts += toAnsi(text);
                file.next<std::int16_t>();
            }
            file.seek(start);
            if (texts.size() == length && file.raw(length) == texts) return;
        } catch (const FileError&) {
        }
    }
    file.seek(start);
    file.fail("texts of the air flows out of step");
}

template <class Filer, class Control>
void dialogBlock(DialogFields<Filer>& d, Control& c) {
    auto& file = d.file;
    auto& flows = c.flows;
    auto& recovery = c.recovery;
    auto& cooling = c.cooling;
    auto& fans = c.fans;
    auto& values = recovery.Bv_VerkningsgradVariabel;
    file(c.supplyAir.Bv_SupplyAirTemp_low);
    d.flag(cooling.Bv_MaximeraCoolingPower);
    file(cooling.Bv_MaxCoolingPower);
    coolingOn(file, c);
    d.flag(recovery.Bv_CoolRegen);
    file(c.supplyAir.Bv_SupplyAirTemp_low);
    d.userFlow(flows.Bl_UserFlowSel);
    for (int row : Range<1, 5>{})
        for (DayPart part : dayParts) file(c.Lv_extrem(part, row));
    coolingOn(file, c);
    d.flag(cooling.Bv_MaximeraCoolingPower);
    file(cooling.Bv_MaxCoolingPower);
    file(cooling.Bv_FreeCoolTemp);
    file(flows.Pv_BrytPunkt);
    d.flag(cooling.Bl_AC);
    d.flag(cooling.Bl_ACnight);
    file(cooling.Bv_CoolFactor);
    d.flag(cooling.Bl_FreeCool);
    d.unit(flows.Bv_FlowExcSort(FlowInput::HygieneNight));
    d.userFlow(flows.Bl_UserFlowSel);
    d.type(c.Bv_Systemval);
    file(recovery.Bv_Verkningsgrad);
    d.single(recovery.Bv_VerkningsgradLimit);
    d.single(recovery.Bv_VerkningsgradVariUse.advanced);
    d.single(recovery.Bv_VerkningsgradVari);
    file(values.efficiency1, values.efficiency2, values.outdoorTemp1, values.outdoorTemp2);
    file(values.reduceBelowExhaustTemp, values.reduction, values.lowestExhaustTemp, values.nominalEfficiency);
    file(c.supplyAir.Bv_SupplyAirTemp_low, c.supplyAir.Bv_SupplyAirTemp_high);
    file(flows.Bv_MinFlow, flows.olderMinFlow);
    d.flag(flows.Bl_TwoFlow);
    file(flows.olderFlowBreak, flows.Bv_DFlowBreak);
    d.unit(flows.Bv_FlowExcSort(FlowInput::SupportDay));
    d.flag(flows.Bv_NightOnlyLowFlow);
    file(flows.Bv_SupplyAirFlow_Max, flows.Bv_SupplyAirFlow_Dim, c.Bv_Max_int_Belastning);
    file(c.supplyAir.Bv_UteTempMax_inblås, c.supplyAir.Bv_UteTempMin_inblås);
    file(flows.Bv_HygienFlow(Day), flows.Bv_HygienFlow(Night));
    d.unit(flows.Bv_FlowExcSort(FlowInput::Min));
    d.unit(flows.Bv_FlowExcSort(FlowInput::Max));
    d.flag(recovery.Bv_CoolRegen);
    d.type(c.Bv_Systemval);
    file(fans.Bv_Fantal);
    for (int i = 0; i < 13; ++i) file.template unread<float>();  // fan powers of the detailed fans
    d.flag(fans.Bv_FreqContr);
    d.flag(fans.Bv_NightFan);
    d.single(cooling.Bl_ForcedNightCool);
    file(cooling.Bv_ForcedNightCool_OFF);
    d.flag(flows.Bv_HygienExist);
    for (DayType dayType : dayTypes) d.flag(d.project.control(dayType).fans.Bv_UseAdvancedSystem);
    file(fans.Bv_Sfp_HygDay, fans.Bv_SFP_HygNight, fans.Bv_SFP_ZeroFlow);
    // The exponent's choice as it stands, also one beyond the four options, which the project file keeps too:
    // the fan-law window shows the nearest option. It is read as the nearest whole number.
    auto exponentType = static_cast<float>(fans.Bv_SFP_ExponentType);
    file.file.bounded(exponentType, std::numeric_limits<std::int16_t>::min(),
                      std::numeric_limits<std::int16_t>::max(), "choice");
    file.check();
    if constexpr (Filer::reading)
        fans.Bv_SFP_ExponentType =
            static_cast<FanExponentKind>(static_cast<std::int16_t>(std::nearbyint(exponentType)));
    // The exponent is filed as a whole number, rounded half to even.
    auto exponent = static_cast<std::int16_t>(std::nearbyint(fans.Bv_SFP_Exponent));
    file(exponent);
    if constexpr (Filer::reading) fans.Bv_SFP_Exponent = exponent;
    file.template unread<float>();  // the fans' auxiliary power
    file(fans.Bv_Sfp_HygDay, fans.Bv_SFP_HygNight);
    file(recovery.Bv_InAirProtected, fans.Bv_HeatingPart_In, fans.Bv_HeatingPart_Exhaust);
    d.userFlow(flows.Bl_UserFlowSel);
    d.type(c.Bv_Systemval);
    d.userFlow(flows.Bl_UserFlowSel);
    file(flows.Bv_SupplyAirFlow_Dim, flows.Bv_HygienFlow(Day), flows.Bv_HygienFlow(Night));
    if constexpr (Filer::reading)
        rawTexts(file.file);
    else
        for (FlowInput input : {FlowInput::Max, FlowInput::Min, FlowInput::HygieneDay})
            file.file.raw(toAnsi(flows.Bv_FlowExcData(input)));
    for (FlowInput input : FlowInputs{}) {
        file(flows.Bv_FlowExcData(input));
        d.unit(flows.Bv_FlowExcSort(input));
    }
    d.single(cooling.Bl_ForcedNightCool);
    file(cooling.Bv_ForcedNightCool_OFF);
    d.marker();
}

template <class Filer>
void dialogTail(DialogFields<Filer>& d) {
    auto& file = d.file;
    using C = decltype(d.control(0));
    auto& curve = d.control(1).fans.Bv_SFP_SV;
    if (!Filer::reading || d.version > 1.1F)
        file(curve.spare, curve.breakFlow, curve.breakSfp);
    else if constexpr (Filer::reading)
        curve = {};
    if (!Filer::reading || d.version > 1.2F) {
        d.pair([&](C c) { d.single(c.recovery.Bv_VerkningsgradVariUse.variesWithOutdoor); });
        d.pair([&](C c) { d.single(c.recovery.Bv_VerkningsgradVariUse.reducedAtLowExhaust); });
        d.pair([&](C c) { fileSwitchAtOne(file, c.recovery.Bv_VerkningsgradVariUse.noHeatAfter); });
        d.pair([&](C c) { d.flag(c.recovery.Bv_VerkningsgradFull); });
    } else if constexpr (Filer::reading) {
        for (ClimateControl& c : d.project.control) {
            auto& use = c.recovery.Bv_VerkningsgradVariUse;
            use.variesWithOutdoor = false;
            use.reducedAtLowExhaust = false;
            use.noHeatAfter = false;
            c.recovery.Bv_VerkningsgradFull = false;
        }
    }
    // Older files end here; the uncooled supply air of each day type follows in ours.
    if constexpr (Filer::reading)
        if (file.file.remaining() < 4) return;
    d.pair([&](C c) { d.flag(c.supplyAir.Bv_DiffrentInAirTemp.NoSupplyCooling); });
}

template <class Filer>
void dialogFields(Filer& filer, Filed<Filer, Project> project) {
    DialogFields<Filer> d{{filer, false}, project};
    std::array<std::int16_t, 4> head{};
    head.fill(project.HVACDAY ? 1 : 0);
    if constexpr (Filer::reading) {
        // A file of another layout is told apart at its head already: the split twice, then two flags.
        if (filer.remaining() < 12) throw FileError(Strings(30580));  // Not a system file of the dialog
        const qsizetype start = filer.position();
        for (auto& value : head) filer(value);
        if (head[0] != head[1] ||
            std::ranges::any_of(head, [](auto value) { return value != 0 && value != 1; }))
            throw FileError(Strings(30580));
        filer.seek(start + 4);
        project.HVACDAY = head[1] != 0;
    } else {
        filer(head[0], head[1]);
    }
    dialogSchedules(filer, project.schedules);
    if constexpr (Filer::reading) {
        const float marker = filer.template next<float>();
        if (!(marker > 0.95F && marker < 1.45F)) throw FileError(Strings(30580));  // Not a system file …
        filer.seek(filer.position() - 4);
    }
    d.marker();
    dialogHead(d);
    dialogBlock(d, d.control(0));
    dialogBlock(d, d.control(1));
    dialogTail(d);
}

}  // namespace

QByteArray dialogSystemFileOf(const Project& project, const QString& name) {
    BinaryWriter file;
    file(name);
    dialogFields(file, project);
    return file.bytes();
}

Project withDialogSystemFile(Project project, const QByteArray& file) {
    BinaryReader reader(file);
    try {
        QString name;
        reader(name);
    } catch (const FileError&) {
        throw FileError(Strings(30580));  // Not a system file of the dialog
    }
    dialogFields(reader, project);
    settled(project);
    return project;
}
