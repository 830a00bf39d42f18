#include "project/defaults/new_project.h"

#include "core/language.h"
#include "core/number_format.h"
#include "core/settings/presentation_settings.h"
#include "core/texts.h"
#include "core/units.h"
#include "project/defaults/building_table.h"
#include "project/hvac/typed_flows.h"
#include "project/library/standard_units.h"
#include "project/project.h"

namespace {

constexpr std::int32_t tallinnSiteNr = 337418;
constexpr std::size_t extraElRows = 6;

void setEnvelope(Project& project, const BuildingValues& values) {
    for (Facade facade : facades) {
        const bool longSide = facade == Facade::South || facade == Facade::North;
        project.building.windows.Bv_Window(facade).area =
            longSide ? values.windowsSouthAndNorth : values.windowsEastAndWest;
    }
    // The calculation reads the first of these and the dialog edits the second. The slab's UA is not worked
    // out for a new project: it stays 0, as in a slab record that was never edited.
    const BaseSlab& base = project.building.Bv_Base;
    project.groundConstructions.Base.GroundSlab = {
        .Area = base.area, .Uval = base.uValue, .GroundTemp = base.groundTemp};
}

RoomLoad roomLoad(const DefaultLoad& load) {
    return {.LI_Different_in_Year = load.summerDay != load.winterDay || load.summerNight != load.winterNight,
            .Lv_Load = {load.summerDay, load.winterDay, load.summerNight, load.winterNight}};
}

RoomType roomType(const BuildingValues& values) {
    RoomLoads loads;
    loads.kind(LoadKind::Lighting) = roomLoad(values.lighting);
    loads.kind(LoadKind::Persons) = roomLoad(values.persons);
    loads.kind(LoadKind::Machines) = roomLoad(values.machines);
    return {.Ps_Typename = defaultRoomTypeName(1), .day = PerDayType<RoomLoads>::filledWith(loads)};
}

AirFlowSettings airFlows(const BuildingValues& values) {
    AirFlowSettings flows{.Bl_UserFlowSel = values.flowChoice,
                          .Bv_SupplyAirFlow_Max = values.maxFlow,
                          .Bv_SupplyAirFlow_Dim = values.designFlow,
                          .Bv_HygienFlow = {values.hygieneDay, values.hygieneNight}};
    flows.Bv_FlowExcData.fill("0");
    const auto show = [&](float flow, auto... fields) {
        ((flows.Bv_FlowExcData(fields) = SignificantText(flow, 2)), ...);
    };
    show(values.maxFlow, FlowInput::Reference, FlowInput::Max);
    show(values.hygieneDay, FlowInput::HygieneDay, FlowInput::SupportDay);
    show(values.hygieneNight, FlowInput::HygieneNight, FlowInput::SupportNight);
    return flows;
}

FanSettings fans(const BuildingValues& values) {
    FanSettings fans{.Bv_NightFan = values.fansAtNight, .Bv_Details = Bv_DetailsDefault(values.system)};
    if (values.hasFanCurve) fans.Bv_SFP_SV = {.spare = 4, .breakFlow = 25};
    // Fans without speed control follow a steeper law.
    if (!fans.Bv_FreqContr) {
        fans.Bv_SFP_ExponentType = FanExponentKind::TwoAndAHalf;
        fans.Bv_SFP_Exponent = 2.5F;
    }
    // The fan figure is shared between day and night, or lies wholly at night where only exhaust fans run.
    switch (values.system) {
        case SystemType::None:
        case SystemType::ConstantAirVolume:
        case SystemType::VariableAirVolume:
        case SystemType::WaterBorneCooling:
            fans.Bv_Sfp_HygDay = fans.Bv_SFP_HygNight = fans.Bv_Fantal / 2;
            break;
        case SystemType::ExhaustAir:
        case SystemType::NaturalDraught:
            fans.Bv_Sfp_HygDay = 0;
            fans.Bv_SFP_HygNight = fans.Bv_Fantal;
            break;
        case SystemType::Other: break;
    }
    return fans;
}

ClimateControl climateControl(const BuildingValues& values) {
    const auto dayAndNight = PerDayPart<float>::filledWith;
    ClimateControl control{.Bv_Systemval = values.system,
                           .setPoints = {.Lv_MinTillatenTemp = dayAndNight(values.minTemp),
                                         .Lv_MaxTillatenTemp = dayAndNight(values.maxTemp),
                                         .Lv_BörTemp = dayAndNight(values.coolingSetPoint),
                                         .Lv_BörTemp2 = dayAndNight(values.coolingSetPoint)},
                           .flows = airFlows(values),
                           .fans = fans(values),
                           .cooling = {.Bl_AC = values.chiller, .Bv_CoolingDimTemp = values.coolingDimTemp}};
    // The low flow starts as the whole of the full flow, in l/s·m² as every flow is figured: its share of 100
    // taken for l/s·m² would run the fans' half speed at 200 times a full flow of 0.5 l/s·m².
    AirFlowSettings& flows = control.flows;
    flows.Bv_MinFlow = fullFlow(control);
    flows.Bv_FlowExcData(FlowInput::Min) = SignificantText(flows.Bv_MinFlow, 2);
    return control;
}

QVV_Class hotWaterRecord(const DefaultHotWater& values) {
    QVV_Class record;
    record.Eff.fill(values.power);
    for (DayPart part : dayPartsAndWhole)
        record.Ene(part) = static_cast<float>(values.energy * (hoursPerDay(part) / 24.0));
    record.ford = 41.67F;
    record.TempKallvatten = record.TempKallvatten_s = record.TempKallvatten_v = 10;
    record.TempVarmvatten = 55;
    record.Area = 600;
    record.Lägenh = 8;
    record.YtaPerlagenh = 80;
    record.AreaC = record.Lägenhc = record.Normflc = record.NormflperC = true;
    record.sannoflc = record.QtvvPowc = record.Utnytjc = record.Tvvenergic = true;
    record.gm = record.Qm = record.Fi = 0.01F;
    record.a = 3.1F;
    record.racp = 4.18F;
    record.QVV_Type = values.sizedByFlats ? 0 : 1;
    if (values.sizedByFlats) {
        record.DimMode = 1;
        record.Normfl = 1.6F;
        record.Normflper = 0.2F;
        record.sannofl = 0.349F;
        record.Utnytj = 457;
    }
    return record;
}

/// The detailed model is not in use (`Menu` 0), but has values to start from. A run takes its hot water from
/// the record, so the hot-water entry opens the window of the record until the user switches to the model.
HotWater_Class hotWaterModel() {
    HotWater_Class model;
    model.Consume = 100;
    model.ColdWaterTempSummer = 15;
    model.ColdWaterTempWinter = 5;
    model.HotWatertemp = 60;
    model.PartNightTime = HotWater_Class::equalNightShare;
    model.PartSummerTime = HotWater_Class::equalSummerShare;
    model.PartWeekendTime = HotWater_Class::equalWeekendShare;
    model.ColdWatertempAuto = model.PartNightTimeAuto = model.PartSummerTimeAuto = model.PartWeekendTimeAuto =
        true;
    model.Volume = 500;
    model.UA = 5;
    model.SommerTemp = 14;
    model.WinterTemp = 0;
    return model;
}

void setTexts(Project& project) {
    SetDefaultProjectIdTexts(project.identification);
    project.economy.KalkylInst.Comment = project.economy.RefKalkyl.Comment = Strings(723);  // Comment
    for (int slot : StoredRunSlots{}) {
        QString& name = project.storedRuns.slot(slot).name;
        if (name.isEmpty()) name = QString("Simulering %1").arg(slot);
    }
}

}  // namespace

// Nothing here can fail: the project is made of constants and reads no file. Its climate is loaded once the
// workspace takes the project, and a climate that cannot be loaded is told of there and leaves the one in
// use.
Project NewProject(DefaultBuilding building, const PrimEnergyData& catalogue) {
    const BuildingValues values = valuesOf(building);
    Project project;
    setTexts(project);
    if (currentLanguage().toUpper() == "EESTI") project.site.climate.Kl_SiteNr = tallinnSiteNr;
    const bool premises = building == DefaultBuilding::Office || building == DefaultBuilding::School;
    project.rules.Byggnads_Index = ruleBuildingType(!premises);
    setEnvelope(project, values);
    project.loads.roomTypes = {roomType(values)};
    project.Bv_ExtraEl.resize(extraElRows);
    project.control.fill(climateControl(values));
    project.Hvac2012Project = SetFromOld(project.control);
    project.Fönsteröppningar = values.airing;
    project.hotWaterRecord = hotWaterRecord(values.hotWater);
    project.hotWaterModel = hotWaterModel();
    project.HeatingSystem = standardHeatingSystem(catalogue);
    return project;
}

namespace {

/// Assignment number, project, customer, customer's reference, our reference, description and date; the
/// four free ones have names of their own.
const Array<int, IdTexts> defaultIdWordings{832, 833, 2476, 835, 836, 983, 2475, 0, 0, 0, 0};

QString defaultIdText(IdText text) {
    const int number = defaultIdWordings(text);
    return number ? Strings(number)
                  : "ID" + QString::number(static_cast<int>(text) - static_cast<int>(IdText::Id1) + 1);
}

}  // namespace

void SetDefaultProjectIdTexts(Identification& identification) {
    for (IdText text : IdTexts{})
        if (!identification.Bl_beskriv(text)) identification.Bs_beskriv(text) = defaultIdText(text);
}

QString printedIdText(const Identification& identification, IdText text, const QDate& date) {
    const QString& value = identification.Bs_beskriv(text);
    const int number = defaultIdWordings(text);
    const bool untouched =
        value == defaultIdText(text) || (number && shippedWordings(number).contains(value));
    if (!untouched) return value;
    return text == IdText::Date && date.isValid() ? date.toString("yyyy-MM-dd") : QString();
}

Identification lockedTextsOf(Identification previous) {
    SetDefaultProjectIdTexts(previous);
    return previous;
}

void keepUserChoices(const Project& previous, Project& fresh) {
    fresh.identification = lockedTextsOf(previous.identification);
    const int guideLines = DiagramSettings::auxiliaryLines;
    fresh.Partdesk(guideLines) = previous.Partdesk(guideLines);
    fresh.HeatingSystem.Advanced = previous.HeatingSystem.Advanced;
}

QString defaultRoomTypeName(int number) {
    return number >= 1 && number <= 5 ? Strings(1168 + number) : QString();  // Room type 1 to 5
}
