/*
 * Builds a package of two measures and the trace of an analysis, with values moved off their
 * defaults. The package hands one varier to both helpers and then uses it on its own fields, so
 * the count never starts again and a real number or text from one part is not repeated in another
 * by the same step.
 */
#include "support/records/varied_measures.h"

#include "support/records/field_varier.h"

namespace {

TotalAnalysÅtgärdClass variedMeasure(FieldVarier& vary, std::int16_t place) {
    TotalAnalysÅtgärdClass m;
    // The place is given, not varied, so the two measures are numbered 1 and 2.
    m.nr = place;
    m.data = {"0,25", "värme.qhh"};
    m.Help = {"0", "Titel", "Källa", "Beskrivning"};
    vary(m.Namn, m.Datum, m.Version, m.Beskrivning, m.GlobalString, m.Färg, m.typ, m.UnderTyp, m.UseHorisont,
         m.UseHorisontFile, m.Detajed_indata, m.Detajed_indata_enabled, m.Andel, m.fasad, m.ROOF, m.Ground,
         m.ÅtgärdadArea, m.ÅtgärdadAreaLock, m.SolarAreaÅtgärd, m.WorkDayAction, m.WeekEndAction, m.DayAction,
         m.NightAction, m.PartOfRoom, m.RumVal, m.PartOfBatch, m.ZonVal, m.kostnad, m.KostnadSort,
         m.KostnadSortAntal, m.DriftKostnad, m.DriftKostnadSort, m.DriftKostnadSortAntal, m.Brukstid,
         m.prioritet, m.OrdningsPlats, m.EfterAnnanÅtgärd, m.SkallGrupp, m.KombinationsIndex,
         m.EjKombinationsIndex);
    for (MeasureDetail& detail : m.details) vary(detail.Detalj, detail.DetaljText);
    return m;
}

AnalysisTrace variedTrace(FieldVarier& vary) {
    AnalysisTrace t;
    // The empty text in the middle matters: a list that dropped it would come back with two
    // entries instead of three.
    t.ProcessSimulationText = {"first", "", "third"};
    t.fixedPlaces = {{2, 3}, {1, 4}};
    t.CalcPart = {0, 1, 2};
    vary(t.TotalInvestering, t.TotalBesparing, t.BasKostnad, t.ElBehov, t.Fob, t.MaxTal,
         t.AntalImplementeringar, t.ProcessSimulation, t.Starttid, t.AntalSimulations, t.ActualSimulations,
         t.SimuleringsAntal, t.StepCombineNrOf, t.TotalTid, t.KvarTid, t.TidsAndel, t.StepWidth,
         t.AnalyticTime);
    return t;
}

}  // namespace

TotalAnalysClass variedMeasurePackage() {
    FieldVarier vary;
    TotalAnalysClass p;
    // Braces are evaluated from left to right, so the first measure takes the lower counts and the
    // outcome is the same on every run.
    p.measures = {variedMeasure(vary, 1), variedMeasure(vary, 2)};
    p.lastAnalysis = variedTrace(vary);
    // Named outright, because varying an enum only adds 1 to its code.
    p.ValKod = MeasureRanking::SavingPerKrona;
    vary(p.Namn, p.Datum, p.Version, p.SparaMall_filnamn, p.typ, p.CombinedBuilding, p.BATCH_UseFile,
         p.BatchRunDescriptionFile, p.KombineraÅtgärder, p.Combine, p.EfterAnnanÅtgärd, p.TaVärmeSist,
         p.LägstaLönsamhet, p.LägstaLönsamhetInd, p.LägstaLönsamhetVärme, p.LägstaLönsamhetIndVärme,
         p.SolarArea, p.SolarAreaRoof, p.PrisVärme, p.PrisVärmeVal, p.PrisEl, p.PrisElVal, p.PrisKyla,
         p.PrisKylaVal, p.MedelBrukstid, p.AntalBrukstider, p.DrawBruksLines, p.AnvändBrukstidsfärg);
    // Varies the entries a new package already has, and adds none.
    for (MeasureGroup& g : p.groups) vary(g.Gruppnamn, g.GruppKostnad, g.GruppKostnadsSort, g.GruppVal);
    for (LifetimeClass& l : p.lifetimes) vary(l.BrukstidsTid, l.BrukstidsFärg);
    return p;
}
