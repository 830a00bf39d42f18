#pragma once

// The four facade walls of the envelope, each gathering under one name what the envelope keeps per facade:
// wall, windows, shading and doors. A list is made from the envelope as it stands.

#include <QString>
#include <array>
#include <cstdint>

#include "project/envelope/building.h"

/// One wall's figures (the graphic model keeps its own, filed record of a side). The same-as choices name the
/// wall whose values a part takes: 0 its own, 1..4 a wall.
struct FacadeWallRecord {
    std::int16_t SameAs_A = 0;  ///< all three parts
    std::int16_t SameAs_F = 0;  ///< the facade
    std::int16_t SameAs_W = 0;  ///< the windows
    std::int16_t SameAs_P = 0;  ///< the doors
    float PortArea = 0;         ///< m²
    float PortUVal = 0;         ///< W/m²K
    float SolarArea = 0;
    float SolarShade = 0;
    float WallArea = 0;        ///< m², windows and doors included
    float WallHeavy = 0;       ///< the envelope's heaviness value
    float WallHeavyIndex = 0;  ///< 1 light, 2 medium-heavy, 3 heavy
    float WallUval = 0;        ///< W/m²K
    float WindowArea = 0;      ///< m²
    float WindowGlasArea = 0;  ///< glass share of the window area, %
    float WindowProp = 0;      ///< reflection: 0 none, 1 as ordinary glass, 2 as solar-protection glass
    float WindowSolarfactor = 0;
    float WindowUval = 0;   ///< W/m²K
    float WindowShade = 0;  ///< external shading, 1 where there is some
    float WindowShadeRev = 0;
    float WindowIndCur = 0;  ///< internal curtains, 0 tight, 1 no damping of the sun
    bool operator==(const FacadeWallRecord&) const = default;
};

struct XX_Wall_Class {
    QString Name;
    bool SimpleData = true;  ///< described by its figures, not by parts
    FacadeWallRecord Wall_Simple;
    bool operator==(const XX_Wall_Class&) const = default;
};

struct XX_Walls_Class {
    std::int16_t SameAs_A = 0, SameAs_F = 0, SameAs_W = 0, SameAs_P = 0;
    std::int16_t NrOfWall = 4;
    std::array<XX_Wall_Class, 4> walls;

    /// Wall 1 south, 2 east, 3 west, 4 north; throws std::out_of_range outside.
    XX_Wall_Class& Wall(int number);
    const XX_Wall_Class& Wall(int number) const;
    /// The heaviness class of a heaviness value: always the medium one.
    static float Get_IntertiaIndex(float) { return 2; }
    bool operator==(const XX_Walls_Class&) const = default;
};

/// The walls as the envelope holds them, named south, east, west and north.
XX_Walls_Class facadeWallsOf(const Building& building);
/// Wall `number` filled from the envelope.
void SetFromOldData(XX_Wall_Class& wall, const Building& building, int number);
/// Wall `number`'s figures written into the envelope; the wall is then described by its figures. The
/// heaviness stays, since the class says too little to give a value; the reflection and the same-as choices
/// have no place there.
void PutThisToOldData(XX_Wall_Class& wall, Building& building, int number);
