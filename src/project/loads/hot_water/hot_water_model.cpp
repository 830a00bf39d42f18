/*
 * Stores and loads the detailed hot-water model, and derives one from the simple record. A single
 * field list serves both directions, so what write puts down is what read takes up. By the file's
 * version, read chooses between that full list, a shorter block with its own layout, and a model
 * derived from the record and the floor area.
 */
#include "project/loads/hot_water/hot_water_model.h"

#include <cmath>

#include "core/binary_filing.h"
#include "core/filing_steps.h"
#include "core/rounding.h"
#include "project/loads/hot_water/hot_water_record.h"

namespace {

// The one version that holds the short block: later files have the full list, earlier ones no
// block at all.
constexpr int versionWithShortBlock = 201201;
constexpr std::int16_t blockVersion = 2;
constexpr std::int16_t powerFromAccumulatorSize = 4;
constexpr double waterSpecificHeat = 4.181;  // kJ/kg·K

// The order of the calls is the layout in the file. Moving, adding or dropping a field here shifts
// all that follows it, and files already written no longer load.
template <class Filer>
void fields(Filer& file, Filed<Filer, HotWater_Class> model) {
    const auto withFlag = [&](auto& value, auto& flag) {
        file(value);
        fileFlags(file, flag);
    };
    file.spare(1, blockVersion);
    fileFlags(file, model.VVC_Exist);
    file(model.VVC_Power, model.VVC_PowerToWater, model.SommerTemp, model.WinterTemp, model.SommerTempAndel,
         model.WinterTempAndel, model.BetweenTempAndel, model.SommerPart, model.WinterPart,
         model.SommerPartInv, model.WinterPartInv, model.MenuTab, model.DurationOfMaxflow);
    fileFlags(file, model.DetaledInputs);
    file(model.Menu, model.Consume, model.ConsumeSort, model.ColdWaterTempSummer);
    withFlag(model.ColdWaterTempWinter, model.ColdWatertempAuto);
    file(model.HotWatertemp);
    withFlag(model.PartSummerTime, model.PartSummerTimeAuto);
    withFlag(model.PartWeekendTime, model.PartWeekendTimeAuto);
    withFlag(model.PartNightTime, model.PartNightTimeAuto);
    // A bool in memory but a float in the file, and ahead of its value, so withFlag cannot serve
    // it.
    file.template as<float>(model.VolumeAuto);
    file(model.Volume);
    withFlag(model.PartDaytime, model.PartDaytimeAuto);
    withFlag(model.UA, model.UA_Int);
    withFlag(model.MaxFlow, model.MaxFlowAuto);
    file(model.MaxFlowDuration, model.HeatBalance, model.HeatBalance_i, model.HeatBalance_o);
    withFlag(model.HeatBalance_re, model.HeatBalance_inc);
    file(model.VarmWaterRecy);
    withFlag(model.DimEffekt, model.DimEffektAuto);
    file(model.Ackumlatorberäkning, model.ToIndoor, model.q, model.Qm, model.Distrub_Sort, model.SommerCorr,
         model.WinterCorr);
}

// Sets the flags along with the shares, so that PreSet treats the summer share as automatic and
// needsOwnWeekend gives false.
void spreadEvenlyOverYearAndWeek(HotWater_Class& model) {
    model.PartSummerTime = HotWater_Class::equalSummerShare;
    model.PartWeekendTime = HotWater_Class::equalWeekendShare;
    model.PartSummerTimeAuto = model.PartWeekendTimeAuto = true;
}

// Expects a freshly reset model, since fields that this block lacks, such as the circulation loop,
// keep their defaults.
void readShortBlock(BinaryReader& file, HotWater_Class& model) {
    fileFlags(file, model.ColdWatertempAuto);
    file(model.HotWatertemp);
    fileFlags(file, model.PartNightTimeAuto);
    const float dayShare = file.next<float>();
    // The block holds the day's share, the model the night's: 40 becomes 60. The day share is read
    // even when the flag makes it unused, to keep the place in the file.
    model.PartNightTime = model.PartNightTimeAuto ? HotWater_Class::equalNightShare : 100 - dayShare;

    // This block's summer share belongs to another division of the year.
    file.spare<std::int16_t>();
    file.spare<float>();
    spreadEvenlyOverYearAndWeek(model);
    model.SommerTemp = 14;
    model.WinterTemp = 0;

    file(model.Volume, model.UA, model.UA_Int, model.MaxFlow, model.MaxFlowDuration, model.HeatBalance,
         model.HeatBalance_i, model.HeatBalance_o, model.HeatBalance_inc, model.DimEffekt,
         model.DimEffektAuto, model.VarmWaterRecy, model.Ackumlatorberäkning, model.ToIndoor);
}

}  // namespace

HotWater_Class hotWaterModelFrom(const QVV_Class& record, float floorArea) {
    HotWater_Class model;
    model.Menu = 1;
    model.Consume = record.Ene(DayPart::WholeDay);
    model.ConsumeSort = ConsumptionUnit::KwhPerSquareMetre;
    // The record's energy is taken to include the losses, so PreSet does not add them to it again.
    model.HeatBalance_inc = true;
    model.ColdWaterTempSummer = model.ColdWaterTempWinter = record.TempKallvatten;
    model.ColdWatertempAuto = true;
    model.HotWatertemp = record.TempVarmvatten;

    spreadEvenlyOverYearAndWeek(model);
    model.PartNightTimeAuto = true;
    // A need close to zero has no meaningful split and would be a poor divisor, so the night then
    // gets its 14 of 24 hours, 58.3 %.
    model.PartNightTime = model.Consume > 0.0001f ? record.Ene(DayPart::Night) / model.Consume * 100
                                                  : HotWater_Class::equalNightShare;

    model.Ackumlatorberäkning = powerFromAccumulatorSize;
    model.UA_Int = true;
    // From W/m² to kW: 200 m² at 5 W/m² gives 1 kW.
    model.DimEffekt = floorArea * record.Eff(DayPart::WholeDay) / 1000;
    model.DimEffektAuto = true;
    const float TempRise = record.TempVarmvatten - record.TempKallvatten;
    // Power over temperature rise and specific heat is kg/s, and counting a kilogram as a litre,
    // times 60 is l/min: 20.905 kW over 50 K gives 6 l/min.
    model.MaxFlow = static_cast<float>(divideOr(model.DimEffekt, TempRise) / waterSpecificHeat * 60);
    model.MaxFlowDuration = 15;
    return model;
}

void write(BinaryWriter& file, const HotWater_Class& model) { fields(file, model); }

void read(BinaryReader& file, HotWater_Class& model, const QVV_Class& record, float floorArea) {
    // Clears what an earlier load left, which the short block would not overwrite in full.
    model = {};
    if (file.version() > versionWithShortBlock)
        fields(file, model);
    else if (file.version() == versionWithShortBlock)
        readShortBlock(file, model);
    else
        model = hotWaterModelFrom(record, floorArea);
}

// The tolerance lets a typed, rounded 28.57 % pass as the even 2 of 7 days, while 28.6 % already
// asks for its own weekend.
bool needsOwnWeekend(const HotWater_Class& model) {
    return model.Menu != 0 && !model.PartWeekendTimeAuto &&
           std::abs(model.PartWeekendTime - HotWater_Class::equalWeekendShare) > 0.01F;
}
