#pragma once

#include <cstdint>

#include "core/array.h"

/// A supply unit's power and efficiency as tables against a temperature. The year's calculation does not use
/// them. "Min" is the cold end of a table and "Max" the warm one.
struct UnitCurves {
    using Points = Array<float, Range<1, 255>>;
    using ExtendedPoints = Array<float, Range<-5, 260>>;
    static constexpr float notSet = -999;  ///< in MinTempE or MaxTempE: the table has no such end

    std::int16_t PowerType = 0;       ///< read against: 0 and 1 the outdoor, 2 the flow temperature
    std::int16_t EffiType = 0;        ///< kind of efficiency curve, 0 to 4
    float SPower = 1;                 ///< constant power, kW
    float SEffi = 0;                  ///< constant efficiency, or a heat pump's rated COP
    float MinPower = 1;               ///< kW
    float MaxPower = 1;               ///< kW
    float MaxXPower = 1e25f;          ///< upper bound of the power, kW
    float MinEffi = 1;                ///< efficiency
    float MaxEffi = 1;                ///< efficiency
    float MinTempP = -20;             ///< end of the power curve, °C
    float MaxTempP = 20;              ///< end of the power curve, °C
    float MinTempE = -20;             ///< end of the efficiency curve, °C
    float MaxTempE = 20;              ///< end of the efficiency curve, °C
    float MinTempPP = 1;              ///< power at MinTempP, kW
    float MaxTempPP = 1;              ///< power at MaxTempP, kW
    float MinTempEE = 0;              ///< efficiency at MinTempE
    float MaxTempEE = 1;              ///< efficiency at MaxTempE
    std::int16_t MinPowerCH = 0;      ///< 1: MinPower is given
    std::int16_t MaxPowerCH = 0;      ///< 1: MaxPower is given
    std::int16_t MinPowerTempCH = 0;  ///< 1: MinTempP is given
    std::int16_t MaxPowerTempCH = 0;  ///< 1: MaxTempP is given
    std::int16_t MinEffiCH = 0;       ///< 1: MinEffi is given
    std::int16_t MaxEffiCH = 0;       ///< 1: MaxEffi is given
    std::int16_t MinEffiTempCH = 0;   ///< 1: MinTempE is given
    std::int16_t MaxEffiTempCH = 0;   ///< 1: MaxTempE is given

    std::int16_t NrOfSetPointP = 0;              ///< points in TempP
    std::int16_t NrOfSetPointE = 0;              ///< points in TempE
    std::int16_t NrOfSetPointV = 0;              ///< points in TempV
    std::int16_t NrOfSetPointPW = 0;             ///< stored points of POwer
    std::int16_t NrOfSetPointEf = 0;             ///< stored points of Effi
    Points TempP;                                ///< temperatures of the power curve, °C
    Points TempE;                                ///< temperatures of the efficiency curve, °C
    Points TempV;                                ///< a third list of temperatures; only stored
    Points POwer{0, 0.76f, 6, 60, 1, 1, 0.75f};  ///< kW
    Points Effi;                                 ///< efficiency
    ExtendedPoints TempPR;                       ///< TempP with room beyond both ends
    ExtendedPoints TempER;                       ///< TempE likewise
    ExtendedPoints POwerR;                       ///< POwer likewise; for a heat pump, its Carnot rating
    ExtendedPoints Effir;                        ///< Effi likewise
    /// Highest point, lowest point and number of points of the power curve, then of the efficiency curve.
    Array<std::int16_t, Range<1, 6>> pointMarks;

    bool operator==(const UnitCurves&) const = default;
};
