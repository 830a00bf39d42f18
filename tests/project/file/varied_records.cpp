/*
 * Builds one project whose records hold varied values, for tests that need to notice a field that
 * is lost or mixed up. Four models come ready from the support functions; the other records go
 * through the functions here, which hand their fields by reference to one shared varier. Some
 * fields are set by hand instead, where a list needs a known length or a value must agree with
 * another. The finished project is built once and shared by its callers as a constant.
 */
#include "varied_records.h"

#include <set>

#include "laid_out_file.h"
#include "project/library/standard_units.h"
#include "support/records/field_varier.h"
#include "support/records/varied_graphic_model.h"
#include "support/records/varied_measures.h"
#include "support/records/varied_rules.h"

namespace {

// Both ends are included, so 1 to 3 touches three places, and a last place below the first touches
// none. The index is passed on as it is, so the table must accept negative ones where a caller
// starts at -3 or -5.
template <class Table>
void varySlice(FieldVarier& vary, Table& table, int first, int last) {
    for (int i = first; i <= last; ++i) vary(table(i));
}

void varyPrice(FieldVarier& vary, PriceAdvanced& price) {
    // A reference, as a copy would take the changes and leave the price untouched. The same holds
    // for the other short names for nested records further down.
    Taxesystem_Class& t = price.Taxa;
    vary(price.Value, price.TaxeSystem, price.Types, t.EffektberäkningsTyp, t.EffektNivå, t.FastAvgift,
         t.EffektAvgift, t.EnergiAvgift);
}

// The fields are listed by hand, here as in the functions below: one added to the record but not
// to the list keeps the value it came with.
void varyHeatPump(FieldVarier& vary, HeatPumpData& p) {
    vary(p.BrineLow, p.BrineHigh, p.HeatCircLow, p.HeatCircHigh, p.COPBrineLowHeatCircLow,
         p.COPBrineLowHeatCircHigh, p.COPBrineHighHeatCircLow, p.COPBrineHighHeatCircHigh, p.EfficencyMode,
         p.AdvancedCOP, p.BrineLowLimit, p.BrineHighLimit, p.HeatCircLowLimit, p.HeatCircHighLimit,
         p.OutdoorTempLow, p.OutdoorTempHigh, p.SysTempBrineLow, p.SysTempBrineHigh, p.SysTempHeatCircLow,
         p.SysTempHeatCircHigh, p.LimetedSourcePower, p.LimetedSourcePowerValue_v,
         p.LimetedSourcePowerValue_s, p.StorageTankVolume, p.DtSet, p.DeadTime, p.MaxTempHP, p.UMinDt,
         p.NoLoEff, p.CompressorPower);
}

void varySolar(FieldVarier& vary, SolarPanelData& s, SolarCellUse& use) {
    vary(s.SolarArea, s.SolarDirection, s.SolarInClin, s.UseHorisont, s.SolarEfficiencyDirect,
         s.SolarEfficiencyDiffuse, s.SolarMediaTemp, s.SolarUValue, s.SolarMediaMass, s.SolarOptimation);
    vary(use.Solceller_Export, use.Solceller_YearAcumulate, use.Solceller_UseForLight_U,
         use.Solceller_UseForLight_B, use.Solceller_UseForAux_U, use.Solceller_UseForAux_B,
         use.Solceller_UseForExtra_U, use.Solceller_UseForExtra_B, use.Solceller_UseForCool_A,
         use.Solceller_UseForCool_W, use.Solceller_UseForFan, use.Solceller_UseAllHeater,
         use.Solceller_UseForRad, use.Solceller_UseForVent, use.Solceller_UseForHotWater);
}

// Varies the single values first, then the five lists of points, whose counts have to agree with
// the places that are filled.
void varyCurves(FieldVarier& vary, UnitCurves& c) {
    vary(c.PowerType, c.EffiType, c.SPower, c.SEffi, c.MinPower, c.MaxPower, c.MinEffi, c.MaxEffi, c.MinTempP,
         c.MaxTempP, c.MinTempE, c.MaxTempE, c.MinTempPP, c.MaxTempPP, c.MinTempEE, c.MaxTempEE, c.MinPowerCH,
         c.MaxPowerCH, c.MinPowerTempCH, c.MaxPowerTempCH, c.MinEffiCH, c.MaxEffiCH, c.MinEffiTempCH,
         c.MaxEffiTempCH, c.pointMarks);
    c.MaxXPower = 900;
    // Sets the count, varies places 1 to count of the main table, and in an extended table five
    // more at either end. A count of 8 gives places 1 to 8 and -5 to 13. The count is taken by
    // reference, so the record keeps it.
    const auto points = [&](std::int16_t& count, std::int16_t length, auto& table, auto&... extended) {
        count = length;
        varySlice(vary, table, 1, count);
        (varySlice(vary, extended, -5, count + 5), ...);
    };
    // The five lengths all differ, so a count that ends up with the wrong list can be noticed.
    points(c.NrOfSetPointP, 1, c.TempP, c.TempPR);
    points(c.NrOfSetPointE, 2, c.TempE, c.TempER);
    // This list has no extended table, and the step for those then does nothing.
    points(c.NrOfSetPointV, 3, c.TempV);
    points(c.NrOfSetPointPW, 8, c.POwer, c.POwerR);
    points(c.NrOfSetPointEf, 4, c.Effi, c.Effir);
}

void varyRetained(FieldVarier& vary, RetainedUnitFields& r) {
    // Pointers, so that the loop changes the three selections themselves.
    for (auto* selection : {&r.options, &r.cop, &r.systemTemperatures}) {
        vary(selection->first, selection->last, selection->count, selection->chosen);
        // Comes after the count has been varied, because the new count is the last place to fill;
        // places -3 to 0 are filled as well.
        varySlice(vary, selection->data, -3, selection->count);
    }
    vary(r.OptionsMenyNr, r.SysTempNr, r.ShowAllSort, r.UseEnergy, r.Advance, r.AckTank, r.Heater_FuelNr,
         r.TestFlag, r.UseOwnHeater, r.UseOwnSort, r.Complexity, r.SolarModes, r.SolarVariation,
         r.SolarOutTempLowLimit, r.AcumulatedEnergyLimit);
}

// Works on its own copy of the unit and returns it. Heater_TypeNr is not among the varied fields,
// so the unit keeps the kind by which varySupply picked it.
PrimärEnergiUnits variedUnit(FieldVarier& vary, PrimärEnergiUnits u) {
    vary(u.Name, u.DispName, u.UseDispName, u.ID, u.Use, u.TypeNr, u.COPMenyNr, u.SysTempMenyNr, u.Prior,
         u.DayAcc, u.Efficiency, u.Limited, u.LimitedPower, u.LimitedPowerTypeData, u.OutdoorTempMin,
         u.OutdoorTempMax, u.FuelNr, u.FuelsMenyNr, u.SortNr, u.sort, u.Energy, u.FuelCO2, u.UseOwnFuel,
         u.CapitalCost, u.LifeTime);
    u.Connect = WorkMode::AllTogether;
    PrimEnergyDataFuel& f = u.Fuel;
    vary(f.nr, f.Name, f.NameShort, f.MenyNr, f.SortNr, f.UseEnergy, f.Energi, f.TypeName, f.Co2, f.CO2index,
         f.CO2name);
    varyPrice(vary, u.Price);
    // The fuel has a price record of its own beside the unit's, and both are varied.
    varyPrice(vary, f.PriceA);
    varyHeatPump(vary, u.heatPump);
    varySolar(vary, u.solar, u.solarCellUse);
    varyCurves(vary, u.curves);
    varyRetained(vary, u.retained);
    return u;
}

/// One unit of each kind, and solar cells.
void varySupply(FieldVarier& vary, Primärenergi& system) {
    vary(system.MaxType, system.Advanced);
    // Holds the pairs of kind and solar cells or not that are already taken. Inserting succeeds
    // only for a new pair, so the first catalogue entry of each pair gives the unit, and solar
    // cells get a unit even where another entry shares their kind.
    std::set<std::pair<UnitKind, bool>> seen;
    for (const auto& entry : catalogue().Heaters.entries)
        if (const PrimärEnergiUnits unit = standardUnit(catalogue(), entry.first);
            seen.insert({unit.Heater_TypeNr, unit.isSolarCells()}).second)
            system.units.push_back(variedUnit(vary, unit));
}

void varyHotWater(FieldVarier& vary, QVV_Class& r, HotWater_Class& m) {
    vary(r.Eff, r.Ene, r.ford, r.Name, r.TempKallvatten, r.TempVarmvatten, r.sorv, r.QVV_Type, r.DimMode,
         r.DimType, r.Area, r.AreaC, r.Lägenh, r.Lägenhc, r.YtaPerlagenh, r.Normflper, r.Normfl, r.Normflc,
         r.sannofl, r.sannoflc, r.QtvvPowc, r.Utnytj, r.Utnytjc, r.Tvvenergic, r.gm, r.Qm, r.Fi, r.a, r.racp,
         r.SecV3, r.POwer, r.Temp1, r.Temp2, r.Volume);
    // Both take the varied cold water temperature, so this must come after the call above; before
    // it they would hold the old value.
    r.TempKallvatten_s = r.TempKallvatten_v = r.TempKallvatten;
    vary(m.Menu, m.Consume, m.ConsumeSort, m.ColdWaterTempSummer, m.ColdWaterTempWinter, m.ColdWatertempAuto,
         m.HotWatertemp, m.SommerTemp, m.WinterTemp, m.SommerTempAndel, m.WinterTempAndel, m.BetweenTempAndel,
         m.SommerPart, m.WinterPart, m.SommerPartInv, m.WinterPartInv, m.PartSummerTime, m.PartSummerTimeAuto,
         m.PartWeekendTime, m.PartWeekendTimeAuto, m.PartNightTime, m.PartNightTimeAuto,
         m.Ackumlatorberäkning, m.DimEffekt, m.DimEffektAuto, m.MaxFlow, m.MaxFlowAuto, m.DurationOfMaxflow,
         m.Volume, m.VolumeAuto, m.UA, m.UA_Int, m.VVC_Exist, m.VVC_Power, m.VVC_PowerToWater, m.HeatBalance,
         m.HeatBalance_i, m.HeatBalance_o, m.HeatBalance_re, m.HeatBalance_inc, m.q, m.Qm, m.MenuTab,
         m.DetaledInputs, m.Distrub_Sort, m.VarmWaterRecy, m.PartDaytime, m.PartDaytimeAuto,
         m.MaxFlowDuration, m.ToIndoor, m.SommerCorr, m.WinterCorr);
}

// Makes the given number of parts before varying them, since the loop only reaches parts that
// exist. The mode is set by hand to the detailed one.
void varyHorizon(FieldVarier& vary, ShadingFactor& h, int parts) {
    h.Parts.resize(parts);
    h.WorkingMode = HorizonMode::Detailed;
    for (ShadingFactorData& p : h.Parts)
        vary(p.nr, p.Name, p.AngleLow, p.AngleHigh, p.TopAngleLow, p.TopAngleHigh, p.BottomAngleLow,
             p.BottomAngleHigh, p.OpacBottomAngleLow, p.OpacBottomAngleHigh, p.OpacTopAngleLow,
             p.OpacTopAngleHigh);
    vary(h.Name, h.EditData, h.Actual, h.Manual, h.DLL, h.Factors, h.ClassFactors, h.SkyView.edit(),
         h.TotalCounter, h.ShadeCounter, h.LattitudeDeg, h.Lattitude, h.Decl1, h.Decl2, h.Decla);
}

void varyBridges(FieldVarier& vary, UmClass& bridges) {
    bridges.BridgesIncluded = false;
    for (BridgeKind kind : bridgeKinds) {
        // The spread given here goes only to groups that the resize adds; a group already in the
        // list would keep its own.
        bridges.groups(kind).resize(2, {.Detalj = BridgeSpread::AllDifferent});
        for (BridgeGroup& group : bridges.groups(kind)) {
            vary(group.Name, group.Uvalue, group.NumberPerDirection);
            // Point bridges are the exception and keep the size they were made with.
            if (kind != BridgeKind::Point) vary(group.size);
        }
    }
}

void varyGround(FieldVarier& vary, BuildingSheild_Class& ground) {
    Basement_Class& b = ground.Base.Basement;
    vary(b.Enabled, b.GroundSlabAuto, b.DifferentZoneEnabled, b.Different_Day, b.Different_Week);
    for (Area_Class* a : {&b.Outdoor, &b.Ground, &b.BuildingZon, &b.GroundSlab})
        vary(a->Area, a->Uval, a->UA);
    // Must follow the loop, which varies this area too and would overwrite the 40.
    b.Ground.Area = 40;
    for (Basement_Value_Class& e : b.entries)
        vary(e.BasementTemp_High, e.BasementTemp_Low, e.OutDoorTemp_High, e.OutDoorTemp_Low, e.FromZone_Flow,
             e.FromOutAir_Flow, e.HeatFree, e.HeatEl);

    FloorheatClass& f = ground.Base.FloorHeat;
    vary(f.Enabled, f.UpperUVAL, f.LowerUVAL, f.PartOfHeating, f.PartOfGround, f.AutoTemp, f.Different_Day,
         f.Different_Week);
    for (Floorheat_Value_Class& e : f.entries)
        vary(e.FloorTemp_High, e.FloorTemp_Low, e.OutDoorTemp_High, e.OutDoorTemp_Low, e.CoolingEnabled,
             e.FloorTemp_HighAuto);

    GroundSlab_Class& slab = ground.Base.GroundSlab;
    vary(slab.AirInfluence, slab.Area, slab.Uval, slab.UA, slab.GroundTemp);
    for (XX_WallPart_Class& wall : ground.Wall) vary(wall.values, wall.flags);
    vary(ground.ROOF.values, ground.ROOF.flags);
}

void varyAdjacentArea(FieldVarier& vary, ExternalBuildingPart& a) {
    vary(a.Area, a.Uval, a.GlasPart, a.ShadeWarm, a.ShadeCold, a.Temp, a.BuildingTemp, a.BuildingTempLogic,
         a.FlowTempLogic);
    for (AdjacentOperation& o : a.operation)
        vary(o.Flow, o.FlowTemp, o.LowTemp, o.StartAirtempcooltemp, o.StopAirtempcooltemp, o.MaxTemp,
             o.AirCooling, o.Internalload, o.InternalloadE);
}

// The average and the other summary values are varied on their own, not worked out from the
// points, so they need not agree with the curve.
Shema variedSchedule(FieldVarier& vary, int points) {
    Shema s;
    s.Mat.resize(points);
    for (SchedulePoint& point : s.Mat) vary(point.time, point.level);
    vary(s.Namn, s.Avg, s.Vag, s.VagHygDag, s.VagHygNatt, s.VagHel, s.VagHalv, s.UppTVärde, s.UppEVärde,
         s.MaxEVärde, s.MaxEVärdeAuto);
    return s;
}

/// Every third place stays empty, and not the same ones on both day types.
void varySchedules(FieldVarier& vary, ShemaGrupp& schedules) {
    // Runs on through all four loops and is raised before the test: places 1 and 2 are filled, 3
    // is empty. A filled place has 2 to 6 points, place 1 three and place 4 six. The gaps shift
    // between the day types only while the number of places per day type is not a multiple of
    // three.
    int place = 0;
    for (DayType dayType : dayTypes)
        for (int roomType : {1, 2})
            for (ScheduleKind kind : Range<ScheduleKind::Fan, ScheduleKind::Machines>{})
                for (Season season : seasons)
                    if (++place % 3)
                        schedules.Tilldela_PShema({dayType, kind, season, roomType},
                                                  variedSchedule(vary, 2 + place % 5));
}

Project variedRecords() {
    FieldVarier vary;
    Project project;
    project.graphicModel = variedGraphicModel();
    project.measurePackage = variedMeasurePackage();
    project.rules = variedRules();
    project.passiveHouse = variedPassiveHouse();
    varySupply(vary, project.HeatingSystem);
    varyHotWater(vary, project.hotWaterRecord, project.hotWaterModel);
    varyBridges(vary, project.thermalBridges);
    varyGround(vary, project.groundConstructions);
    varyAdjacentArea(vary, project.adjacentArea);
    varySchedules(vary, project.schedules);
    // Only entries that a new project already has are varied, here and in the terminology; none
    // are added.
    for (LagerMaterialTyp& layer : project.layerMaterials.LagerMaterial)
        vary(layer.nr, layer.Tjocklek, layer.Editerad, layer.Exist);
    for (BenämningClass& entry : project.terminology.entries)
        vary(entry.RenameAllWords, entry.MittNamn, entry.NrInList, entry.NrInList_Ext);
    vary(project.terminology.UseThis, project.primaryEnergyFactors.UseStandard,
         project.primaryEnergyFactors.TAL);
    // Different numbers of parts, 3 and 2, tell the two horizons apart.
    varyHorizon(vary, project.buildingHorizon, 3);
    varyHorizon(vary, project.collectorHorizon, 2);
    return project;
}

}  // namespace

// The project is built at the first call and lives until the program ends. All callers share it,
// so a test that needs changes must make them in a copy.
const Project& projectWithRecords() {
    static const Project project = variedRecords();
    return project;
}
