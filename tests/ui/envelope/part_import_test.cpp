/*
 * Writes a project file to a temporary folder, imports parts of it into an open workspace and
 * compares the workspace's project with what it was or with the source. The file choice and
 * message answers are scripted on a User before the import is called, because ImportProjectParts
 * runs the whole exchange within that one call. Between them the tests cover a whole file, a
 * truncated one and an old-format one.
 */
#include <QTemporaryDir>

#include "engine/run_options.h"
#include "engine/ventilation/building_losses.h"
#include "platform/files.h"
#include "project/file/project_file.h"
#include "project/file/project_parts.h"
#include "support/common/old_project_file.h"
#include "support/gui/test_workspace.h"
#include "support/gui/user.h"
#include "ui/envelope/commands.h"

namespace {

TEST(PartImport, TheWholeConstructionBringsTheOtherProjectsUA) {
    QTemporaryDir folder;
    const QString path = folder.filePath("skola.qh5");
    TestWorkspace school(DefaultBuilding::School), apartments(DefaultBuilding::Apartments);
    school.change([](Project& project) {
        project.building.walls.Bv_Wall(Facade::North).area = 410;
        project.building.Bv_Roof.uValue = 0.31F;
        project.building.doors.Bv_PortArea(Facade::East) = 12;
    });
    WriteProjectFile(school.project(), path);
    const Project before = apartments.project();
    // Guards the comparison after the import: if both buildings had the same UA from the start, it
    // would pass even when nothing was imported.
    ASSERT_NE(envelopeUAOf(before, {}), envelopeUAOf(school.project(), {}));

    User user;
    user.picksFile(path);
    ImportProjectParts(nullptr, apartments, ProjectPart::All);
    EXPECT_EQ(apartments.actions.size(), 1);  // a change of the project, which is calculated
    // Compared without a tolerance, so areas and U-values must come through the file with no
    // rounding that shifts the UA.
    EXPECT_EQ(envelopeUAOf(apartments.project(), {}), envelopeUAOf(school.project(), {}));
    // What is not construction stays the apartments'.
    EXPECT_EQ(apartments.project().loads, before.loads);
    EXPECT_EQ(apartments.project().control, before.control);
}

TEST(PartImport, ADamagedFileChangesNothingAndIsNamed) {
    QTemporaryDir folder;
    const QString whole = folder.filePath("skola.qh5"), cut = folder.filePath("trasig.qh5");
    TestWorkspace school(DefaultBuilding::School), office;
    WriteProjectFile(school.project(), whole);
    // Keeps only the first 3000 bytes. The whole file must be longer than that, or the copy would
    // be undamaged.
    writeFile(cut, readFile(whole).left(3000));
    const Project before = office.project();
    User user;
    user.picksFile(cut).acknowledges();
    ImportProjectParts(nullptr, office, ProjectPart::Facades);
    EXPECT_TRUE(office.actions.isEmpty());
    EXPECT_EQ(office.project(), before);
    // Stops the test here on a wrong count, since the next line reads the first message.
    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_TRUE(user.messages[0].contains("trasig.qh5")) << user.messages[0].toStdString();
}

TEST(PartImport, WhatTheReaderTellsOfTheOtherFileIsShown) {
    QTemporaryDir folder;
    const QString path = folder.filePath("KONTOR.QH5");
    writeFile(path, oldFile({.heatedArea = 0}));
    TestWorkspace office;
    User user;
    user.picksFile(path).acknowledges();
    ImportProjectParts(nullptr, office, ProjectPart::Windows);
    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_EQ(user.messages[0], Strings(1259));  // the heated floor area was 0
    EXPECT_EQ(office.project().building.windows.Bv_Window(Facade::South).area, 40);
}

}  // namespace
