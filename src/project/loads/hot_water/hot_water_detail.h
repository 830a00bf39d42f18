#pragma once

// The detailed hot-water model's own calculation, for its dialog: the seasons of the site, the spread of the
// use over the year, the week and the day, the yearly water and heat, the class table of mean powers and the
// dimensioning of the water heater.

#include <QString>
#include <optional>

#include "core/indices.h"
#include "project/loads/hot_water/hot_water_model.h"

struct BuildingUse;

/// What the model needs of the site and the building; the latest run has it.
struct HotWaterSite {
    PerClass<float> classPercent;       ///< the class's share of the year's hours, whole day, %
    PerClass<float> cumulativePercent;  ///< share of the hours at or below the class, %; 100 above the range
    Array<float, DayPartsAndWhole, TempClasses> runHours;  ///< hours that the run counts, per day part
    PerClass<float> outdoorTemp;                           ///< mean outdoor temperature of the class, °C
    Array<float, DayParts, TempClasses> indoorTemp =
        decltype(indoorTemp)::filledWith(20);  ///< working day, °C
    int lowClass = 0;                          ///< the coldest class with hours
    int highClass = 0;                         ///< the warmest
};

/// Season (0 the year, 1 winter, 2 summer), day type (0 both, 1 working days, 2 weekends), day part (0 the
/// whole day, 1 day, 2 night).
using HotWaterShares = Array<float, Range<0, 2>, Range<0, 2>, Range<0, 2>>;
/// Day type, day part and outdoor-temperature class.
using HotWaterClassTable = Array<float, Range<0, 2>, Range<0, 2>, TempClasses>;
/// The four combinations of the distribution diagram: season alone, with the day part, with the day type,
/// with both.
using HotWaterGroups = Array<float, Range<1, 4>>;

/// Where the design flow comes from: the flats of a dwelling, else one tap per 100 m².
struct TapBasis {
    float ApartmentCount = 0;
    float AreaPerApartment = 0;  ///< m²
    float TappingPoints = 0;
    float ProbableFlow = 0;  ///< l/s
    QString TappingText;
};

/// What the calculation finds, and what the dialog shows of it.
struct HotWaterDetail {
    // The spread of the use
    Array<float, Range<1, 3>, Range<1, 2>> TimeShares;  ///< time shares of seasons, day types and day parts
    HotWaterShares GetDistrubFactors;                   ///< share of the year's use
    HotWaterShares GetPartOfFactors;                    ///< that share relative to its time
    HotWaterShares GetDistrubFactorsC;                  ///< the two multiplied
    HotWaterShares GetDistrubFactorsShow;               ///< the share, %
    HotWaterShares DistrubPower;                        ///< the share of the year's heat, kWh/m²
    HotWaterGroups MaxDistrubFactors, MaxDistrubFactorsC, MaxDistrubFactorsShow, MaxDistrubPower;

    // The year
    float TempRise = 0;               ///< hot water over the mean cold water, K
    float MeanColdTemp = 0;           ///< °C
    float HeatPerLitre = 0;           ///< kJ per litre heated through TempRise
    float StandingLoss = 0;           ///< of the accumulator, W
    float YearWater = 0;              ///< m³ a year
    float YearHeat = 0;               ///< heat in the drawn water, kWh a year
    float HotWaterEnergy = 0;         ///< with the accumulator's standing loss, kWh a year
    bool lossesAboveUse = false;      ///< the standing loss exceeds a use that includes it
    float Annly_Power = 0;            ///< kWh a year
    float Annly_AveragePower = 0;     ///< W/m²
    float HeatToBuilding = 0;         ///< kW
    HotWaterClassTable AveragePower;  ///< W/m²
    HotWaterClassTable RunTime;       ///< hours a year

    // The heater
    TapBasis taps;
    float LowestPower = 0;   ///< kW
    float MaxFlowPower = 0;  ///< kW
    float DimPowerCalc = 0;  ///< kW
    float MinFlow = 0;       ///< l/s
    float TankHoursMean = 0, TankHoursMax = 0, TankHoursMin = 0;
    float HeaterMinutes = 0;  ///< minutes per hour that the heater runs

    // Texts
    QString HeatBalanceRes, ShowAverageFlow, LowestPowerCaption, ShowAckTime, DurationOfMaxflowConsequence,
        ShowDimPw, MaxFlowConsequence, ShowResult, DescriptionOfConsume;
    // What shows
    bool showLossIncluded = false;
    bool showDimPowerAuto = true;
    bool showDimPower = true;
    bool showDurationConsequence = false;
    bool showVolume = true;
    bool ackGroup = false;        ///< the accumulator's times, its design power and the heater's running time
    bool durationGroup = false;   ///< the duration of the maximum flow
    bool durationWarning = true;  ///< the duration box is not yet the plain white of a sound input

    // What the calculation gives the automatic inputs
    std::optional<float> maxFlow;     ///< l/min
    std::optional<float> dimPower;    ///< kW
    std::optional<float> volume;      ///< l
    bool dimPowerAutoForced = false;  ///< the power is the input, so its Auto box is ticked and hidden
};

/// The probable simultaneous tap flow of n flats or tap units, l/s; 1e10 when there is nothing to count.
double Flow(float n);
TapBasis SelTappStällen(float floorArea, const BuildingUse& use);
/// A heater power between direct heating (mode 0 towards the accumulator, 1 back) and an accumulator of
/// type 1 (15 minutes), 2 (1 hour) or 3 (24 hours).
double AccumulatorPower(double power, int mode, int type);
double AccumulatorPowerBlend(double power, double hours);

/// Fills SommerTempAndel and the shares that follow from it.
void GetSommerPart(HotWater_Class& model, const HotWaterSite& site);
/// The spread of the use, and the automatic shares.
void GetDistrub(HotWater_Class& model, HotWaterDetail& detail);
/// The season factor of an outdoor temperature, by the relative powers of winter and summer.
float SeasonFactor(const HotWaterDetail& detail, float temp, float winterLimit, float summerLimit, int week,
                   int day);

/// The whole calculation. It changes the model where its inputs follow from others.
HotWaterDetail Calc(HotWater_Class& model, const HotWaterSite& site, float floorArea, const BuildingUse& use);
/// Calc, with the automatic inputs taken into the model as the dialog shows them, until they settle.
HotWaterDetail CalcAndUpdate(HotWater_Class& model, const HotWaterSite& site, float floorArea,
                             const BuildingUse& use);
