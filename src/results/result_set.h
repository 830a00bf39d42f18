#pragma once

#include <span>

#include "results/term.h"

/// The single terms of a result set.
enum class Term : std::int16_t {
    FanPart,            ///< fan electricity, also a heat gain
    SolCellPart,        ///< electricity from solar cells
    AuxPart,            ///< electricity of equipment, and its heat
    LightPart,          ///< lighting electricity, and its heat
    PersonPart,         ///< heat from persons
    SolarPart,          ///< solar heat through windows
    TotalHeat,          ///< radiators, heating coil and hot water
    SecHeat,            ///< room heat that makes up for cool supply air
    CoolTotal,          ///< cooling coil and water-borne cooling
    CoolDistrict,       ///< district cooling
    BuildingCool,       ///< the building's net need of cooling
    CoolCh,             ///< the same as a negative heat need
    CoolNeed,           ///< no calculation fills it; the user may edit it in a combined result
    CoolMach,           ///< cooling made for the supply air
    CoolMachEl,         ///< electricity of that cooling machine
    CoolMachDi,         ///< district cooling for the supply air
    CoolMachWater,      ///< water-borne cooling
    CoolMachWaterEl,    ///< electricity of the water-side cooling machine
    CoolMachWaterDi,    ///< district cooling on the water side
    CoolMachWaterFree,  ///< free cooling on the water side
    CoolBatt,           ///< the cooling coil in the supply air
    CoolHX,             ///< cooling recovered by the heat exchanger
    HeatRad,            ///< radiators: BuildingHeat and SecHeat
    BuildingHeat,       ///< the building's net need of heat
    HeatBatt,           ///< the heating coil in the supply air
    HeatHX,             ///< heat recovered by the heat exchanger
    HotWater,           ///< heat for domestic hot water
    ExtraEl,            ///< extra electrical users, whose heat does not reach the rooms
    ElTotal,            ///< all electricity but that of the heat supply
    HeatWaterWaist,     ///< heat that leaves with the drained hot water

    PrimEnergy_Radiator,        ///< energy bought for the radiators
    PrimEnergy_Ventilation,     ///< energy bought for the heating coil
    PrimEnergy_Hotwater,        ///< energy bought for hot water
    PrimEnergy_Total,           ///< energy bought for all three
    PrimEnergy_SolarCollector,  ///< heat from solar collectors
    BBR,  ///< Ene holds the older reports' specific energy (whole day) and rule version (day); see BBR24
};
using Terms = Range<Term::FanPart, Term::BBR>;
/// The terms that the balance fills.
using BalanceTerms = Range<Term::FanPart, Term::HeatWaterWaist>;
/// The terms that are filled after the balance, and that adding sets does not combine.
using SupplyTerms = Range<Term::PrimEnergy_Radiator, Term::BBR>;

constexpr Term termOf(LoadKind kind) {
    return kind == LoadKind::Lighting  ? Term::LightPart
           : kind == LoadKind::Persons ? Term::PersonPart
                                       : Term::AuxPart;
}

/// The way heat passes the envelope. Out and In are both booked as positive.
enum class HeatFlow : std::int16_t { Sum = 0, Out = 1, In = 2 };
using HeatFlowsAndSum = Range<HeatFlow::Sum, HeatFlow::In>;
using HeatFlows = Range<HeatFlow::Out, HeatFlow::In>;
inline constexpr HeatFlows heatFlows;

/// The parts of the envelope and their sums. Each group of four lies in the order of Facade.
// clang-format off
enum class Element : std::int16_t {
    Total = 0,
    Base = 1,
    WallSouth, WallEast, WallWest, WallNorth, Walls,
    WindowSouth, WindowEast, WindowWest, WindowNorth, Windows,
    DoorSouth, DoorEast, DoorWest, DoorNorth, Doors,
    FacadeSouth, FacadeEast, FacadeWest, FacadeNorth, AllFacades,  ///< wall, windows and doors together
    OpaqueRoof, RoofWindows, Roof,
};
// clang-format on
using Elements = Range<Element::Total, Element::Roof>;
inline constexpr Elements elements;

/// The share of one facade in the group Walls, Windows, Doors or AllFacades.
constexpr Element elementOf(Element group, Facade facade) {
    return static_cast<Element>(static_cast<int>(group) - 4 + static_cast<int>(facade));
}

/// The results of a year, a month, a day type or a combination of zones: `set[Term::HeatRad].Ene(part)`.
struct ResultatClass {
    /// Every table starts zeroed by its own initialiser. Written out, so that a set made in a vector is not
    /// zeroed a second time first.
    ResultatClass() {}

    Array<FysikalClass, Terms> terms;
    // The loads are kept for the three kinds that the load input has; nothing asks for a further kind.
    /// The internal loads as entered, by season. Here Ene is a power too: the mean with the energy
    /// coincidence, W/m². Season::Both holds the larger of the two seasons' powers and peaks, and no energy.
    Array<FysikalClass, LoadKinds, SeasonsAndBoth> user;
    /// The same after the building's mass has moved heat between day and night; Season::Both stays empty.
    Array<FysikalClass, LoadKinds, SeasonsAndBoth> Exch;

    // The breakdown of the losses.
    Array<FysikalClass, HeatFlowsAndSum, Elements> Transmission;  ///< heat through the envelope
    Array<FysikalClass, HeatFlowsAndSum> Vent;                    ///< heat with the ventilation air
    Array<FysikalClass, HeatFlowsAndSum> OfriVent;                ///< heat with air leakage

    bool operator==(const ResultatClass&) const = default;
    [[gnu::always_inline]] FysikalClass& operator[](Term term) { return terms(term); }
    [[gnu::always_inline]] const FysikalClass& operator[](Term term) const { return terms(term); }

    /// Clears what a heat balance adds into. Loads, peaks and composite terms stay.
    void SetNew();
    /// As SetNew, but the solar gain, hot water and the two electricity totals stay, and of the solar cells
    /// and the drain loss only the energies are cleared.
    void SetNewX();
    /// Does nothing: a set is ready for use as it is made.
    void NewSet() {}
    /// Clears all powers and energies.
    void Zero();
    /// Clears all powers.
    void ZeroEffect();
    /// Sums day and night energies into the whole day, and clears the supply terms.
    void SumEne();
    /// Forms whole-day energies and powers of all terms but the drain loss.
    void SumDay();
    /// Floors all but the drain loss and the supply terms; see FysikalClass::SetMin.
    void SetMin(float least);

    // These cover the breakdown, and clear the powers of the supply terms.
    void MultiplyEnergy(float factor);
    void AddOne(const ResultatClass& other);
    /// Makes each term's whole-day power the larger of its day's and its night's, over the terms AddOne
    /// covers.
    void peaksOverWholeDay();
    /// Adds `time` × the other's energies; see FysikalClass::AddOneTime.
    void AddOneTime(const ResultatClass& other, float time);

    // These leave the breakdown as it is, and clear the powers of the supply terms. The forms with a base
    // make this set the base combined with the other; the base may be this set. Periods of their own time are
    // added with addPeriods.
    void SetResultat(const ResultatClass& other);
    /// The same as SetResultat: takes over the accumulation of the day types.
    void SET_ALL(const ResultatClass& other) { SetResultat(other); }
    void AddTime(const ResultatClass& other, float share);
    void AddTime(const ResultatClass& base, const ResultatClass& other, float share);
    void AddArea(const ResultatClass& other, float share);
    void AddArea(const ResultatClass& base, const ResultatClass& other, float share);
    /// FysikalClass::Add of each term but the solar cells', which stays as it was.
    void Add(const ResultatClass& base, const ResultatClass& other, float time = 1, float area = 1);

    /// Adds the breakdown of a period that lasts `share` of the time.
    void addBreakdown(const ResultatClass& other, float share);
    /// AddTime and addBreakdown of each of `periods` in turn, each for the whole time.
    void addPeriods(std::span<const ResultatClass> periods);
    /// Forms the sums of Out and In and the whole-day energies of the breakdown.
    void SetSumEne_Transmission();
    /// Forms the whole-day energy and power of the solar gain.
    void SetSumSolar();
};

/// The twelve months, and under 0 the year that they make up.
using MonthSets = Array<ResultatClass, YearAndMonths>;
