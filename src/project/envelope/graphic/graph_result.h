#pragma once

#include <QString>
#include <cstdint>

#include "core/array.h"
#include "core/stored_flag.h"
#include "project/envelope/graphic/building_body.h"

/// The figures that describe how a window's solar protection is used: four factors and two break
/// temperatures.
enum class ShadeParameter {
    DirectWarm,
    DiffuseWarm,
    DirectCold,
    DiffuseCold,
    WarmTemperature,
    ColdTemperature
};
using ShadeParameters = Range<ShadeParameter::DirectWarm, ShadeParameter::ColdTemperature>;

/// Wall and windows of one side of the drawn building.
struct XX_WallSimple_Class {
    float SolarArea = 0;                            ///< glass area times solar factor, m²
    float SolarShade = 0;                           ///< shading of that area; only filed
    float WallArea = 0;                             ///< wall area, windows included, m²
    float WallHeavy = 0;                            ///< heaviness figure of the wall
    float WallUval = 0;                             ///< U-value of the wall, W/m²K
    float WindowArea = 0;                           ///< window area, m²
    float WindowProp = 0;                           ///< share of the windows that is glass, %
    float WindowSolarfactor = 0;                    ///< solar factor of the windows
    float WindowUval = 0;                           ///< U-value of the windows, W/m²K
    float WindowShade = 0;                          ///< share of the windows that has solar protection, 0..1
    float WindowIndCur = 0;                         ///< share of the windows that has curtains drawn, 0..1
    Array<float, ShadeParameters> WindowShadeProp;  ///< use of the solar protection

    // Revised twins and their flags: kept apart from what the drawing computes, and not filed. Nothing sets
    // them yet; clearing and copying a side leave them as they are.
    float WindowShadeRev = 0;
    float WindowIndCurRev = 0;
    std::int16_t SolarAreaRev = 0, SolarShadeRev = 0, WallAreaRev = 0, WallHeavyRev = 0, WallUvalRev = 0;
    std::int16_t WindowAreaRev = 0, WindowPropRev = 0, WindowSolarfactorRev = 0, WindowUvalRev = 0;
    Array<float, ShadeParameters> WindowShadePropRev;

    /// Sets what the drawing computes to 0.
    void Clear();
    /// Takes what the drawing computed of another side; the revised twins stay.
    void CopyFrom(const XX_WallSimple_Class& other);
    void NoRevFrom(const XX_WallSimple_Class& other) { CopyFrom(other); }
    /// Adds another side as sums weighted by its wall and window areas.
    void AddResult(const XX_WallSimple_Class& slice);
    /// Turns the sums into means, to four digits; the glass share becomes a percentage.
    void CalcAverageMe();
    /// Divides the wall's sums by `wallArea`, unrounded, where it is at least 0.05 m². The other figures
    /// are not read. Nothing calls it: the drawing's calculation averages with CalcAverageMe.
    void CalcAverage_Ver(int side, float wallArea, float roofArea, float unused);

    bool operator==(const XX_WallSimple_Class&) const = default;
};

/// What the drawing says about the envelope, in the terms of the numeric input.
struct GraphResultClass {
    std::int16_t MyNr = 0;                  ///< number of the record
    QString Name = "New GraphResultClass";  ///< never shown; the file's tags of the sides begin with it
    Array<XX_WallSimple_Class, BodySides> Fasade;  ///< by side
    /// Rows of the review with the user's value: ticked at 1 only, any other number kept as filed; 0..25 are
    /// filed.
    Array<StoredSwitch, Range<0, 200>> RevideratData;

    float SheildArea = 0;   ///< area of walls and roof, m²
    float SheildHeavy = 0;  ///< their mean heaviness figure
    float SheildUval = 0;   ///< their mean U-value, W/m²K

    float WallArea = 0;      ///< area of the facades, windows included, m²
    float WallHeavy = 0;     ///< heaviness figure of the walls
    float WallUval = 0;      ///< U-value of the walls, W/m²K
    float WallUvalF = 0;     ///< a second mean U-value of the outline, W/m²K
    float WallUvalW = 0;     ///< a third mean U-value of the outline, W/m²K
    float WallLeakage1 = 0;  ///< air changes an hour at no temperature difference
    float WallLeakage2 = 0;  ///< air changes an hour when it is 20 K colder outdoors

    float UserArea = 0;     ///< heated floor area, m²
    float FloorArea = 0;    ///< area of one storey, m²
    float CalcArea = 0;     ///< working area of the plan calculation, m²
    float NrFloor = 0;      ///< mean number of storeys
    float Volume = 0;       ///< heated volume, m³
    float IndoorHeavy = 0;  ///< heaviness figure of the interior

    float BaseArea = 0;   ///< area of the base, m²
    float BaseUval = 0;   ///< its U-value, W/m²K
    float BaseTemp = 0;   ///< temperature below it, °C
    float BaseHeavy = 0;  ///< its heaviness figure

    float RoofArea = 0;   ///< area of the roof, windows included, m²
    float RoofHeavy = 0;  ///< its heaviness figure
    float RoofUVal = 0;   ///< its U-value, W/m²K

    // The rest is not filed.
    float RoofSolarArea = 0;          ///< solar figure of the opaque roof; not handed on
    float RoofSolarShade = 0;         ///< its shading figure; not handed on
    float RoofWindowArea = 0;         ///< area of the roof windows, m²
    float RoofWindowProp = 0;         ///< share of them that is glass, %
    float RoofWindowSolarfactor = 0;  ///< their solar factor
    float RoofWindowUval = 0;         ///< their U-value, W/m²K
    float RoofWindowShade = 0;        ///< share of them that has solar protection, 0..1
    float RoofWindowIndCur = 0;       ///< share of them that has curtains drawn, 0..1
    Array<float, Range<0, 4>, ShadeParameters> WindowOutshadeP;  ///< solar protection of roof and facades
    /// A second store of the roof windows' solar protection, summed by AddRoof; nothing hands it on.
    Array<float, ShadeParameters> RoofWindowOutshadeP;

    /// Sets everything the drawing computes to 0, and the solar protection to that of no protection.
    /// The second store of the roof windows' protection stays.
    void Clear();
    /// Takes the sides and the figures of another record, and the first four of its second store of the
    /// roof windows' protection; the sides' protection, the review's ticks, the number and the name stay.
    void CopyFrom(const GraphResultClass& other);
    void NoRevFrom(const GraphResultClass& other) { CopyFrom(other); }
    /// Adds a body's part of a storey band into the band, or a band into the whole building, as sums
    /// weighted by their areas. Roof and base are summed into the whole building directly.
    void AddResult(const GraphResultClass& slice);
    void ZeroBase();
    void ZeroRoof();
    /// Turns a band's sums per area into means.
    void CalcAverageMe_Hor();
    /// Turns the whole building's sums into means, to four digits.
    void CalcAverageMe();

    // Nothing calls the rest: the drawing's calculation sums and averages with the operations above.
    /// Whether walls, roof, volume and base are each at least 0.05.
    bool Exist() const;
    /// Takes the storey, roof and base areas and the volume of `other` and divides by them as
    /// CalcAverageMe_Hor does by its own, unrounded.
    void CalcAverage_Hor(const GraphResultClass& other);
    /// Divides the walls' sums by the wall area of `other`, and works out walls and roof together with its
    /// envelope area, unrounded; only where this record has walls of at least 0.05 m².
    void CalcAverage_Ver(const GraphResultClass& other);
    /// Plain sums of another record's areas and volume, roof or base.
    void AddArea(const GraphResultClass& other);
    void AddRoof(const GraphResultClass& other);
    void AddBase(const GraphResultClass& other);

    bool operator==(const GraphResultClass&) const = default;
};
