#pragma once

// What an analysis of a measure package works out, slot by slot. Slot 0 is the building before any measure;
// the step-wise analysis fills slot s with step s, the combination analysis one slot per simulation.

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

#include "core/array.h"

/// Index k of the per-carrier values, as the result rows and printouts read them.
enum class CarrierIndex : std::int16_t {
    Total = 0,            ///< 1 + 2 + 3 + 4
    Electricity = 1,      ///< the building's electricity and that bought by electric units, less solar cells
    Heat = 2,             ///< bought by the other units: 11 + 15
    DistrictCooling = 3,  ///< cooling bought as such
    Reserved = 4,         ///< always 0
    Chillers = 5,         ///< electricity of the chillers, also where it is inside 1
    Fuels = 11,           ///< bought by units of fuels 1 and 2
    UnitElectricity = 12,
    ChillerElectricity = 13,  ///< 5 where cooling is not bought, else 0
    BuildingElectricity = 14,
    OtherFuels = 15,  ///< bought by units of the other fuels
    OtherFuel = 16,   ///< the one fuel of those units, or -999
    MeanUValue = 17,  ///< the building's mean U-value, W/m²K
    SolarCells = 18,
    Fuel15 = 19,  ///< bought by units of fuel 15
};
using CarrierValues = Array<float, Range<0, 25>>;

inline constexpr int lastSlot = 355;
using Slots = Range<0, lastSlot>;

/// Marker values of the tables, compared and shown as numbers.
namespace marker {
inline constexpr float failedInvestment = 999999;  ///< investment of a step whose measure failed
inline constexpr float failed = -999999;           ///< its savings, profitability and rate
inline constexpr float freeSaving = 99999;         ///< profitability and rate of a saving without investment
inline constexpr float noRate = -9999;             ///< no internal rate
inline constexpr float noSingleFuel = -999;
}  // namespace marker

/// Everything filed for one slot. Energies kWh a year and powers kW, of the whole building; money kr.
struct SlotResults {
    CarrierValues EnergiResult;        ///< bought after the step
    CarrierValues EffektResult;        ///< the power with it
    CarrierValues DriftKostnad;        ///< what it costs a year
    CarrierValues EnergiBesparing;     ///< saved against the step's reference
    CarrierValues EffektBesparing;     ///< -999999 at 0 when the step's measure failed
    CarrierValues Besparing;           ///< money saved a year against the reference
    CarrierValues EnergiResultTot;     ///< bought with all measures up to the step
    CarrierValues BesparingTot;        ///< saved by all measures up to the step
    CarrierValues EnergiBesparingTot;  ///< energy saved by all measures up to the step
    CarrierValues BesparingI;          ///< the step's own money saving
    CarrierValues EnergiBesparingI;    ///< the step's own energy saving

    float kostnad = 0, KostnadTot = 0, KostnadI = 0;        ///< investment, kr
    float Brukstid = 0, BruksTidTot = 0, BrukstidI = 0;     ///< economic lifetime, years
    float Lönsamhet = 0, LönsamhetTot = 0, LönsamhetI = 0;  ///< money saved a year per invested krona
    float EnergiLönsamhet = 0, EnergiLönsamhetTot = 0;      ///< kWh saved a year per invested krona
    float IntRänta = 0, IntRäntaTot = 0, IntRäntaI = 0;     ///< internal rate of return, %

    QString Beskrivning;             ///< the measure's name, or the combination's text
    std::int16_t NollStällning = 0;  ///< 1 at the first slot of each level of the combination analysis
    std::int16_t ValdÅtgärd = 0;     ///< the measure chosen at the step
    std::int16_t CalcPart = 0;       ///< 1 ordinary measures, 2 heating measures taken last
    QString ProcessSimulationText;   ///< the measure simulated in a combination slot
    bool operator==(const SlotResults&) const = default;
};

/// One row of the analysis window: 22 columns.
using ResultRow = std::array<QString, 22>;

/// The state of the last analysis of a package.
struct AnalysisState {
    std::vector<SlotResults> table = std::vector<SlotResults>(Slots::size);
    SlotResults& slot(int n) { return table[Slots::offset(n)]; }
    const SlotResults& slot(int n) const { return table[Slots::offset(n)]; }

    // By measure number, 0..355
    std::vector<std::int16_t> ÅtgärdGenomförd = std::vector<std::int16_t>(356, 1);  ///< 1: applied
    std::vector<QString> ÅtgärdFelText = std::vector<QString>(356);                 ///< why it was not
    std::vector<std::int16_t> TotalAnalysOrdning = std::vector<std::int16_t>(356);  ///< step that took it
    std::vector<std::array<std::int16_t, 6>> FelVisat = std::vector<std::array<std::int16_t, 6>>(356);
    std::vector<std::int16_t> ÅtgärdLåst = std::vector<std::int16_t>(356);  ///< part of the chosen package
    /// The last step-wise trial of each measure, against the building of the step before: what the measures
    /// left out save. A measure of a combination group has the trial of its group.
    std::vector<SlotResults> lastTrial = std::vector<SlotResults>(356);
    std::vector<std::int16_t> PlatsAvÅtgärd = std::vector<std::int16_t>(256);  ///< fixed place of a measure
    std::vector<std::int16_t> ÅtgärdPåPlats = std::vector<std::int16_t>(256);  ///< measure at a fixed place
    std::int16_t FelAntal = 0;                                                 ///< failures reported so far
    std::int16_t AntalFastaPlatser = 0;   ///< measures with a fixed place
    std::int16_t AntalProv = 0;           ///< measures when each must and combination group counts once
    std::int16_t AntalÅtgärderValda = 0;  ///< steps taken
    std::int16_t AntalImplementeringar = 0;
    std::int16_t MaxTal = 0;
    float BasKostnad = 0;  ///< entered cost of the measures combined so far
    float ElBehov = 0;
    std::array<float, 6> BästaVärden{};  ///< 1 profitability, 2 saving, 3 energy per krona, 4 energy, 5 rate
    float SolarArea = 999999;            ///< area left for solar collectors and cells, m²
    float TotalInvestering = 0, TotalBesparing = 0, MedelBrukstid = 30;
    std::int16_t ProcessSimulation = 0;  ///< 1 after a combination analysis

    // Progress
    std::int16_t AntalSimulations = 0;                  ///< year simulations planned
    std::int16_t ActualSimulations = 0;                 ///< done
    Array<std::int16_t, Range<0, 2>> SimuleringsAntal;  ///< planned: 0 years, 1 buildings, 2 zones
    std::int32_t StepCombineNrOf = 1;
    float StepWidthA = 0;   ///< share of the analysis per simulation
    float StepWidthSI = 0;  ///< share done
    float StepWidthSAA = 0;
    std::int32_t TotalTid = 0, KvarTid = 0;  ///< estimated total and remaining time, s
    double Starttid = 0;                     ///< when it began, s on the analysis's clock
    std::int16_t Calcmode = 0;

    // What the window shows
    std::vector<ResultRow> resultRows;     ///< one row for each step taken
    std::vector<ResultRow> candidateRows;  ///< the candidates of the step under way
    /// The candidate rows of each step as they were written, for showing them again.
    std::vector<std::vector<ResultRow>> ResultatRader = std::vector<std::vector<ResultRow>>(100);
    QString ResCoop;        ///< the summary
    QString RunindicSiffX;  ///< the progress text
    /// A step-wise analysis met a year whose heat the heating system did not cover, or whose radiators
    /// were asked for less than no heat (then `negativeRadiatorEnergy` too).
    bool VÄRMESAKNAS = false;
    bool negativeRadiatorEnergy = false;
};
