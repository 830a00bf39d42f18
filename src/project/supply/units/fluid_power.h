#pragma once

/// A stream of air or water that a heat pump cools. Only its sensible heat counts: the humidities are
/// asked for, and take no part in the power.
struct CalculateMaxPFF_Class {
    enum class Medium { Air, Water };
    enum class FlowUnit { LitresPerSecondAndArea, CubicMetresPerHour };
    enum class DefrostingUnit { MinutesPerHour, Share };
    enum class ResultUnit { Kilowatts, WattsPerArea };

    Medium Media = Medium::Air;                                      ///< what flows
    FlowUnit Flowsort = FlowUnit::LitresPerSecondAndArea;            ///< of Flow
    DefrostingUnit DefrostingSort = DefrostingUnit::MinutesPerHour;  ///< of Defrosting
    ResultUnit ResultSort = ResultUnit::Kilowatts;                   ///< of Calculate
    float Flow = 0.35f;                                              ///< see Flowsort
    float High_temp = 22;                                            ///< before the pump, °C
    float High_temp_moister = 30;                                    ///< relative humidity there, %
    float Low_temp = -15;                                            ///< after it, °C
    float Low_temp_moister = 100;                                    ///< relative humidity there, %
    float Defrosting = 3;                                            ///< time lost; see DefrostingSort
    float Effichency = 1;                                            ///< share of the heat that is taken up

    /// The power that the stream gives off in a building with this floor area (m²), kW.
    double kilowatts(double floorArea) const;
    /// The same in the chosen unit; 0 per m² where there is no floor.
    double Calculate(double floorArea) const;
};
