/*
 * Saves a project under German, opens it under Estonian, calculates it again and expects the same
 * data and the same results.
 */
#include <gmock/gmock.h>

#include "climate/climate_folders.h"
#include "climate/climate_loading.h"
#include "core/settings/program_settings.h"
#include "engine/calculate.h"
#include "project/file/project_file.h"
#include "project/library/libraries.h"
#include "support/common/sandbox.h"
#include "support/common/scoped_language.h"
#include "support/gui/test_workspace.h"

// The language is the user's, not the project's: a file means the same building in every one.
TEST(Languages, AProjectSavedInGermanOpensInEstonianWithTheSameFigures) {
    const QString path = freshFolder() + "/Haus.qh5";
    Project saved;
    ResultatClass figures;
    {
        // The block ends the German language and its workspace before the Estonian ones begin. The
        // project and its figures are declared outside, so they survive it.
        const InLanguage german(germanLanguage, ',');
        TestWorkspace workspace;
        saved = workspace.project();
        figures = workspace.run()->RunResult;
        WriteProjectFile(saved, path);
    }
    const InLanguage estonian(estonianLanguage, ',');
    TestWorkspace workspace;  // with the Estonian libraries and catalogue
    const Project opened = ReadProjectFile(path, workspace.libraries().EnergyCatalogue);
    EXPECT_TRUE(opened.building == saved.building && opened.site == saved.site &&
                opened.HeatingSystem == saved.HeatingSystem);
    const ::Run run =
        calculate(opened, LoadClimate(opened.site.climate, climateFolders(workspace.settings().folders)));
    // The figures must match exactly, with no tolerance.
    EXPECT_TRUE(run.RunResult == figures);
    // Two runs without any result would be equal as well, so the heat must also be above zero.
    EXPECT_GT(figures[Term::TotalHeat].Ene(DayPart::WholeDay), 0);
}
