#include "ui/measures/results/default_office_analysis.h"

#include "core/messages.h"
#include "measures/measures_analysis.h"
#include "project/defaults/new_project.h"

namespace {

/// Questions of the analysis find nobody to ask away from the window's thread: they take the default.
class QuietMessages : public Messages {
public:
    void inform(const QString&) override {}
    void warn(const QString&) override {}
    bool askYesNo(const QString&) override { return false; }
    Answer askYesNoCancel(const QString&) override { return Answer::No; }
    std::optional<int> choose(const QString&, const QStringList&, int preselected) override {
        return preselected;
    }
};

}  // namespace

// GCC 12 takes the tariffs' default values for uninitialised where it inlines them here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
AnalysedPackage analysePackage(const ClimateClass& climate, const PrimEnergyData& catalogue,
                               const Project& building, TotalAnalysClass package) {
    AnalysedPackage analysed{.building = building, .package = std::move(package)};
    QuietMessages messages;
    AnalysisEnvironment environment;
    environment.climate = &climate;
    environment.messages = &messages;
    environment.sources.catalogue = &catalogue;
    MeasuresAnalysis(analysed.package, analysed.state, environment).AutoAnalys(building);
    return analysed;
}
#pragma GCC diagnostic pop

AnalysedPackage analyseDefaultOffice(const PrimEnergyData& catalogue, const ClimateClass& climate) {
    const Project office = NewProject(DefaultBuilding::Office, catalogue);
    return analysePackage(climate, catalogue, office, office.measurePackage);
}
