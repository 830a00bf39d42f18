#pragma once

#include <memory>

#include "results/run.h"
#include "ui/kit/workspace.h"

/// The co-run's building seen as a calculated project, so that the windows of a run can show it. It reads
/// the program's settings and libraries and changes no project.
class CoRunWorkspace : public Workspace {
public:
    CoRunWorkspace(Workspace& program, Run run) : program_(program), run_(std::move(run)) {}

    const Project& project() const override { return *run_.inputs; }
    QString projectPath() const override { return {}; }
    WhichProject whichProject() const override { return {}; }
    const ClimateClass& climate() const override { return program_.climate(); }
    const Run* run() const override { return &run_; }
    Libraries& libraries() override { return program_.libraries(); }
    ProgramSettings& settings() override { return program_.settings(); }
    WindowChoices& windowChoices() override { return program_.windowChoices(); }
    void commit(const Project&, const QString&) override {}
    void amend(const Project&) override {}
    bool saveProjectTo(const QString&) override { return false; }
    void markChanged(const QString&) override {}
    void setLatentCoolingFactor(float) override {}
    void setSolarCurves(const SolarCurves&) override {}
    void setRuleZone2006(std::int16_t) override {}

    /// The building's total floor area, m², by which its figures per m² are read from now on.
    void setTotalArea(float area) {
        Project building = *run_.inputs;
        building.building.Bv_Totalyta = area;
        run_.inputs = std::make_shared<const Project>(std::move(building));
    }

private:
    Workspace& program_;
    Run run_;
};
