#include "project/file/older_versions.h"

#include <cmath>

#include "core/number_format.h"
#include "core/texts.h"
#include "project/hvac/set_point_rules.h"
#include "project/library/standard_units.h"
#include "project/project.h"

namespace {

using enum DayType;

void nightAsDay(PerDayPart<float>& values) { values(DayPart::Night) = values(DayPart::Day); }

void completeOlderSetPoints(SetPoints& setPoints, DayType dayType, int version) {
    const int firstWithNightLimits = dayType == Workday ? 201003 : 201203;
    if (version < firstWithNightLimits) {
        nightAsDay(setPoints.Lv_MinTillatenTemp);
        nightAsDay(setPoints.Lv_MaxTillatenTemp);
    }
    if (version < 201203) nightAsDay(setPoints.Lv_BörTemp);
    // The second set-point is not filed, and a file of any later version gives it the first: so does one
    // that had neither, or its first save would change the project.
    if (version < 199901) setPoints.Lv_BörTemp = setPoints.Lv_MaxTillatenTemp;
    setPoints.Lv_BörTemp2 = setPoints.Lv_BörTemp;
}

/// The eighth text was the description and the tenth the date.
void reorderIdTexts(Identification& identification) {
    auto& texts = identification.Bs_beskriv;
    texts(IdText::Description) = texts(IdText::Id1);
    texts(IdText::Date) = texts(IdText::Id3);
    for (IdText text : Range<IdText::Id1, IdText::Id4>{}) texts(text).clear();
}

/// The flows as if typed, each as it stands: a later file works its flows out from these texts, so a rounded
/// text would change the flow at the first save.
void makeTypedFlows(AirFlowSettings& flows) {
    using enum FlowInput;
    auto& texts = flows.Bv_FlowExcData;
    texts.fill("0");
    texts(Reference) = texts(Max) = numberText(flows.Bv_SupplyAirFlow_Max);
    texts(Min) = numberText(flows.Bv_MinFlow);
    texts(HygieneDay) = texts(SupportDay) = numberText(flows.Bv_HygienFlow(DayPart::Day));
    texts(HygieneNight) = texts(SupportNight) = numberText(flows.Bv_HygienFlow(DayPart::Night));
}

void completeBefore2002(Project& project) {
    project.economy.KalkylInst.Comment = project.economy.RefKalkyl.Comment = Strings(1275);  // Own comments
    project.Fönsteröppningar.TempLow = 21;
    project.AktivNattKyla.MaxTempUte = 17;
    project.Bv_FlowSort(4) = 0;
}

void completeBefore2004(Project& project, const PrimEnergyData& catalogue) {
    project.building.Bv_Roof.windows.area = 0;
    Leakage& leakage = project.building.leakage;
    leakage.Bv_Leaking2 = (leakage.Bv_Leakfakt * std::sqrt(20.0F) / 100 + 1) * leakage.Bv_Leaking;

    ClimateControl& control = project.control(Workday);
    FanSettings& fans = control.fans;
    fans.Bv_SFP_ExponentType = fans.Bv_FreqContr ? FanExponentKind::TwoAndAHalf : FanExponentKind::Two;
    fans.Bv_SFP_Exponent = fans.Bv_FreqContr ? 2.5F : 2;
    fans.Bv_Sfp_HygDay = fans.Bv_SFP_HygNight = notSet;
    control.recovery.Bv_InAirProtected = -99;

    project.carried.Pl_FileOwnerValue.fill(-1);
    // These files hold no heating system: the project gets a new one's, where keeping what was open before
    // would give it another project's.
    project.HeatingSystem = standardHeatingSystem(catalogue);
}

void completeWorkdayControl(ClimateControl& control, int version) {
    if (version < 200701) makeTypedFlows(control.flows);
    if (version >= 200401 && version < 200702)
        control.fans.Bv_Sfp_HygDay = control.fans.Bv_SFP_HygNight = control.fans.Bv_Fantal;
    if (version < 200702) control.fans.Bv_Details = Bv_DetailsDefault(control.Bv_Systemval);
    if (version < 200703) {
        const float efficiency = control.recovery.Bv_Verkningsgrad;
        control.recovery.Bv_VerkningsgradVariabel = {
            .outdoorTemp1 = -10, .outdoorTemp2 = -5, .efficiency1 = efficiency, .efficiency2 = efficiency};
    }
}

void CopyDayTypeFromFirst(Project& project) {
    project.control(Weekend) = project.control(Workday);
    for (RoomType& room : project.loads.roomTypes) room.day(Weekend).kind = room.day(Workday).kind;
    project.schedules.copyDayType(Workday, Weekend);
}

void completeWeekendSetPoints(Project& project, int version) {
    SetPoints& weekend = project.control(Weekend).setPoints;
    if (version < 201002) {
        const SetPoints& workday = project.control(Workday).setPoints;
        weekend.Lv_MinTillatenTemp = workday.Lv_MinTillatenTemp;
        weekend.Lv_MaxTillatenTemp = workday.Lv_MaxTillatenTemp;
    }
    completeOlderSetPoints(weekend, Weekend, version);
}

void completeBefore2012(Project& project) {
    OperatingPeriods& periods = project.operatingPeriods;
    periods.MonthDistrub_FactorsInd = {};
    periods.DaysOnMonth = {};
    SetDefaultOperatingPeriods(periods);
    for (RoomType& room : project.loads.roomTypes)
        for (DayType dayType : dayTypes)
            room.day(dayType).persons =
                room.load(project.loads.USERDAY ? dayType : Workday, LoadKind::Lighting).Lv_Load;
}

// The slab's UA stays as it was.
void groundSlabFromBase(Project& project) {
    const BaseSlab& base = project.building.Bv_Base;
    GroundSlab_Class& slab = project.groundConstructions.Base.GroundSlab;
    slab.AirInfluence = project.building.Bv_BaseFloor_AirInfluence;
    slab.Area = base.area;
    slab.Uval = base.uValue;
    slab.GroundTemp = base.groundTemp;
}

}  // namespace

void completeOlderProject(Project& project, int firstVersion, int version, const PrimEnergyData& catalogue) {
    completeOlderSetPoints(project.control(Workday).setPoints, Workday, firstVersion);
    if (firstVersion < 200400) reorderIdTexts(project.identification);
    if (firstVersion < 199901) project.EffDim = {.I_Temp_Qh = false, .UA_Qh = false};

    if (version < 200201) completeBefore2002(project);
    if (version < 200401) completeBefore2004(project, catalogue);
    completeWorkdayControl(project.control(Workday), version);
    if (version < 200910) {
        CopyDayTypeFromFirst(project);
        project.buildingHorizon.reset();  // such files hold no horizon: the building stands in the open
    } else
        completeWeekendSetPoints(project, version);
    if (version < 201009) project.building.Bv_HeavySelect = IndoorHeaviness::Heavy;
    if (version < 201201) completeBefore2012(project);
    if (version < 201601) groundSlabFromBase(project);
    if (version < 201604) SetFromLegacy(project.rules, project.legacyRules, project.site.climate.SVEBY16);
}
