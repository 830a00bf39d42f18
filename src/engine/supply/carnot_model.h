#pragma once

struct UnitCurves;

/// A simpler heat pump: the Carnot COP times a factor that is taken from one rated COP.
struct CarnotModel {
    /// The two sides of the pump at an outdoor temperature, all in °C.
    struct Point {
        float outdoor = 0;
        float heatCarrier = 0;
        float brine = 0;
    };

    Point rating;          ///< where the COP is rated
    Point other;           ///< a second point; the temperatures follow the line through both
    float lowestLift = 0;  ///< the smallest temperature lift that counts, K
    float SEffi = 0;       ///< the rated COP

    /// The model as a unit stores it.
    static CarnotModel of(const UnitCurves& curves);

    /// The share of the Carnot COP that the pump reaches.
    float GetHeatPumpDft() const;
    /// The COP at an outdoor temperature.
    float GetHeatPumpVF(float outdoor) const;
    /// The rated COP over the Carnot COP from the rating's brine up to the room, at least `lowestLift`
    /// apart; 0 without a heat-pump factor. The outdoor temperature is not read.
    float GetHeatPumpYearFactor(float heatPumpFactor, float outdoor, float room, float lowestLift) const;
};
