#include "ui/measures/results/default_office_analysis.h"

#include "measures/measures_analysis.h"
#include "project/defaults/new_project.h"

AnalysedPackage analyseDefaultOffice(const PrimEnergyData& catalogue, const ClimateClass& climate) {
    AnalysedPackage analysed{.building = NewProject(DefaultBuilding::Office, catalogue)};
    analysed.package = analysed.building.measurePackage;
    AnalysisEnvironment environment{.climate = &climate};
    environment.sources.catalogue = &catalogue;
    MeasuresAnalysis(analysed.package, analysed.state, environment).AutoAnalys(analysed.building);
    return analysed;
}
