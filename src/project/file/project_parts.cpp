#include "project/file/project_parts.h"

#include "project/project.h"

namespace {

/// Gives `to` the named members of `from`.
template <class T, class... Members>
void take(T& to, const T& from, Members... members) {
    ((to.*members = from.*members), ...);
}

void GetFacade(Building& to, const Building& from) {
    take(to.walls, from.walls, &Walls::Bv_Wallalfa, &Walls::Bv_Walldeep, &Walls::Bv_Wallsunheat,
         &Walls::Bl_Wall, &Walls::Pl_NoSimp, &Walls::Pv_SimpVal);
    // The fourth value of each wall is only carried, and stays the open project's.
    for (Facade facade : facades)
        take(to.walls.Bv_Wall(facade), from.walls.Bv_Wall(facade), &Wall::area, &Wall::heaviness,
             &Wall::uValue);
}

void GetWindows(Building& to, const Building& from) {
    take(to.windows, from.windows, &Windows::Bl_Window, &Windows::Lv_InternalShade);
    // The glass shares stay the open project's.
    for (Facade facade : facades)
        take(to.windows.Bv_Window(facade), from.windows.Bv_Window(facade), &Window::area,
             &Window::solarFactor, &Window::uValue);
}

/// Whether the surfaces share one set of values stays the open project's choice.
void GetSolarshadings(Building& to, const Building& from) {
    to.windows.Bl_Avskuggning = from.windows.Bl_Avskuggning;
    take(to.shading, from.shading, &SolarProtection::roof, &SolarProtection::facade);
}

/// The surfaces, roof, base, doors and ground of the construction, and the building's size and heaviness.
void GetGeneral(Project& to, const Project& from) {
    Building& building = to.building;
    const Building& other = from.building;
    take(building.walls, other.walls, &Walls::Bv_Wallalfa, &Walls::Bv_Wallsunheat, &Walls::Bv_Walldeep,
         &Walls::Pl_NoSimp, &Walls::Pv_SimpVal);
    take(building, other, &Building::Bv_Flooralfa, &Building::Bv_Basealfa, &Building::doors,
         &Building::Bv_Base, &Building::Bv_Roof, &Building::Bv_BaseFloor_AirInfluence, &Building::Bl_BaseArea,
         &Building::Omgivning, &Building::Bl_Vind, &Building::Bv_VOLYM, &Building::Bv_Totalyta,
         &Building::Bv_HeavySelect, &Building::Bv_HeavySelectValue, &Building::Lv_MaxStoreEffekt);
    // The spare fifth value of the storeys stays the open project's.
    take(building.Bv_Floor, other.Bv_Floor, &Storeys::areaPerStorey, &Storeys::activeDepth,
         &Storeys::belowGround, &Storeys::aboveGround);
    take(building.leakage, other.leakage, &Leakage::Bv_Leaking, &Leakage::Bv_Leaking2);
    building.Bv_BasementWall = {};
    // A file from before ground constructions brings none: wherever they are edited, an empty set starts from
    // the base the file did bring.
    to.groundConstructions =
        from.Pl_FileVersion <= 201600 ? BuildingSheild_Class{} : from.groundConstructions;
    // Each period gets the entry that serves it in the other project, not the one it left unused.
    shareServingEntries(to.groundConstructions);
}

}  // namespace

Project withPartOf(Project open, const Project& other, ProjectPart part) {
    using enum ProjectPart;
    const bool all = part == All;
    if (all) GetGeneral(open, other);
    if (all || part == Facades) GetFacade(open.building, other.building);
    if (all || part == Windows) GetWindows(open.building, other.building);
    if (all || part == Solarshadings) GetSolarshadings(open.building, other.building);
    if (all || part == Thermalbridge) open.thermalBridges = other.thermalBridges;
    return open;
}
