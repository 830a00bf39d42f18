/*
 * Builds the site that supply units work in: the classes' statistics and a function that gives the
 * radiation on a surface, dimmed by the horizon chosen.
 */
#include "engine/supply/supply_site.h"

#include "engine/prepare/solar_radiation.h"
#include "project/project.h"

SupplySite supplySite(const Project& project, const ClimateClass& climate,
                      const ClassStatistics& statistics) {
    const SolarRadiation sun{project, climate, statistics};
    // The sun is captured by copy, since the function outlives this call.
    return {statistics, [sun](Direction direction, Radiation kind, float outdoor, HorizonChoice choice) {
                const float open = sun.SolarAtTemp(direction, kind, outdoor);
                const ShadingFactor& horizon = choice == HorizonChoice::Building
                                                   ? sun.project.buildingHorizon
                                                   : sun.project.collectorHorizon;
                // Choices ordered before `Building` mean no horizon, although the line above has
                // picked the collector's for them.
                if (choice < HorizonChoice::Building || !horizon.Actual) return open;
                return open * RampBetweenTemps(sun.statistics, outdoor,
                                               horizon.Factors(kind, direction, YearPeriod::Winter),
                                               horizon.Factors(kind, direction, YearPeriod::Summer));
            }};
}
