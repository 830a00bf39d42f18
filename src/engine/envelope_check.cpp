#include "engine/envelope_check.h"

#include "core/number_format.h"
#include "core/texts.h"
#include "project/envelope/bridges/integrated_u_value.h"
#include "project/envelope/bridges/surface_parts.h"
#include "project/project.h"

QString envelopeProblem(const Project& project) {
    if (const float area = roofAndFacadeArea(project.building); area < 0.1f)
        return Strings(408) + numberText(area) + "m²\n" + Strings(409);  // The area is only … Check the input

    // The heat must be able to leave through walls, roof, windows or doors: the ground alone does not make a
    // building whose year can be told.
    const auto& surfaceUA = IntegratedCalc(project.thermalBridges, surfacePartsOf(project.building)).Total_UA;
    float ua = 0;
    for (EnvelopeSurface surface : envelopeSurfaces)
        if (surface != EnvelopeSurface::Base) ua += surfaceUA(surface);
    return ua < 0.1f ? Strings(410) + '\n' + Strings(409) : QString();  // The envelope loses no heat
}
