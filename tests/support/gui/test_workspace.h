#pragma once

#include <QStringList>
#include <functional>
#include <memory>

#include "project/defaults/new_project.h"
#include "ui/kit/workspace.h"

/// A workspace without a main window: a default building, the shipped libraries and the default settings.
class TestWorkspace : public Workspace {
public:
    explicit TestWorkspace(DefaultBuilding building = DefaultBuilding::Office);
    ~TestWorkspace() override;

    const Project& project() const override;
    QString projectPath() const override { return path; }
    /// Each commit, amend and `change` counts as an edit; `saveAndOpen` and `openAnew` open anew.
    WhichProject whichProject() const override { return {opening, path, edits}; }
    const ClimateClass& climate() const override;
    const Run* run() const override;
    ProjectStart start() const override { return started; }
    Libraries& libraries() override;
    ProgramSettings& settings() override;
    WindowChoices& windowChoices() override;
    /// Made anew by the constructor, `saveAndOpen` and `openAnew`.
    XX_Walls_Class* facadeWalls() override;
    /// A calculation that fails, fails the test.
    void commit(const Project& edited, const QString& action) override;
    void amend(const Project& edited) override;
    /// Writes the project there, with the ending a project file takes, and keeps that path.
    bool saveProjectTo(const QString& path) override;
    void markChanged(const QString& note) override { markedChanged << note; }
    void setLatentCoolingFactor(float factor) override;
    void setSolarCurves(const SolarCurves& curves) override;
    void setRuleZone2006(std::int16_t zone) override;

    /// Changes the project as a dialog would: `workspace.change([](Project& p) { p.HVACDAY = true; })`.
    void change(const std::function<void(Project&)>& edit);
    /// Saves the project in a file, opens that and calculates it.
    void saveAndOpen();
    /// Takes `project` as a project opened anew, as New does, without a file.
    void openAnew(const Project& project);
    /// No calculation stands, as when none could be made.
    void forgetRun();

    QString path;
    ProjectStart started;       ///< what `start` gives
    QStringList actions;        ///< of the commits so far, apart from those through `change`
    QStringList markedChanged;  ///< the notes of the changes marked without one
    std::uint64_t opening = 1;
    std::uint64_t edits = 0;

private:
    void activate(const Project& project);

    struct State;
    std::unique_ptr<State> state_;
};
