#include "project/hvac/system_file.h"

#include <algorithm>

#include "core/binary_filing.h"
#include "core/filing_steps.h"
#include "core/stored_string.h"
#include "core/texts.h"
#include "platform/code_page.h"
#include "platform/error.h"
#include "project/envelope/leakage.h"
#include "project/hvac/climate_control_draft.h"
#include "project/hvac/set_point_rules.h"
#include "project/project.h"

namespace {

using enum DayType;
using enum DayPart;

/// Files values with a check word after each.
template <class Filer>
struct Checked {
    static constexpr bool reading = Filer::reading;
    Filer& file;
    bool words = true;  ///< the dialogs' layout has no check words

    void check() {
        constexpr std::int16_t word = 999;
        if (!words) return;
        if constexpr (!Filer::reading)
            file(word);
        else if (file.template next<std::int16_t>() != word)
            throw FileError(Strings(10511));  // Unsynk in file!
    }

    template <class... Values>
    void operator()(Values&... values) {
        ((file(values), check()), ...);
    }
    template <class Stored, class... Values>
    void as(Values&... values) {
        ((file.template as<Stored>(values), check()), ...);
    }
    /// A value that is written, and passed over when read.
    template <class Stored>
    void unread(Stored value = {}) {
        (*this)(value);
    }
    template <class Stored, class Code>
    void choice(Code& code, std::remove_const_t<Code> last) {
        auto stored = static_cast<Stored>(code);
        file.bounded(stored, 0, static_cast<int>(last), "choice");
        check();
        if constexpr (Filer::reading) code = static_cast<Code>(stored);
    }
    /// A real number of a table; null is a place that holds nothing.
    template <class T>
    void real(T* value) {
        if (value)
            as<float>(*value);
        else
            unread<float>();
    }
};

template <class Filer, class Control>
void recoveryTables(Checked<Filer> file, Control& controls) {
    const auto both = [&](auto field) {
        for (auto& control : controls) file.real(field(control.recovery));
    };
    using Switch = bool HeatRecoverySwitches::*;
    using Value = float HeatRecoveryValues::*;
    using S = HeatRecoverySwitches;
    using V = HeatRecoveryValues;
    const std::tuple<Switch, Value, Value> firstRows[] = {
        {&S::advanced, &V::outdoorTemp1, &V::outdoorTemp2},
        {&S::variesWithOutdoor, &V::efficiency1, &V::efficiency2},
        {&S::reducedAtLowExhaust, &V::reduceBelowExhaustTemp, &V::reduction},
        {&S::noHeatAfter, &V::lowestExhaustTemp, &V::nominalEfficiency}};
    for (const auto& row : firstRows) {
        if (std::get<0>(row) == &S::noHeatAfter)
            for (auto& control : controls)
                fileSwitchAtOne(file, control.recovery.Bv_VerkningsgradVariUse.noHeatAfter);
        else
            both([&](auto& recovery) { return &(recovery.Bv_VerkningsgradVariUse.*std::get<0>(row)); });
        both([&](auto& recovery) { return &(recovery.Bv_VerkningsgradVariabel.*std::get<1>(row)); });
        both([&](auto& recovery) { return &(recovery.Bv_VerkningsgradVariabel.*std::get<2>(row)); });
    }
    for (DuctLoss loss : DuctLosses{}) {
        both([&](auto& recovery) { return &recovery.Bv_VerkningsgradVariUse.duct(loss); });
        both([&](auto& recovery) { return &recovery.Bv_VerkningsgradVariabel.ductUA(loss); });
        for (auto& control : controls) {
            auto& values = control.recovery.Bv_VerkningsgradVariabel;
            if (loss == DuctLoss::SupplyToOutdoor)
                file.real(&values.ductTransmission);
            else if (loss == DuctLoss::SupplyToFixedTemp)
                file(values.supplyDuctFixedTemp);
            else
                file.real(loss == DuctLoss::ExhaustToFixedTemp ? &values.exhaustDuctFixedTemp : nullptr);
        }
    }
}

template <class Filer, class Fans>
void fanCurve(Checked<Filer> file, Fans& fans) {
    file.template choice<std::int16_t>(fans.Bv_SFP_SI, FanCurveKind::Constant);
    file(fans.Bv_SFP_SV.spare);
    file.template unread<std::int16_t>(fans.Bv_FreqContr);
    file(fans.Bv_SFP_SV.breakFlow);
    file.template unread<std::int16_t>();
    file(fans.Bv_SFP_SV.breakSfp);
}

template <class Filer, class Control>
void temperatureFunctions(Checked<Filer> file, Control& control, float siteCorrection) {
    auto& intake = control.supplyAir.intake;
    auto& flows = control.flows;
    file.template as<std::int16_t>(intake.inUse, flows.byOutdoorTemp.inUse, flows.byIndoorTemp.inUse);
    std::int16_t temperatureControl = control.supplyAir.temperatureControl;
    file(temperatureControl);
    if constexpr (Filer::reading) control.supplyAir.temperatureControl = temperatureControl > 0;
    file(intake.outdoorLow, intake.outdoorHigh, intake.intakeAtLow, intake.intakeAtHigh);
    for (auto* flow : {&flows.byOutdoorTemp, &flows.byIndoorTemp}) {
        file(flow->tempAtMinFlow, flow->tempAtFullFlow);
        file.template unread<float>();
        file.template unread<float>();
    }
    file.unread(siteCorrection);  // It belongs to the site, not to the system.
}

/// One place of the table of six rows by seven columns.
template <class Filer, class Details>
void detail(Checked<Filer> file, Details& details, int row, int column) {
    auto& duct = row == 1 ? details.supplyDuct : details.exhaustDuct;
    auto& fan = row == 3 ? details.supplyFan : details.exhaustFan;
    auto& airing = details.naturalAiring;
    const bool fanRow = row == 3 || row == 4;
    if (fanRow && column == 3) return file.template choice<float>(fan.position, FanPosition::AfterExchanger);
    if (fanRow && column == 4) return file.template choice<float>(fan.motorPlace, MotorPlace::UnheatedSpace);
    if (row == 5 && column == 6) return fileSwitchAtOne(file, airing.inUse);

    std::array<decltype(&details.sensorShare), 7> places{};
    if (row <= 2)
        places = {nullptr, &duct.beforeExchanger, &duct.inExchanger, &duct.afterExchanger};
    else if (fanRow)
        places = {nullptr, &fan.motorEfficiency, &fan.fanEfficiency};
    else if (row == 5)
        places = {nullptr, &details.sensorShare};
    else
        places = {nullptr,
                  &airing.difference1,
                  &airing.difference2,
                  &airing.airChange1(DayPart::Day),
                  &airing.airChange1(DayPart::Night),
                  &airing.airChange2(DayPart::Day),
                  &airing.airChange2(DayPart::Night)};
    file.real(places.at(column));
}

/// A day type without a fan schedule is filed with a blank one.
void fanSchedules(BinaryWriter& file, const ShemaGrupp& schedules) {
    Checked<BinaryWriter>{file}.unread(true);
    for (DayType dayType : dayTypes) {
        const Shema* schedule = schedules.LShema(fanScheduleKey(dayType));
        writeChecked(file, schedule ? *schedule : Shema{});
    }
}

void fanSchedules(BinaryReader& file, ShemaGrupp& schedules) {
    bool present = false;
    Checked<BinaryReader>{file}(present);
    if (!present) return;
    for (DayType dayType : dayTypes) {
        Shema schedule;
        readChecked(file, schedule);
        schedules.RemoveShema(fanScheduleKey(dayType));
        if (schedule.Vag || schedule.Ntal() > 0) schedules.Tilldela_PShema(fanScheduleKey(dayType), schedule);
    }
}

template <class Filer>
void airHandlerFields(Checked<Filer> file, Filed<Filer, Project> project) {
    auto& controls = project.control;
    for (auto& control : controls)
        file.template choice<std::int16_t>(control.Bv_Systemval, SystemType::Other);
    for (auto& control : controls) file(control.recovery.Bv_Verkningsgrad);
    for (auto& control : controls) file.real(&control.recovery.Bv_VerkningsgradLimit);
    for (auto& control : controls) file.real(&control.recovery.Bv_VerkningsgradVari);
    for (auto& control : controls) file.template as<std::int16_t>(control.recovery.Bv_VerkningsgradFull);
    recoveryTables(file, controls);
    for (DayPart part : dayParts)
        for (auto& control : controls) file(control.flows.Bv_HygienFlow(part));
    for (auto& control : controls) file(control.flows.Bv_SupplyAirFlow_Max);
    for (auto& control : controls) file(control.flows.Bv_SupplyAirFlow_Dim);
    fanCurve(file, controls(Workday).fans);
    // Taking over the number of room types would cost the project its own.
    file.template unread<float>(project.loads.Ll_Max_rumstyper());
    temperatureFunctions(file, controls(Workday), project.site.temperatureCorrection);
    temperatureFunctions(file, controls(Weekend), 0);
    file.template as<std::int16_t>(project.HVACDAY);
    for (auto& control : controls)
        file(control.supplyAir.Bv_DiffrentInAirTemp.DemandTemp, control.supplyAir.Bv_DiffrentInAirTempValue);
    for (auto& control : controls) file(control.supplyAir.Bv_DiffrentInAirTemp.NoSupplyCooling);
    for (int row : Range<1, 6>{})
        for (int column : Range<0, 6>{})
            for (auto& control : controls) detail(file, control.fans.Bv_Details, row, column);
}

template <class Filer>
void flowAndFanFields(Checked<Filer> file, Filed<Filer, Project> project) {
    auto& controls = project.control;
    for (FlowInput input : FlowInputs{}) {
        for (auto& control : controls) file(control.flows.Bv_FlowExcData(input));
        for (auto& control : controls)
            file.template choice<std::int16_t>(control.flows.Bv_FlowExcSort(input), airFlowUnits.last);
    }
    file.template unread<float>();  // Lv_FanHeatings

    Leakage leakage = project.building.leakage;
    file(leakage.Bv_Leaking, leakage.Bv_Leaking2);
    // Only with natural draught does the air change belong to the system, and not to the envelope.
    if constexpr (Filer::reading)
        if (controls(Workday).Bv_Systemval == SystemType::NaturalDraught) {
            leakage.Bv_Leakfakt = leakageFactor(leakage);
            project.building.leakage = leakage;
        }

    for (auto& control : controls) file(control.fans.Bv_Fantal);
    for (auto& control : controls) file.unread(control.fans.Bl_DetaljFan.IsSet);
    for (auto& control : controls) file.unread(control.fans.Bl_DetaljFan.nr);
    file.unread(QString());  // Their names
    file.unread(QString());
}

template <class Filer>
void comfortFields(Checked<Filer> file, Filed<Filer, Project> project) {
    auto& controls = project.control;
    for (auto& control : controls) file.template as<std::int16_t>(control.cooling.Bl_AC);
    for (auto& control : controls) file.template as<std::int16_t>(control.cooling.Bl_ACnight);
    file(project.freeHeat.SOLBELASTNING);
    for (int row : Range<1, 5>{})
        for (auto& control : controls)
            for (DayPart part : dayParts) file(control.Lv_extrem(part, row));
    for (auto& control : controls) file.template as<std::int16_t>(control.flows.Bv_HygienExist);
    for (auto temps :
         {&SetPoints::Lv_MinTillatenTemp, &SetPoints::Lv_MaxTillatenTemp, &SetPoints::Lv_BörTemp})
        for (auto& control : controls)
            for (auto& temp : control.setPoints.*temps) file(temp);
    for (auto& control : controls) file(control.cooling.Bv_KomCool);
}

template <class Filer>
void fields(Filer& filer, Filed<Filer, Project> project) {
    Checked<Filer> file{filer};
    file.template unread<std::int32_t>(1);  // Format number
    airHandlerFields(file, project);
    flowAndFanFields(file, project);
    comfortFields(file, project);
    fanSchedules(filer, project.schedules);
    fanCurve(file, project.control(Weekend).fans);
}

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
    file.template choice<float>(fans.Bv_SFP_ExponentType, FanExponentKind::Three);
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
    using Switch = bool HeatRecoverySwitches::*;
    if (!Filer::reading || d.version > 1.2F) {
        for (Switch on : {&HeatRecoverySwitches::variesWithOutdoor,
                          &HeatRecoverySwitches::reducedAtLowExhaust, &HeatRecoverySwitches::noHeatAfter})
            d.pair([&](C c) {
                if (on == &HeatRecoverySwitches::noHeatAfter)
                    fileSwitchAtOne(file, c.recovery.Bv_VerkningsgradVariUse.noHeatAfter);
                else
                    d.single(c.recovery.Bv_VerkningsgradVariUse.*on);
            });
        d.pair([&](C c) { d.flag(c.recovery.Bv_VerkningsgradFull); });
    } else if constexpr (Filer::reading) {
        for (ClimateControl& c : d.project.control) {
            for (Switch on : {&HeatRecoverySwitches::variesWithOutdoor,
                              &HeatRecoverySwitches::reducedAtLowExhaust, &HeatRecoverySwitches::noHeatAfter})
                c.recovery.Bv_VerkningsgradVariUse.*on = false;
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

/// What follows from the system a file brings.
void settled(Project& project) {
    const BuildingSize size{project.building.Bv_Totalyta, project.building.Bv_VOLYM};
    for (ClimateControl& control : project.control) {
        control.setPoints.Lv_BörTemp2 = control.setPoints.Lv_BörTemp;
        // The low flow comes as a text only. The others keep their size per m², whatever unit they were typed
        // in.
        if (const QString& low = control.flows.Bv_FlowExcData(FlowInput::Min); !low.isEmpty())
            control.flows.Bv_MinFlow =
                AirFlowTextFromUnit(low, unitOf(control, FlowInput::Min), flowBasis(control, size));
        matchFlowTexts(control, size);
    }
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

QByteArray systemFileOf(const Project& project) {
    BinaryWriter file;
    fields(file, project);
    return file.bytes();
}

Project withSystemFile(Project project, const QByteArray& file) {
    BinaryReader reader(file);
    // The main window's layout begins with its format number and a check word.
    if (file.size() < 6 || reader.next<std::int32_t>() != 1 || reader.next<std::int16_t>() != 999)
        throw FileError(Strings(30581));  // Not a system file of the main window
    reader.seek(0);
    fields(reader, project);
    settled(project);
    return project;
}

Project withSystemOf(Project project, const Project& source) {
    Project result = withSystemFile(project, systemFileOf(source));
    result.schedules = std::move(project.schedules);
    result.building.leakage = source.building.leakage;
    for (DayType dayType : dayTypes) {
        FanSettings& fans = result.control(dayType).fans;
        const FanSettings& open = project.control(dayType).fans;
        fans.Bl_DetaljFan = source.control(dayType).fans.Bl_DetaljFan;
        // The other project is read only as far as the parts taken from it: the kinds of fan curve and the
        // weekend's curve lie beyond, and stay the open project's. The working day's curve has a place of
        // its own before them.
        fans.Bv_SFP_SI = open.Bv_SFP_SI;
        if (dayType == DayType::Weekend) fans.Bv_SFP_SV = open.Bv_SFP_SV;
        // No project file holds the comfort-cooling power.
        result.control(dayType).cooling.Bv_KomCool = 0;
    }
    // As whenever a project is read, the flow settings of the older layout follow the systems it brings.
    result.Hvac2012Project = SetFromOld(result.control);
    return result;
}
