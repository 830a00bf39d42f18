#pragma once

#include "core/indices.h"
#include "core/stored_flag.h"

class BinaryReader;
class BinaryWriter;
struct QVV_Class;

/// The unit of the yearly hot-water consumption.
enum class ConsumptionUnit : std::int16_t {
    CubicMetres = 0,
    KwhPerSquareMetre = 1,
    Kwh = 2,
    Mwh = 3,
    CubicMetresOfAllWater = 4,
};

/// The four figures of a hot-water result: powers in W/m², energies in Wh/m².
enum class HotWaterFigure : std::int16_t { DayPower = 1, NightPower = 2, DayEnergy = 3, NightEnergy = 4 };
using HotWaterFigures = Range<HotWaterFigure::DayPower, HotWaterFigure::NightEnergy>;

/// The detailed description of domestic hot water: consumption, its spread over time, the heater, the losses.
struct HotWater_Class {
    static constexpr float notSet = -999;                   ///< for SommerTemp and WinterTemp
    static constexpr float equalSummerShare = 50;           ///< %
    static constexpr float equalWeekendShare = 200.0f / 7;  ///< %
    static constexpr float equalNightShare = 1400.0f / 24;  ///< %

    std::int16_t Menu = 0;  ///< 1 when this model serves the calculation, 0 when QVV_Class does

    float Consume = 0;                                           ///< yearly consumption
    ConsumptionUnit ConsumeSort = ConsumptionUnit::CubicMetres;  ///< its unit
    float ColdWaterTempSummer = 0;                               ///< °C
    float ColdWaterTempWinter = 0;                               ///< °C
    StoredFlag ColdWatertempAuto = false;  ///< the cold-water temperatures are automatic
    float HotWatertemp = 0;                ///< tap temperature, °C

    float SommerTemp = notSet;   ///< outdoor temperature above which it is summer, °C
    float WinterTemp = notSet;   ///< outdoor temperature below which it is winter, °C
    float SommerTempAndel = 0;   ///< share of the year's hours above SommerTemp, 0..1
    float WinterTempAndel = 0;   ///< share below WinterTemp, 0..1
    float BetweenTempAndel = 0;  ///< share between the two, 0..1
    float SommerPart = 0;        ///< summer's share of the year, with half of the time between, 0..1
    float WinterPart = 0;        ///< winter's share, likewise
    float SommerPartInv = 1000;  ///< 1 / SommerPart
    float WinterPartInv = 1000;  ///< 1 / WinterPart

    float PartSummerTime = 0;                ///< share of the year's energy used in summer, %
    StoredFlag PartSummerTimeAuto = false;   ///< it follows the time
    float PartWeekendTime = 0;               ///< share of the week's energy used at the weekend, %
    StoredFlag PartWeekendTimeAuto = false;  ///< it follows the time
    float PartNightTime = 0;                 ///< share of the day's energy used in the night part, %
    StoredFlag PartNightTimeAuto = false;    ///< it follows the time

    std::int16_t Ackumlatorberäkning = 0;  ///< dimensioning type of the heater, 0..6
    float DimEffekt = 0;                   ///< design power of the heater, kW
    StoredFlag DimEffektAuto = false;      ///< it is computed
    float MaxFlow = 0;                     ///< design tap flow, l/min
    StoredFlag MaxFlowAuto = false;        ///< it is computed
    std::int16_t DurationOfMaxflow = 0;    ///< how long that flow lasts, minutes
    float Volume = 0;                      ///< accumulator volume, l
    bool VolumeAuto = false;               ///< it is computed
    float UA = 0;                          ///< heat-loss coefficient of the accumulator, W/K
    StoredFlag UA_Int = false;             ///< the accumulator stands in the heated space

    StoredFlag VVC_Exist = false;  ///< there is a circulation loop
    float VVC_Power = 0;           ///< continuous power of its equipment, W
    float VVC_PowerToWater = 0;    ///< share of that power that heats the water, %

    float HeatBalance = 0;               ///< share of the hot-water heat given off to the building, %
    float HeatBalance_i = 0;             ///< heat-loss coefficient towards the heated zone, W/K
    float HeatBalance_o = 0;             ///< heat-loss coefficient towards unheated surroundings, W/K
    float HeatBalance_re = 0;            ///< share of the water's heat that returns to the heated zone, %
    StoredFlag HeatBalance_inc = false;  ///< the consumption includes the losses

    Array<float, HotWaterFigures> q;                  ///< the year's result, as last calculated
    Array<float, YearAndMonths, HotWaterFigures> Qm;  ///< the same per month 1..12

    std::int16_t MenuTab = 0;          ///< the dialog's tab when it was last confirmed
    StoredFlag DetaledInputs = false;  ///< the dialog shows the detailed inputs
    std::int16_t Distrub_Sort = 0;     ///< the dialog shows the distribution in 0 percent, 1 kWh per day

    // Only stored.
    Array<float, Range<0, 2>, DayPartsAndWhole> VarmWaterRecy;  ///< for year, winter, summer; per day part
    float PartDaytime = 0;
    StoredFlag PartDaytimeAuto = false;
    float MaxFlowDuration = 0;
    float ToIndoor = 0;
    float SommerCorr = 0;
    float WinterCorr = 0;

    /// Share of the year's energy used in winter, %.
    float PartWinterTime() const { return 100 - PartSummerTime; }

    bool operator==(const HotWater_Class&) const = default;
};

/// The model that says the same as the simple record, for a building of `floorArea` m².
HotWater_Class hotWaterModelFrom(const QVV_Class& record, float floorArea);

/// The model serves the calculation and asks for a weekend of its own: its weekend share is typed and is not
/// the weekend's 2 of 7 days.
bool needsOwnWeekend(const HotWater_Class& model);

void write(BinaryWriter& file, const HotWater_Class& model);

/// For every version. Files older than the block get their model from the simple record, read before it.
void read(BinaryReader& file, HotWater_Class& model, const QVV_Class& record, float floorArea);
