/*
 * Keeps the hot-water dialog's draft consistent and carries it between the project and the dialog.
 * hotWaterDraftOf unpacks and repairs the stored record, the setters change the draft, and
 * storeHotWater packs it again. UpdateLinkedValues derives the automatic values, and a setter that
 * leaves them stale needs it to be called afterwards. setFlats and renewLinkedValues run the same
 * chain on a temporary draft and write back only part of the result.
 */
#include "project/loads/hot_water/hot_water_input.h"

#include <cmath>

#include "core/arithmetic.h"
#include "core/rounding.h"
#include "project/project.h"

namespace {

using enum DayPart;

// Columns are gm, Qm, Fi and a. ownValuesMethod has no row, so setMethod branches it off before
// the lookup.
constexpr Array<FlowParameters, Range<premisesMethod, ownValuesMethod - 1>> methods{
    {0.2f, 0.2f, 0.015f, 3.1f},
    {0.15f, 0.2f, 0.015f, 3.1f},
    {0.08f, 0.25f, 0.015f, 3.1f},
    {0.07f, 0.3f, 0.015f, 3.1f},
    {0.15f, 0.27f, 0.015f, 3.1f}};

FlowParameters parametersOf(const QVV_Class& record) { return {record.gm, record.Qm, record.Fi, record.a}; }

double roundTo(double value, double stepsPerUnit) { return std::round(value * stepsPerUnit) / stepsPerUnit; }

/// Rounded in the unit that is shown, so that what is stored is what the user saw.
float roundAsShown(const HotWaterDraft& draft, double value, double stepsPerUnit) {
    // With a factor of 2 and 10 steps, 12.34 is shown as 24.68, rounded to 24.7 and stored as
    // 12.35.
    const double factor = draft.shownPerStored();
    return static_cast<float>(divideOr(roundTo(value * factor, stepsPerUnit), factor, value));
}

/// kJ for each litre.
double heatPerLitre(const QVV_Class& record) {
    return double{record.racp} * (record.TempVarmvatten - record.TempKallvatten);
}

float probableFlow(const QVV_Class& record, double stepsPerLitre) {
    return static_cast<float>(roundTo(probableFlow(parametersOf(record), record.Normfl), stepsPerLitre));
}

/// Older files mark the method with a minus, and no method with -99.
int storedMethod(const QVV_Class& record) {
    const int method = std::abs(record.DimType);
    return method <= ownValuesMethod ? method : premisesMethod;
}

/// The day parts have the whole day's power, and their shares of its energy.
QVV_Class spreadOverDayParts(QVV_Class record) {
    for (DayPart part : dayParts) {
        // Power is a rate and is copied, while energy goes by hours: an 8-hour part of 30 gets 10.
        record.Eff(part) = record.Eff(WholeDay);
        record.Ene(part) = static_cast<float>(record.Ene(WholeDay) * (hoursPerDay(part) / 24.0));
    }
    return record;
}

}  // namespace

// For gm 0.2, Fi 0.015, a 3.1 and a normFlow of 1.0, the excess is 0.8 and the flow 0.2 + 0.012 +
// 3.1 * sqrt(0.0024), about 0.36. Below gm the excess is negative: the absolute value keeps the
// root real, and the upper bound stops the result from exceeding normFlow.
double probableFlow(const FlowParameters& parameters, double normFlow) {
    const double excess = normFlow - parameters.gm;
    const double flow = parameters.gm + parameters.Fi * excess +
                        parameters.a * std::sqrt(std::abs(parameters.gm * parameters.Fi * excess));
    return ClampBetween(0, flow, normFlow);
}

HotWaterDraft hotWaterDraftOf(const Project& project) {
    HotWaterDraft draft{project.hotWaterRecord, project.hotWaterOptions, project.hotWaterModel.HeatBalance,
                        project.building.Bv_Totalyta};
    QVV_Class& record = draft.record;
    // Taken before setMethod overwrites the four parameters. setMethod itself saves them only when
    // DimType equals ownValuesMethod, which a negative stored method does not.
    draft.ownValues = parametersOf(record);
    // SecV3 packs two values: 150.25 is 150 per flat and a share of 0.25. The cap of 0.999 keeps a
    // share that rounds up to 1 from being added to the whole part when it is stored again.
    if (record.SecV3 > 0) {
        draft.waterPerFlat = static_cast<int>(std::min(record.SecV3, 1e6f));
        draft.hotWaterShare =
            static_cast<float>(std::min(roundTo(FractionalPart(record.SecV3), 1000), 0.999));
    }
    record.ford = std::clamp(record.ford, 0.0f, 100.0f);
    // Settled before setMethod, because the building decides which methods are allowed.
    if (record.QVV_Type < 0 || record.QVV_Type > 2) record.QVV_Type = 0;
    setMethod(draft, storedMethod(record));
    UpdateLinkedValues(draft);
    return draft;
}

void storeHotWater(Project& project, const HotWaterDraft& draft) {
    // The reference is to the project's record, so the lines below change the project and not the
    // draft. They must follow this assignment, which replaces the whole record.
    QVV_Class& record = project.hotWaterRecord = spreadOverDayParts(draft.record);
    record.Utnytj = 1000;
    record.Utnytjc = false;
    record.SecV3 = static_cast<float>(draft.waterPerFlat) + draft.hotWaterShare;
    project.hotWaterOptions = draft.options;
    project.hotWaterModel.HeatBalance = draft.HeatBalance;
    project.hotWaterModel.HotWatertemp = 60;
    project.hotWaterModel.Menu = 0;
}

// Gives 0 below 1, from INT16_MAX upwards and for NaN, which fails both comparisons.
int flatsOf(const QVV_Class& record) {
    return record.Lägenh >= 1 && record.Lägenh < INT16_MAX ? static_cast<int>(std::lround(record.Lägenh)) : 0;
}

void setFlats(Project& project, int flats) {
    HotWaterDraft draft = hotWaterDraftOf(project);
    draft.record.Lägenh = static_cast<float>(flats);
    // Without this the update would replace the given count with the one derived from the area.
    draft.record.Lägenhc = false;
    UpdateLinkedValues(draft);
    project.hotWaterRecord = spreadOverDayParts(draft.record);
}

// The order matters, as each step reads the results above it: area, flats, flow per flat, total
// flow, probable flow, power. A value whose automatic flag is off stays as entered and still feeds
// the later steps.
void UpdateLinkedValues(HotWaterDraft& draft) {
    QVV_Class& record = draft.record;
    if (record.AreaC) record.Area = draft.floorArea;
    // Without an area per flat there are no flats to count, rather than the count of the area before.
    if (record.Lägenhc)
        record.Lägenh =
            std::abs(record.YtaPerlagenh) < 1e-20F ? 0 : std::nearbyint(record.Area / record.YtaPerlagenh);
    if (record.NormflperC) record.Normflper = std::max(record.Qm, 0.0f);
    if (record.Normflc) record.Normfl = std::max(record.Lägenh * record.Normflper, 0.0f);
    if (record.sannoflc) record.sannofl = probableFlow(record, draft.rounding.flowSteps);
    if (record.QtvvPowc && draft.floorArea > 0) {
        // Litres per second times kJ per litre gives kW: 0.3 at 200 is 60 kW. A tank of 3 scales
        // that by 0.3 / 3 to 6 kW, but not below minDesignPower.
        double kilowatts = std::max(record.sannofl * heatPerLitre(record), 0.0);
        // A tank lowers it by the share of its volume that the probable flow draws each second.
        if (draft.tank != 0 && record.sannofl != 0 && record.sannofl < draft.tank)
            kilowatts = std::max(kilowatts * record.sannofl / draft.tank, double{draft.minDesignPower});
        const ChainRounding& rounding = draft.rounding;
        // The choice is which figure comes out round. With 10 steps, 6.04 kW over 100 m² becomes
        // 6.0 kW and 60 W/m², or else stays 60.4 W/m² when the shown factor is 1.
        record.Eff(WholeDay) =
            rounding.powerInKilowatts
                ? static_cast<float>(roundTo(kilowatts, rounding.powerSteps) * 1000 / draft.floorArea)
                : roundAsShown(draft, kilowatts * 1000 / draft.floorArea, rounding.powerSteps);
    }

    // Comes before the default below and clears its flag, so that the sum of the two parts is not
    // overwritten.
    if (draft.options.Bl_VvcSplit) {
        record.Tvvenergic = false;
        record.Ene(WholeDay) = draft.options.Bv_VvcValue1 + draft.options.Bv_VvcValue2;
    }
    if (record.Tvvenergic) record.Ene(WholeDay) = draft.building() == HotWaterBuilding::Dwellings ? 30 : 5;
}

void renewLinkedValues(Project& project) {
    const QVV_Class renewed = hotWaterDraftOf(project).record;
    QVV_Class& record = project.hotWaterRecord;
    record.Area = renewed.Area;
    record.Lägenh = renewed.Lägenh;
    record.Normflper = renewed.Normflper;
    record.Normfl = renewed.Normfl;
    record.sannofl = renewed.sannofl;
    // Filled for all day parts, since they share the whole day's power.
    if (record.QtvvPowc) record.Eff.fill(renewed.Eff(WholeDay));
}

FlowParameters methodParameters(int method) { return methods(method); }

void setBuilding(HotWaterDraft& draft, HotWaterBuilding building) {
    draft.record.QVV_Type = static_cast<std::int16_t>(building);
    setMethod(draft, building == HotWaterBuilding::Dwellings ? draft.residentialMethod : premisesMethod);
}

// Dwellings get at least the method after premisesMethod, other buildings only premisesMethod.
// Returns whether the requested method was taken unchanged.
bool setMethod(HotWaterDraft& draft, int method) {
    QVV_Class& record = draft.record;
    const bool dwellings = draft.building() == HotWaterBuilding::Dwellings;
    const int allowed = dwellings ? std::max(method, premisesMethod + 1) : premisesMethod;
    // Must precede the writes to DimType and the parameters, or the user's own values would be
    // lost on a change of method.
    if (record.DimType == ownValuesMethod) draft.ownValues = parametersOf(record);
    if (dwellings) draft.residentialMethod = allowed;

    const FlowParameters parameters = allowed == ownValuesMethod ? draft.ownValues : methods(allowed);
    record.DimType = record.DimMode = static_cast<std::int16_t>(allowed);
    record.gm = parameters.gm;
    record.Qm = parameters.Qm;
    record.Fi = parameters.Fi;
    record.a = parameters.a;
    return allowed == method;
}

// Bypasses the limit that setMethod puts on dwellings and leaves residentialMethod alone. Returns
// false when nothing changed.
bool setFirstMethod(HotWaterDraft& draft) {
    QVV_Class& record = draft.record;
    if (record.DimType == premisesMethod) return false;
    if (record.DimType == ownValuesMethod) draft.ownValues = parametersOf(record);
    const FlowParameters parameters = methods(premisesMethod);
    record.DimType = record.DimMode = premisesMethod;
    record.gm = parameters.gm;
    record.Qm = parameters.Qm;
    record.Fi = parameters.Fi;
    record.a = parameters.a;
    return true;
}

void setCirculationSplit(HotWaterDraft& draft, bool split) {
    HotWaterOptions& options = draft.options;
    options.Bl_VvcSplit = split;
    // With no hot water beside them, the first losses that are typed would make up 100 %.
    if (split && options.Bv_VvcValue1 + options.Bv_VvcValue2 == 0)
        options.Bv_VvcValue2 = draft.record.Ene(WholeDay);
    coverCirculationLosses(draft);
}

// Only ever raises HeatBalance: losses of 10 beside hot water of 30 require at least 25 %.
void coverCirculationLosses(HotWaterDraft& draft) {
    const HotWaterOptions& options = draft.options;
    const double sum = options.Bv_VvcValue1 + options.Bv_VvcValue2;
    if (!options.Bl_VvcSplit || sum <= 0) return;
    draft.HeatBalance =
        std::max(draft.HeatBalance, static_cast<float>(roundTo(options.Bv_VvcValue1 / sum * 100, 10)));
}

float energyOfHotWater(const HotWaterDraft& draft, double volume) {
    // Dividing by 3.6 turns kJ per litre times m³ into kWh: 200 * 36 / 3.6 is 2000 kWh, or 20
    // kWh/m² over 100 m².
    const double kilowattHours = std::max(heatPerLitre(draft.record) * volume / 3.6, 0.0);
    return roundAsShown(draft, divideOr(kilowattHours, draft.floorArea), 10);
}

void setHotWaterEnergy(HotWaterDraft& draft, float energy) {
    // While split, the energy goes to the hot-water part, because UpdateLinkedValues rebuilds the
    // total from the parts.
    draft.record.Tvvenergic = false;
    (draft.options.Bl_VvcSplit ? draft.options.Bv_VvcValue2 : draft.record.Ene(WholeDay)) = energy;
    coverCirculationLosses(draft);
}

std::optional<double> accumulatorVolume(const HotWaterDraft& draft) {
    if (heatPerLitre(draft.record) <= 0) return std::nullopt;
    const double dailyEnergy = draft.floorArea * (draft.record.Ene(WholeDay) / 365.0);
    // Rounds to tens and adds one more ten: 10 kWh a day at 200 kJ per litre gives (5 + 1) * 10 =
    // 60.
    return (std::nearbyint(100 * dailyEnergy / heatPerLitre(draft.record)) + 1) * 10;
}
