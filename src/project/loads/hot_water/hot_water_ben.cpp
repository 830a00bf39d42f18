/*
 * Carries a hot-water input through a draft: benDraftOf fills it from the project, updateBen
 * settles all that follows from the typed values, and storeBen writes it back. updateBen applies
 * the locks and even shares first, copies the draft into the record, and then works out the
 * energy. The peak power needs that energy, and UpdateLinkedValues in turn needs the peak power.
 * The setters for building and lock do not call updateBen themselves, so it has to be run after
 * them.
 */
#include "project/loads/hot_water/hot_water_ben.h"

#include <cmath>

#include "core/arithmetic.h"
#include "core/rounding.h"
#include "project/project.h"

namespace {

/// The share of the week's use, %, that the five working days take when it is even, as it is shown.
constexpr float evenWorkdayShare = 71.43f;

// A false flag marks the typed link, the way updateBen writes them. The search runs from the power
// back towards the area, so the typed link nearest the power wins. With every flag up to the flats
// true, the area is the starting point.
ChainInput inputOf(const QVV_Class& record) {
    if (!record.QtvvPowc) return record.QtvvPowTotc ? ChainInput::Power : ChainInput::SpecificPower;
    if (!record.sannoflc) return ChainInput::ProbableFlow;
    if (!record.Normflc) return ChainInput::NormFlow;
    if (!record.Lägenhc) return ChainInput::Flats;
    return ChainInput::Area;
}

/// The summer half-year and the winter half-year of a monthly profile; April and October go halves.
std::pair<double, double> halfYears(const PerMonth<float>& profile) {
    // Each half counts six months, so a profile of ones gives 6 and 6.
    const double summer =
        profile(4) / 2.0 + profile(5) + profile(6) + profile(7) + profile(8) + profile(9) + profile(10) / 2.0;
    const double winter = profile(10) / 2.0 + profile(11) + profile(12) + profile(1) + profile(2) +
                          profile(3) + profile(4) / 2.0;
    return {summer, winter};
}

}  // namespace

HotWaterBuilding recordBuildingOf(BenBuilding building) {
    switch (building) {
        case BenBuilding::SmallHouse:
        case BenBuilding::BlockOfFlats: return HotWaterBuilding::Dwellings;
        case BenBuilding::Office: return HotWaterBuilding::Office;
        default: return HotWaterBuilding::Other;
    }
}

// The record has one type for both kinds of dwelling, so the building's own kind has to tell them
// apart. Dwellings in anything but a detached house come back as a block of flats.
BenBuilding benBuildingOf(HotWaterBuilding building, const BuildingUse& use) {
    switch (building) {
        case HotWaterBuilding::Dwellings:
            return use.kind == BuildingKind::DetachedHouse ? BenBuilding::SmallHouse
                                                           : BenBuilding::BlockOfFlats;
        case HotWaterBuilding::Office: return BenBuilding::Office;
        default: return BenBuilding::Other;
    }
}

float standardEnergy(BenBuilding building) {
    switch (building) {
        case BenBuilding::SmallHouse: return 20;
        case BenBuilding::BlockOfFlats: return 25;
        default: return 2;
    }
}

// Summer and winter cold water weigh equally. With hot water at 55 °C, cold at 5 °C and a racp of
// 4.18, a cubic metre takes 50 · 4.18 / 3.6 = 58 kWh.
double BenDraft::energyPerCubicMetre() const {
    return (hotWaterTemp - (coldWinter + coldSummer) / 2.0) * hot.record.racp / 3.6;
}

PerMonth<float> BenDraft::relativeLift() const {
    const WrappedMonthProfile cold = Calc_TempProfile(coldSummer, coldWinter);
    PerMonth<float> lift;
    double sum = 0;
    // Assigns the month's lift and adds it in one go. The sum must be complete before the next
    // loop divides by its mean; a year without any lift falls back to 1 for each month.
    for (int m : months) sum += lift(m) = hotWaterTemp - cold(m);
    for (int m : months) lift(m) = static_cast<float>(divideOr(double{lift(m)}, sum / 12, 1.0));
    return lift;
}

double BenDraft::yearFromMonth() const {
    // In single precision, as the month's value and the profiles are held.
    const PerMonth<float> lift = relativeLift();
    const auto& energyProfile = QVV_Class::Profile_Energy_UnCalc;
    const auto& flowProfile = QVV_Class::Profile_Flow;
    const auto value = static_cast<float>(monthValue);
    float mean = 0;
    switch (spread) {
        case YearSpread::TypicalEnergy:
            // The typical distribution adds 0.07 MWh to the year; the other spreads add nothing.
            for (int m : months) mean += energyProfile(m) / 12.0f;
            return divideOr(12 * value * mean, energyProfile(month)) + 0.07f;
        case YearSpread::ConstantFlow:
            for (int m : months) mean += lift(m) / 12.0f;
            return divideOr(12 * value * mean, lift(month));
        case YearSpread::TypicalFlow:
            for (int m : months) mean += flowProfile(m) * lift(m) / 12.0f;
            return divideOr(12 * value * mean, flowProfile(month) * lift(month));
        default: return 12 * value;
    }
}

double BenDraft::peakPower() const {
    // An even spread matches none of the tests below and keeps these ones.
    PerMonth<float> profile = PerMonth<float>::filledWith(1);
    const PerMonth<float> lift = relativeLift();
    for (int m : months) {
        if (spread == YearSpread::TypicalEnergy) profile(m) = hot.options.DedoVEVU_Factors(m);
        if (spread == YearSpread::ConstantFlow) profile(m) = lift(m);
        if (spread == YearSpread::TypicalFlow) profile(m) = QVV_Class::Profile_Flow(m) * lift(m);
    }
    const auto [summer, winter] = halfYears(profile);
    const double half = (summer + winter) / 2;
    // A half-year's departure from the mean is enlarged one and a half times. Halves of 5 and 7
    // have the mean 6 and give the factors 0.75 and 1.25.
    const std::array seasons{1 + 1.5 * divideOr(summer - half, half),
                             1 + 1.5 * divideOr(winter - half, half)};
    // Share of the use over share of the time, so 1 means even use. Half of the day's water in ten
    // of the 24 hours gives 50 · 24 / 1000 = 1.2.
    const double week = workdayShare * 7 / 500.0, day = dayShare * 24 / 1000.0;
    double peak = 0;
    for (double season : seasons)
        for (double dayType : {week, 2 - week})
            for (double part : {day, 2 - day}) peak = std::max(peak, season * dayType * part);
    // The year's MWh become a mean power in kW before the peak factor: 8.76 MWh is 1 kW on
    // average.
    return yearEnergy * 1000 / 8760 * peak;
}

// Only Eff is stored; the total and the specific power are both worked out from it. Eff counts per
// m² of hot.floorArea, the specific power per m² of record.Area: 2 W/m² over 500 m² is 1 kW, which
// is 4 W/m² over an area of 250 m².
double BenDraft::power() const { return hot.record.Eff(DayPart::WholeDay) * hot.floorArea / 1000.0; }

void BenDraft::setPower(double kilowatts) {
    hot.record.Eff(DayPart::WholeDay) = static_cast<float>(divideOr(kilowatts * 1000, double{hot.floorArea}));
}

double BenDraft::specificPower() const { return divideOr(power() * 1000, double{hot.record.Area}); }

void BenDraft::setSpecificPower(double wattsPerSquareMetre) {
    setPower(hot.record.Area * wattsPerSquareMetre / 1000);
}

BenDraft benDraftOf(const Project& project) {
    BenDraft draft;
    draft.hot = hotWaterDraftOf(project);
    draft.hot.rounding = {.flowSteps = 10, .powerInKilowatts = true, .powerSteps = 1000};
    QVV_Class& record = draft.hot.record;
    draft.building = benBuildingOf(draft.hot.building(), project.Bv_Byggnad_Typ);
    if (draft.building == BenBuilding::BlockOfFlats) setFirstMethod(draft.hot);
    draft.input = inputOf(record);
    draft.areaSameAsBuilding = record.AreaC;
    record.NormflperC = false;
    record.Tvvenergic = false;
    draft.hot.tank = record.Volume;

    const HotWaterOptions& options = draft.hot.options;
    // With the split on, the options hold the losses and the water's own energy apart. Without it
    // the record's whole figure counts as the water's own.
    draft.losses = options.Bl_VvcSplit ? options.Bv_VvcValue1 : 0;
    draft.specificEnergy = options.Bl_VvcSplit ? options.Bv_VvcValue2 : record.Ene(DayPart::WholeDay);
    // Per m² of the building here. A new draft has its energy given by the year, so updateBen
    // keeps this value and works out the specific energy anew over record.Area.
    draft.yearEnergy = draft.specificEnergy * draft.hot.floorArea / 1000;

    draft.hotWaterTemp = record.TempVarmvatten;
    draft.coldSummer = record.TempKallvatten_s;
    draft.coldWinter = record.TempKallvatten_v;
    draft.dayShare = record.ford;
    // A stored share within 0.1 of the even one counts as even, and updateBen then sets it to
    // exactly that.
    draft.evenDay = std::abs(record.ford - evenDayShare) < 0.1f;
    const HotWater_Class& model = project.hotWaterModel;
    draft.evenWeek = model.PartWeekendTimeAuto;
    // The stored split comes back as it was left, all of the week on working days included.
    draft.workdayShare = 100 - model.PartWeekendTime;
    // The options tell only whether the typical distribution is in use, so every other spread
    // comes back as constant flow.
    draft.spread = options.DedoVEVU_Aktiv ? YearSpread::TypicalEnergy : YearSpread::ConstantFlow;
    draft.wholeBuilding = record.sorv;
    updateBen(draft);
    return draft;
}

void updateBen(BenDraft& draft) {
    if (draft.standardLock) {
        draft.input = ChainInput::Area;
        draft.areaSameAsBuilding = true;
        draft.spread = YearSpread::ConstantFlow;
        draft.energyInput = EnergyInput::Standard;
    }
    if (draft.evenDay) draft.dayShare = evenDayShare;
    if (draft.evenWeek) draft.workdayShare = evenWorkdayShare;

    QVV_Class& record = draft.hot.record;
    const ChainInput input = draft.input;
    // The area can be typed only as the first link; with a later link typed, the flag is set
    // whatever areaSameAsBuilding says.
    record.AreaC = draft.areaSameAsBuilding || input != ChainInput::Area;
    record.Lägenhc = input != ChainInput::Flats;
    record.Normflc = input != ChainInput::NormFlow;
    record.sannoflc = input != ChainInput::ProbableFlow;
    // Rests on the order of ChainInput: the two ways of typing a power must stay last.
    record.QtvvPowc = input < ChainInput::Power;
    record.QtvvPowTotc = input == ChainInput::Power;
    record.TempVarmvatten = draft.hotWaterTemp;
    // The design power warms the water from the warmer of the two cold-water temperatures: the smaller lift.
    record.TempKallvatten = std::max(draft.coldSummer, draft.coldWinter);
    record.TempKallvatten_s = draft.coldSummer;
    record.TempKallvatten_v = draft.coldWinter;
    record.ford = draft.dayShare;
    record.sorv = draft.wholeBuilding;

    const double perCubicMetre = draft.energyPerCubicMetre();
    const double area = record.Area;
    // Each case starts from the typed value and derives the other two. At 58 kWh/m³, 100 m³ make
    // 5.8 MWh, or 29 kWh/m² on 200 m².
    switch (draft.energyInput) {
        case EnergyInput::Volume:
            draft.yearEnergy = draft.volume * perCubicMetre / 1000;
            draft.specificEnergy = divideOr(draft.yearEnergy * 1000, area);
            break;
        case EnergyInput::YearEnergy:
            draft.specificEnergy = divideOr(draft.yearEnergy * 1000, area);
            draft.volume = divideOr(draft.yearEnergy * 1000, perCubicMetre);
            break;
        case EnergyInput::SpecificEnergy:
            draft.yearEnergy = draft.specificEnergy * area / 1000;
            draft.volume = divideOr(draft.yearEnergy * 1000, perCubicMetre);
            break;
        case EnergyInput::Standard:
            draft.specificEnergy = standardEnergy(draft.building);
            draft.yearEnergy = area * draft.specificEnergy / 1000;
            draft.volume = divideOr(draft.yearEnergy * 1000, perCubicMetre);
            break;
    }
    // Has to follow the switch, as the peak power is scaled by the year's energy settled there.
    draft.hot.minDesignPower = static_cast<float>(draft.peakPower());
    UpdateLinkedValues(draft.hot);
}

// setFirstMethod alters the draft as well as giving an answer. The building test must stay first
// in the return, since it keeps that call to blocks of flats.
bool setBenBuilding(BenDraft& draft, BenBuilding building) {
    draft.building = building;
    setBuilding(draft.hot, recordBuildingOf(building));
    // A block of flats is dimensioned by the first method only, as an office is.
    return building != BenBuilding::BlockOfFlats || !setFirstMethod(draft.hot);
}

void setStandardLock(BenDraft& draft, bool on) {
    // Released, the energy stays given by the standard use until another way of giving it is chosen.
    draft.standardLock = on;
}

void storeBen(Project& project, const BenDraft& draft) {
    // The changes below go into a copy, so the caller's draft stays as it is.
    HotWaterDraft hot = draft.hot;
    QVV_Class& record = hot.record;
    record.QVV_Type = static_cast<std::int16_t>(recordBuildingOf(draft.building));
    record.Volume = hot.tank;
    record.Profile_Temp = Calc_TempProfile(draft.coldSummer, draft.coldWinter);

    // The energy is held per m² of the building, with the circulation's losses beside the hot water's own.
    const float energy = static_cast<float>(divideOr(draft.yearEnergy * 1000, double{hot.floorArea}));
    HotWaterOptions& options = hot.options;
    options.Bl_VvcSplit = draft.losses > 0;
    if (options.Bl_VvcSplit) {
        options.Bv_VvcValue1 = draft.losses;
        options.Bv_VvcValue2 = energy;
    }
    // The record holds use and losses together: 20 and 4 kWh/m² are stored as 24, and the split
    // above lets benDraftOf take them apart again.
    record.Ene(DayPart::WholeDay) = energy + std::max(draft.losses, 0.0f);
    options.DedoVEVU_Aktiv = draft.spread == YearSpread::TypicalEnergy;
    storeHotWater(project, hot);

    HotWater_Class& model = project.hotWaterModel;
    // The project holds the weekend's part, the draft the working days'. A weekend within 0.01 of
    // the equal share is stored as automatic and with exactly that share.
    const float weekend = 100 - draft.workdayShare;
    model.PartWeekendTimeAuto =
        draft.evenWeek || std::abs(weekend - HotWater_Class::equalWeekendShare) <= 0.01f;
    model.PartWeekendTime = model.PartWeekendTimeAuto ? HotWater_Class::equalWeekendShare : weekend;
}
