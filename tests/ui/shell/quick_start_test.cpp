#include <QDir>
#include <QPlainTextEdit>

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text_files.h"
#include "project/defaults/new_project.h"
#include "project/file/project_file.h"
#include "running_program.h"

namespace {

constexpr int quickStart = 125;

}  // namespace

TEST_F(RunningProgram, AQuickStartMakesAConstructionOfTheLibraryToTheGivenSizeAndLeavesTheLibraryAlone) {
    startWith("new1");
    const QString library = freshFolder();
    makeFolder(library + "/Kontor");
    makeFolder(library + "/Skolor");
    const QString construction = library + "/Kontor/Kontor A.qh5";
    WriteProjectFile(NewProject(DefaultBuilding::Office, workspace().libraries().EnergyCatalogue),
                     construction);
    writeLines(library + "/Kontor/Kontor A.qhi", {"Tre våningar", "betong"});
    const QByteArray stored = readFile(construction);
    workspace().settings().folders(FileKind::TypeBuild).Dir = library;

    user.inDialog([](QDialog& dialog) {
        EXPECT_FALSE(dialog.isModal());
        EXPECT_EQ(static_cast<QPlainTextEdit&>(control(dialog, "I_Info")).toPlainText(),
                  "Tre våningar\nbetong");
        // A type without constructions says where nothing was found.
        chooseRow(dialog, "I_Type", 1);
        EXPECT_TRUE(shownText(dialog, "I_ConstrZer").endsWith("Skolor"));
        chooseRow(dialog, "I_Type", 0);
        type(dialog, "I_BuildingLength", "40");
        type(dialog, "I_BuildingWidth", "20");
        type(dialog, "I_BuildingHeight", "3");
        pressOk(dialog);
    });
    entry(quickStart).trigger();
    user.handleShownBeside();  // it stands beside the main window

    // 40 × 20 m on three storeys of the office's 2.7 m.
    EXPECT_FLOAT_EQ(floorArea(), 2400);
    EXPECT_FLOAT_EQ(project().building.Bv_VOLYM, 6480);
    EXPECT_FLOAT_EQ(project().building.walls.Bv_Wall(Facade::South).area, 324);
    EXPECT_FLOAT_EQ(project().building.walls.Bv_Wall(Facade::East).area, 162);
    EXPECT_TRUE(workspace().projectPath().isEmpty());
    EXPECT_TRUE(workspace().isChanged());
    EXPECT_FALSE(QDir(userFolder()).entryList({"*&Laddning av fil.qhb"}).isEmpty())
        << "the start is backed up";
    EXPECT_NE(workspace().run(), nullptr);
    EXPECT_EQ(readFile(construction), stored);
}

TEST_F(RunningProgram, AQuickStartFromAnEmptyLibrarySaysSoAndStartsNothing) {
    startWith("new1");
    workspace().settings().folders(FileKind::TypeBuild).Dir = freshFolder();
    const float before = floorArea();
    user.inDialog([](QDialog& dialog) {
            EXPECT_TRUE(control(dialog, "noTypes").isVisibleTo(&dialog));
            pressOk(dialog);
            pressCancel(dialog);
        })
        .acknowledges();
    entry(quickStart).trigger();
    user.handleShownBeside();  // it stands beside the main window
    EXPECT_EQ(floorArea(), before);
}

TEST_F(RunningProgram, TheEditModeKeepsTheLibraryAndAsksBeforeWritingOverAConstruction) {
    startWith("new1");
    const QString library = freshFolder();
    makeFolder(library + "/Kontor");
    const QString first = library + "/Kontor/Kontor A.qh5";
    WriteProjectFile(NewProject(DefaultBuilding::School, workspace().libraries().EnergyCatalogue), first);
    const QByteArray stored = readFile(first);
    workspace().settings().folders(FileKind::TypeBuild).Dir = library;

    user.inDialog([&](QDialog& dialog) {
            EXPECT_FALSE(control(dialog, "NewCon").isVisible());
            click(dialog, "I_Advanced");
            EXPECT_TRUE(control(dialog, "NewCon").isVisible());
            click(dialog, "NewCon");  // named "../Ut" first, then "Kontor B"
            click(dialog, "AddInfo");
            EXPECT_TRUE(static_cast<QPlainTextEdit&>(control(dialog, "I_Info"))
                            .toPlainText()
                            .contains("Internlaster"));
            click(dialog, "StoreInfo");
            chooseRow(dialog, "I_Constr", 0);
            click(dialog, "StoreData");  // answered No
            EXPECT_EQ(readFile(first), stored);
            click(dialog, "SubCon");  // answered Yes
            pressCancel(dialog);
        })
        .inDialog([](QDialog& name) {
            type(name, "ChangeName", "../Ut");
            pressOk(name);
            type(name, "ChangeName", "Kontor B");
            pressOk(name);
        })
        .acknowledges()  // "../Ut" cannot be a name
        .answers("Nej")
        .answers("Ja");
    entry(quickStart).trigger();
    user.handleShownBeside();  // it stands beside the main window

    EXPECT_FALSE(fileExists(first));
    EXPECT_TRUE(fileExists(library + "/Kontor/Kontor B.qh5"));
    EXPECT_TRUE(readLines(library + "/Kontor/Kontor B.qhi").contains("Internlaster"));
    EXPECT_FALSE(QDir(library).exists("Ut"));
}
