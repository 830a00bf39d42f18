#pragma once

#include "project/envelope/bridges/thermal_bridges.h"

/// What each surface of the envelope loses, thermal bridges included. Areas in m², UA-values in W/K.
struct IntegratedUValues {
    PerSurface<float> Total_Area;                  ///< gross
    PerSurface<float> Window_Area;                 ///< windows
    PerSurface<float> Port_Area;                   ///< doors
    PerSurface<float> Area_Bridge_Direction_Area;  ///< covered by bridges with area
    PerSurface<float> NetArea;                     ///< gross less those three

    PerSurface<float> Window_UA;   ///< windows
    PerSurface<float> Port_UA;     ///< doors
    PerSurface<float> NetArea_UA;  ///< the net area

    PerSurface<float> Point_Bridge_Direction_UA;   ///< point bridges
    PerSurface<float> Length_Bridge_Direction_UA;  ///< linear bridges
    PerSurface<float> Area_Bridge_Direction_UA;    ///< bridges with area
    PerSurface<float> AllCoolBridge_Direction_UA;  ///< all bridges

    PerSurface<float> All_NoCoolBridge_Direction_UA;  ///< net area, windows and doors
    PerSurface<float> Net_Direction_UA;               ///< net area and bridges
    PerSurface<float> Total_UA;                       ///< everything
    PerSurface<float> Total_Uvalue;                   ///< mean U-value, W/m²K

    float AllCoolBridge_ToFTemp_UA = 0;              ///< bridges of roof and facades, towards outdoor air
    float AllCoolBridge_ToUnderBuildingTemp_UA = 0;  ///< bridges of the base, towards the ground

    bool operator==(const IntegratedUValues&) const = default;
};

IntegratedUValues IntegratedCalc(const UmClass& bridges, const PerSurface<SurfaceParts>& surfaces);
