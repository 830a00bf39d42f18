#include "project/hvac/system_file.h"

#include <algorithm>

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
#include "project/project.h"

using namespace systemFile;

namespace {

using enum DayType;
using enum DayPart;

template <class Filer, class Control>
void recoveryTables(Checked<Filer> file, Control& controls) {
    const auto both = [&](auto field) {
        for (auto& control : controls) file.real(field(control.recovery));
    };
    using S = HeatRecoverySwitches;
    using V = HeatRecoveryValues;
    const auto firstRow = [&](auto onSwitch, float V::*first, float V::*second) {
        both([&](auto& recovery) { return &(recovery.Bv_VerkningsgradVariUse.*onSwitch); });
        both([&](auto& recovery) { return &(recovery.Bv_VerkningsgradVariabel.*first); });
        both([&](auto& recovery) { return &(recovery.Bv_VerkningsgradVariabel.*second); });
    };
    firstRow(&S::advanced, &V::outdoorTemp1, &V::outdoorTemp2);
    firstRow(&S::variesWithOutdoor, &V::efficiency1, &V::efficiency2);
    firstRow(&S::reducedAtLowExhaust, &V::reduceBelowExhaustTemp, &V::reduction);
    for (auto& control : controls)
        fileSwitchAtOne(file, control.recovery.Bv_VerkningsgradVariUse.noHeatAfter);
    both([&](auto& recovery) { return &recovery.Bv_VerkningsgradVariabel.lowestExhaustTemp; });
    both([&](auto& recovery) { return &recovery.Bv_VerkningsgradVariabel.nominalEfficiency; });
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

/// The speed control is filed in the curve's choices but not taken from them: a loaded system leaves the
/// project's own, and the choice after it is held by nothing.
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
    file.template unread<float>();  // Lv_FanHeatings, which nothing calculates with: written as 0

    Leakage leakage = project.building.leakage;
    file(leakage.Bv_Leaking, leakage.Bv_Leaking2);
    // Only with natural draught does the air change belong to the system, and not to the envelope.
    if constexpr (Filer::reading)
        if (controls(Workday).Bv_Systemval == SystemType::NaturalDraught) {
            leakage.Bv_Leakfakt = leakageFactor(leakage);
            project.building.leakage = leakage;
        }

    for (auto& control : controls) file(control.fans.Bv_Fantal);
    // The fan details go with the file, but a loaded system leaves the project's own as they are.
    for (auto& control : controls) file.unread(control.fans.Bl_DetaljFan.IsSet);
    for (auto& control : controls) file.unread(control.fans.Bl_DetaljFan.nr);
    for (auto& control : controls) file.unread(control.fans.Bl_DetaljFan.Text);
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

}  // namespace

namespace systemFile {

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

}  // namespace systemFile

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
