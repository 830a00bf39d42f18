#include "engine/rules/legacy_figures.h"

#include <cmath>

#include "climate/sites.h"
#include "core/rounding.h"
#include "engine/rules/limit_tables.h"
#include "engine/rules/mean_u_value.h"
#include "project/envelope/bridges/integrated_u_value.h"
#include "project/envelope/bridges/surface_parts.h"
#include "project/project.h"
#include "results/run.h"

namespace {

constexpr int idx(LegacyVersion version) { return static_cast<int>(version); }

bool hasFourZones(int version) {
    return version == idx(LegacyVersion::BBR22) || version == idx(LegacyVersion::BBR24);
}

/// The rule version that the engine knows the limits of.
int ruleVersionOf(int index) {
    static constexpr std::array<int, 7> versions{15, 16, 19, 20, 21, 22, 24};
    return versions.at(static_cast<std::size_t>(index));
}

/// The kind of building that the engine's tables ask about. Up to BBR 21 the building is premises or a
/// dwelling; the rules of those years ask nothing about its size.
BuildingClass buildingClassOf(const LegacyChoices& choices, RuleEdition edition, int zone) {
    using enum BuildingCategory;
    const int type = choices.buildingType;
    if (!hasFourZones(choices.version))
        return {isPremises(type)                ? Premises
                : edition == RuleEdition::BBR16 ? House
                                                : Flats,
                true, choices.electricHeating, zone};
    const BuildingCategory category = type <= 1 ? House : type <= 3 ? Flats : Premises;
    return {category, type % 2 == 0, choices.electricHeating, zone};
}

/// The figures of BBR 22 and BBR 24 as the older report sets them, by building type (as the type list orders
/// them) and zone I to IV; 9999 where there is no requirement. The types of under 50 m² have no requirement
/// on energy or power, except the premises heated by electricity, and the flow raises the power of premises
/// only. The tables are constants, so that setting them cannot fail and there is no error to tell.
void setBBR22(LegacyRequirement& requirement, int type, bool electric, int zone) {
    using Zones = std::array<float, 4>;
    constexpr Zones none{9999, 9999, 9999, 9999}, power{5.5F, 5, 4.5F, 4.5F};
    constexpr std::array<Zones, 6> energy{
        {{130, 110, 90, 80}, none, {115, 100, 80, 75}, {125, 110, 90, 80}, {105, 90, 70, 65}, none}};
    constexpr std::array<Zones, 6> energyEl{
        {{95, 75, 55, 50}, none, {85, 65, 50, 45}, {90, 70, 55, 50}, {85, 65, 50, 45}, {95, 75, 55, 55}}};
    constexpr std::array<float, 6> meanU{0.40F, 0.33F, 0.40F, 0.40F, 0.60F, 0.33F};
    constexpr std::array<Zones, 6> powers{power, none, power, power, power, none};
    constexpr Zones areaAddition{0.035F, 0.030F, 0.025F, 0.025F},
        flowAddition{0.030F, 0.026F, 0.022F, 0.022F};
    constexpr Zones flowFactor{110, 90, 70, 70}, flowFactorEl{65, 55, 45, 45};
    const auto t = static_cast<std::size_t>(std::clamp(type, 0, 5));
    const auto z = static_cast<std::size_t>(std::clamp(zone, 1, 4) - 1);
    requirement.energy = std::round((electric ? energyEl : energy)[t][z]);
    requirement.flowFactor = t >= 4 ? (electric ? flowFactorEl : flowFactor)[z] : 0;
    requirement.meanULimit = meanU[t];
    requirement.hasPowerLimit = electric;
    if (!electric) return;
    requirement.powerBase = powers[t][z];
    requirement.powerAreaFactor = areaAddition[z];
    requirement.powerFlowFactor = t == 4 ? flowAddition[z] : 0;
}

/// BBR 15 divides the country in a south and a north, and limits no power.
void setBBR15(LegacyRequirement& requirement, bool premises, bool electric, int zoneOption) {
    const bool north = zoneOption == 1;
    if (premises) {
        requirement.energy = north ? 120 : 100;
        requirement.flowFactor = north ? 90 : 70;
    } else {
        requirement.energy = electric ? (north ? 95 : 75) : (north ? 130 : 110);
    }
}

struct TableFiller {
    const Run& run;
    LegacyEnergyTable table;
    LegacyCell groups[5];  ///< 1 property electricity, 2 tenants', 3 heat, 4 district cooling

    float energy(Term term, DayPart part) const { return run.RunResult[term].Ene(part) / 1000; }

    void add(LegacyRow row, Term term, float factor, int group) {
        LegacyCell& cell = table[row];
        cell.day = energy(term, DayPart::Day) * factor;
        cell.night = energy(term, DayPart::Night) * factor;
        cell.whole = energy(term, DayPart::WholeDay) * factor;
        groups[group].day += cell.day;
        groups[group].night += cell.night;
        groups[group].whole += cell.whole;
    }
};

}  // namespace

int legacyZoneCount(int version) {
    if (version == idx(LegacyVersion::BBR15)) return 2;
    return hasFourZones(version) ? 4 : 3;
}

int legacyZoneNumber(int version, int zoneOption) {
    return std::max(legacyZoneCount(version) - zoneOption, 1);
}

int zoneOptionOfClimate(int version, int zone2006, int zone2008) {
    if (version == idx(LegacyVersion::BBR15)) return zone2006 == 1 ? 1 : zone2006 == 2 ? 0 : -1;
    // The three zones of 2008 are not the four of BBR 22: zone I of 2008 would read as zone II of four.
    if (version >= idx(LegacyVersion::BBR16) && version <= idx(LegacyVersion::BBR21) && zone2008 >= 1 &&
        zone2008 <= 4)
        return std::max(3 - zone2008, 0);
    return -1;
}

LegacyChoices legacyChoicesOf(const LegacyRules& legacy, int svebySite, int zone2006, int zone2008) {
    const LegacyRuleValues& values = legacy.BBRMinne;
    LegacyChoices choices{.version = values.version >= 0 && values.version < legacyVersionCount
                                         ? values.version
                                         : idx(LegacyVersion::BBR24),
                          .electricHeating = values.electricHeating,
                          .showRequirements = values.showRequirements,
                          .useHeatingUnits = values.useHeatingUnits,
                          .lightingShare = values.lightingShare,
                          .machineShare = values.machineShare,
                          .installedPower = values.installedElectricPower,
                          .designFlow = values.designAirFlow,
                          .airFlowChoice = std::clamp<int>(legacy.BBR_Text.airFlowChoice, 0, 3),
                          .ownMeanFlow = values.ownMeanAirFlow,
                          .ownFreeCooling = values.ownFreeCooling,
                          .storedZone = legacy.BBR_Text.zone,
                          .zone2006 = zone2006,
                          .zone2008 = zone2008};
    // Before BBR 22 the record keeps the choice between premises and a dwelling, 0 or 1, or after an OK the
    // type that stands for it.
    const int code = values.buildingCode;
    if (hasFourZones(choices.version) || choices.version == idx(LegacyVersion::Estonia))
        choices.buildingType = code >= 0 && code <= 5 ? code : int(LegacyBuildingType::Premises);
    else
        choices.buildingType = code == 0 || isPremises(code) ? int(LegacyBuildingType::Premises)
                                                             : int(LegacyBuildingType::Flats);
    const int version = choices.version;
    choices.version = -1;
    chooseLegacyVersion(choices, version, svebySite);
    return choices;
}

void storeLegacyChoices(LegacyRules& legacy, const LegacyChoices& choices, bool closing) {
    LegacyRuleValues& values = legacy.BBRMinne;
    values.lightingShare = choices.lightingShare;
    values.machineShare = choices.machineShare;
    const bool older = !hasFourZones(choices.version) && choices.version != idx(LegacyVersion::Estonia);
    const int option = isPremises(choices.buildingType) ? 0 : 1;
    values.buildingCode = older && !closing ? option : choices.buildingType;
    values.installedElectricPower = choices.installedPower;
    values.version = choices.version;
    values.zone = choices.zoneOption;
    values.airFlowChoice = choices.airFlowChoice;
    values.electricHeating = choices.electricHeating;
    values.showRequirements = choices.showRequirements;
    values.useHeatingUnits = choices.useHeatingUnits;
    values.designAirFlow = choices.designFlow;
    values.ownMeanAirFlow = choices.ownMeanFlow;
    values.ownFreeCooling = choices.ownFreeCooling;
    legacy.BBR_Text.buildingCode = static_cast<std::int16_t>(older ? option : choices.buildingType);
    legacy.BBR_Text.zone = static_cast<std::int16_t>(choices.zoneOption);
    legacy.BBR_Text.airFlowChoice = static_cast<std::int16_t>(choices.airFlowChoice);
}

void chooseLegacyVersion(LegacyChoices& choices, int version, int site) {
    if (version == choices.version) return;
    choices.version = std::clamp(version, 0, legacyVersionCount - 1);
    // The sites know the four zones of BBR 22 and later.
    if (hasFourZones(choices.version) && site >= 1) choices.storedZone = 4 - svebySite(site).BBR;
    const int ofClimate = zoneOptionOfClimate(choices.version, choices.zone2006, choices.zone2008);
    // An option that the version does not offer becomes its last, the northern zone: the figures are worked
    // out afresh for the zone shown, never kept from the page shown before.
    choices.zoneOption =
        std::clamp(ofClimate >= 0 ? ofClimate : choices.storedZone, 0, legacyZoneCount(choices.version) - 1);
}

void pickLegacyZone(LegacyChoices& choices, int zoneOption) {
    if (choices.version ==
        idx(LegacyVersion::Estonia)) {  // the Estonian rules have one requirement for the whole country
        choices.zoneOption = std::clamp(choices.storedZone, 0, legacyZoneCount(choices.version) - 1);
        return;
    }
    choices.zoneOption = std::clamp(zoneOption, 0, legacyZoneCount(choices.version) - 1);
    (choices.version == idx(LegacyVersion::BBR15) ? choices.zone2006 : choices.zone2008) = 0;
}

float InstalledElecticalPower(const Primärenergi& system) {
    float sum = 0;
    for (const PrimärEnergiUnits& unit : system.units) {
        // A unit without a limit has no installed power to count: the editor stores it as 1E20 kW.
        if (!unit.isElectric() || unit.LimitedPower >= unlimitedPower) continue;
        const bool atCop = (unit.Heater_Nr == 1 || unit.Heater_Nr == 6) &&
                           unit.LimitedPowerType != PowerRating::Compressor && unit.LimitedPowerTypeData != 0;
        sum += atCop ? unit.LimitedPower / unit.LimitedPowerTypeData : unit.LimitedPower;
    }
    return sum;
}

float legacyMeanFlow(const LegacyChoices& choices, const Run& run) {
    static constexpr std::array<FlowAverage, 3> averages{
        FlowAverage::HeatingSeason, FlowAverage::ActiveHeating, FlowAverage::HeatingNeed};
    if (choices.airFlowChoice < 0 || choices.airFlowChoice >= 3) return choices.ownMeanFlow;
    // The report counts with the flow as it shows it.
    const float flow = run.Lv_BBRFlows(averages.at(static_cast<std::size_t>(choices.airFlowChoice)));
    return static_cast<float>(std::round(flow * 100.0) / 100);
}

LegacyRequirement legacyRequirement(const LegacyChoices& choices, const Project& project, const Run& run) {
    LegacyRequirement requirement;
    const int version = choices.version;
    const bool premises = isPremises(choices.buildingType);
    const bool electric = choices.electricHeating;
    requirement.zoneNumber = legacyZoneNumber(version, choices.zoneOption);
    requirement.meanFlow = legacyMeanFlow(choices, run);
    requirement.countedFlow = std::min(requirement.meanFlow, largestCountedFlow);
    requirement.area = project.building.Bv_Totalyta;
    const float entered = choices.areaEditable ? choices.area : requirement.area;
    requirement.areaAsEntered = std::abs(entered - requirement.area) < 0.01f;
    requirement.installedPower = choices.powerFromHeatingSystem
                                     ? InstalledElecticalPower(project.HeatingSystem)
                                     : choices.installedPower;
    requirement.designFlow = choices.designFlowAsMean ? requirement.meanFlow : choices.designFlow;

    const PerSurface<SurfaceParts> surfaces = surfacePartsOf(project.building);
    requirement.meanUValue = CalcMeanUValueBBR(project.thermalBridges, surfaces);
    const IntegratedUValues parts = IntegratedCalc(project.thermalBridges, surfaces);
    for (EnvelopeSurface surface : envelopeSurfaces)
        if (parts.NetArea(surface) < 0) requirement.oversizedOpenings = true;

    if (version == idx(LegacyVersion::Estonia)) {
        requirement.energy = estonianRequirement;
        return requirement;
    }
    if (version == idx(LegacyVersion::BBR15)) {
        setBBR15(requirement, premises, electric, choices.zoneOption);
    } else if (hasFourZones(version)) {
        setBBR22(requirement, choices.buildingType, electric, requirement.zoneNumber);
    } else {
        const RuleEdition edition = editionOf(ruleVersionOf(version));
        const LimitRates rates =
            limitRates(edition, buildingClassOf(choices, edition, requirement.zoneNumber));
        requirement.energy = static_cast<float>(rates.MaxSpecifikaEnergianvändning);
        requirement.flowFactor = static_cast<float>(rates.TilläggFörHögtLuftflöde);
        requirement.meanULimit = static_cast<float>(rates.U_medel);
        requirement.hasPowerLimit = electric && rates.MaxInstalleradEffekt < noRequirement;
        if (requirement.hasPowerLimit) {
            requirement.powerBase = rates.MaxInstalleradEffekt;
            requirement.powerAreaFactor = rates.TilläggFörStorArea;
            requirement.powerFlowFactor = rates.TilläggFörHögtLuftflöde_DVUT;
        }
    }
    if (premises)
        requirement.flowAddition =
            std::max((requirement.countedFlow - basicAirFlow) * requirement.flowFactor, 0.0f);
    const double area = requirement.area;
    requirement.areaAddition =
        static_cast<float>(requirement.powerAreaFactor * std::max(area - basicArea, 0.0));
    requirement.flowPowerAddition = static_cast<float>(
        requirement.powerFlowFactor * std::max<double>(requirement.designFlow - basicAirFlow, 0) * area);
    requirement.powerLimit =
        static_cast<float>(requirement.powerBase + requirement.areaAddition + requirement.flowPowerAddition);
    return requirement;
}

LegacyEnergyTable legacyEnergyTable(const LegacyChoices& choices, const Run& run) {
    const bool estonia = choices.version == idx(LegacyVersion::Estonia);
    const Project& project = *run.inputs;
    TableFiller filler{run};
    LegacyEnergyTable& table = filler.table;
    using enum LegacyRow;

    // District cooling, less what the building's own plant cools freely
    LegacyCell& district = filler.groups[4];
    // The Estonian rules ask the cooling factor of the day type on show. No day type is on show for the whole
    // program (each window keeps its own), so it is that of the working day, which every window opens with.
    const bool districtCooled = project.control(DayType::Workday).cooling.Bv_CoolFactor == 1;
    const auto cooling = [&](DayPart part) {
        if (estonia) return districtCooled ? filler.energy(Term::CoolTotal, part) : 0;
        return filler.energy(Term::CoolMachDi, part) + filler.energy(Term::CoolMachWaterDi, part);
    };
    district = {cooling(DayPart::Day), cooling(DayPart::Night), cooling(DayPart::WholeDay)};
    table[DistrictCooling] = {.whole = district.whole, .dayAndNight = false};
    table.districtCoolingCounted = !estonia || districtCooled;
    const float own = choices.ownFreeCooling;
    table.ownCoolingShown = own != 0 && (!estonia || districtCooled);
    if (table.ownCoolingShown) district.whole -= own;
    table[OwnCooling] = {.whole = own, .dayAndNight = false};

    // Without electric heating the cooling machines' electricity counts threefold.
    const float machines = estonia || choices.electricHeating ? 1 : 3;
    const float lighting = estonia ? 1 : choices.lightingShare / 100;
    const float equipment = estonia ? 1 : choices.machineShare / 100;
    filler.add(CoolingWater, Term::CoolMachWaterEl, machines, 1);
    filler.add(CoolingAir, Term::CoolMachEl, machines, 1);
    filler.add(Lighting, Term::LightPart, lighting, 1);
    filler.add(Equipment, Term::AuxPart, equipment, 1);
    filler.add(Fans, Term::FanPart, 1, 1);
    filler.add(Extra, Term::ExtraEl, 1, 1);
    const float solar = filler.energy(Term::SolCellPart, DayPart::WholeDay);
    filler.groups[1].whole -= solar;  // the day and the night keep it
    table[SolarCells] = {.whole = solar, .dayAndNight = false};
    table[PropertySum] = filler.groups[1];

    filler.add(TenantEquipment, Term::AuxPart, (100 - choices.machineShare) / 100, 2);
    filler.add(TenantLighting, Term::LightPart, (100 - choices.lightingShare) / 100, 2);
    table[TenantSum] = filler.groups[2];

    LegacyCell& heat = filler.groups[3];
    if (choices.useHeatingUnits) {
        const std::array<std::pair<LegacyRow, HeatConsumer>, 3> uses{
            {{Radiators, HeatConsumer::Radiators},
             {HeatingCoil, HeatConsumer::Ventilation},
             {HotWater, HeatConsumer::HotWater}}};
        const float area = project.building.Bv_Totalyta;
        const std::size_t units = std::min(project.HeatingSystem.units.size(), run.supply.units.size());
        for (const auto& [row, consumer] : uses) {
            float sum = 0;
            for (std::size_t index = 0; index < units; ++index)
                sum += project.HeatingSystem.units[index].boughtKwh(
                    run.supply.units[index].Energy(DayPart::WholeDay, consumer, EnergyStep::Bought));
            table[row] = {.whole = divideOr(sum, area), .dayAndNight = false};
            heat.whole += table[row].whole;
        }
        // The units' year is not split in day and night: the day has ten of the hours.
        heat.day = heat.whole * 10 / 24;
        heat.night = heat.whole * 14 / 24;
        table[HeatSum] = {.whole = heat.whole, .dayAndNight = false};
    } else {
        filler.add(Radiators, Term::HeatRad, 1, 3);
        filler.add(HeatingCoil, Term::HeatBatt, 1, 3);
        filler.add(HotWater, Term::HotWater, 1, 3);
        table[HeatSum] = heat;
    }
    table[CoolingSum] = {.whole = district.whole, .dayAndNight = false};

    const LegacyCell& property = filler.groups[1];
    LegacyCell& specific = table[SpecificEnergy];
    specific.day = heat.day + property.day + district.day;
    specific.night = heat.night + property.night + district.night;
    specific.whole = heat.whole + property.whole + district.whole;
    if (estonia) {
        // The day and the night count the property electricity once.
        table[PropertyUnweighted] = property;
        table[PropertySum] = {.whole = property.whole * estonianElectricityWeight, .dayAndNight = false};
        specific.whole = static_cast<float>(double(property.whole) * estonianElectricityWeight + heat.whole +
                                            district.whole);
    }
    return table;
}
