/*
 * Gathers the areas and U-values spread over the building's roof, walls, windows, doors and base
 * into one record per surface, so that the loss calculation can treat all six alike.
 */
#include "project/envelope/bridges/surface_parts.h"

#include "project/envelope/building.h"

PerSurface<SurfaceParts> surfacePartsOf(const Building& building) {
    PerSurface<SurfaceParts> surfaces;
    const Roof& roof = building.Bv_Roof;
    // Filled by position: area, U-value, window area, window U-value. The door members are not
    // given and keep their defaults.
    surfaces(EnvelopeSurface::Roof) = {roof.area, roof.uValue, roof.windows.area, roof.windows.uValue};
    for (Facade facade : facades) {
        const Wall& wall = building.walls.Bv_Wall(facade);
        const Window& window = building.windows.Bv_Window(facade);
        surfaces(surfaceOf(facade)) = {.area = wall.area,
                                       .uValue = wall.uValue,
                                       .windowArea = window.area,
                                       .windowU = window.uValue,
                                       .doorArea = building.doors.Bv_PortArea(facade),
                                       .doorU = building.doors.Bv_PortUVal(facade)};
    }
    surfaces(EnvelopeSurface::Base) = {building.Bv_Base.area, building.Bv_Base.uValue};
    return surfaces;
}

// Windows and doors are not subtracted, and the base is left out.
float roofAndFacadeArea(const Building& building) {
    float area = building.Bv_Roof.area;
    for (const Wall& wall : building.walls.Bv_Wall) area += wall.area;
    return area;
}
