/*
 * Opens the quick start window in the running program and checks what it offers, which project it
 * makes and how its edit mode changes the library on disk. The library is a folder with a
 * subfolder for each building type, holding a .qh5 file for each construction and, optionally, a
 * .qhi text of the same base name as its description. A test sets the folders first, hands
 * inDialog() a callback that works the window and ends with OK or Cancel, then triggers the action
 * and calls handleShownBeside(), since the window is not modal.
 */
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidget>

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text_files.h"
#include "project/defaults/new_project.h"
#include "project/file/project_file.h"
#include "running_program.h"

namespace {

// The number by which entry() finds the action that opens the window.
constexpr int quickStart = 125;

/// A library whose one type "Kontor" holds `construction` as "Kontor A".
QString libraryOf(const Project& construction) {
    // No .qhi is written, so the construction has no description. The caller still has to put the
    // returned path into the TypeBuild folder setting before the window opens.
    const QString library = freshFolder();
    makeFolder(library + "/Kontor");
    WriteProjectFile(construction, library + "/Kontor/Kontor A.qh5");
    return library;
}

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
    // The bytes as stored, compared again at the end to show that the typed sizes went into the
    // new project and not into the library's file.
    const QByteArray stored = readFile(construction);
    workspace().settings().folders(FileKind::TypeBuild).Dir = library;

    user.inDialog([](QDialog& dialog) {
        EXPECT_FALSE(dialog.isModal());
        EXPECT_EQ(static_cast<QPlainTextEdit&>(control(dialog, "I_Info")).toPlainText(),
                  "Tre våningar\nbetong");
        // A type without constructions says where nothing was found.
        chooseRow(dialog, "I_Type", 1);
        EXPECT_TRUE(shownText(dialog, "I_ConstrZer").endsWith("Skolor"));
        // Back to the type that has a construction, as OK needs one to start from.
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
    // The height field counts storeys, so 3 gives 3 × 2.7 = 8.1 m. The volume is 800 × 8.1 = 6480
    // m³, the south wall 40 × 8.1 = 324 m² along the length and the east wall 20 × 8.1 = 162 m²
    // along the width.
    EXPECT_FLOAT_EQ(project().building.Bv_VOLYM, 6480);
    EXPECT_FLOAT_EQ(project().building.walls.Bv_Wall(Facade::South).area, 324);
    EXPECT_FLOAT_EQ(project().building.walls.Bv_Wall(Facade::East).area, 162);
    // The new project has no file of its own yet and counts as changed, so it is not tied to the
    // library file it came from.
    EXPECT_TRUE(workspace().projectPath().isEmpty());
    EXPECT_TRUE(workspace().isChanged());
    // The filter fixes only the end of the name; whatever stands before the "&" may vary.
    EXPECT_FALSE(QDir(userFolder()).entryList({"*&Laddning av fil.qhb"}).isEmpty())
        << "the start is backed up";
    EXPECT_NE(workspace().run(), nullptr);
    EXPECT_EQ(readFile(construction), stored);
}

TEST_F(RunningProgram, AQuickStartTakesTheDimensionsAsTyped) {
    startWith("new1");
    workspace().settings().folders(FileKind::TypeBuild).Dir =
        libraryOf(NewProject(DefaultBuilding::Office, workspace().libraries().EnergyCatalogue));
    user.inDialog([](QDialog& dialog) {
        // Sizes are typed with a decimal comma. The length has two decimals so that rounding it to
        // one would show in the wall area, and the storeys need not be a whole number.
        type(dialog, "I_BuildingLength", "33,33");
        type(dialog, "I_BuildingWidth", "20");
        type(dialog, "I_BuildingHeight", "2,5");
        pressOk(dialog);
    });
    entry(quickStart).trigger();
    user.handleShownBeside();

    // 2.7 m × 2.5 storeys × 33.33 m = 224.98 m², to four digits; 33.3 m would give 224.8 m².
    EXPECT_FLOAT_EQ(project().building.walls.Bv_Wall(Facade::South).area, 225.0F);
}

TEST_F(RunningProgram, AQuickStartOffersTheClimateFolderAndThenTheBuiltInFilesAndSaysWhenThereAreNone) {
    startWith("new1");
    Adress& folders = workspace().settings().folders;
    folders(FileKind::TypeBuild).Dir =
        libraryOf(NewProject(DefaultBuilding::Office, workspace().libraries().EnergyCatalogue));
    const QString climate = freshFolder();
    const QString builtIn = freshFolder();
    // The files hold nothing but an empty line, so the rows can only come from their names. The
    // leading number is left out of the row, the .csv file is not listed, and the .klm file
    // follows the .clm files with its version in front and its name properly spelt.
    for (const QString& name : {climate + "/37416 Stockholm.clm", climate + "/600 Visby.clm",
                                climate + "/37416 Stockholm.csv", builtIn + "/Malmo.klm"})
        writeLines(name, {""});
    const auto listed = [](QDialog& dialog) {
        QStringList rows;
        const auto& sites = control<QTreeWidget>(dialog, "I_Site");
        for (int row = 0; row < sites.topLevelItemCount(); ++row) rows << sites.topLevelItem(row)->text(0);
        return rows;
    };
    // The second pass points both folders at empty ones. One of them with files would be enough to
    // fill the list, so the "Inget hittades" row needs both to be empty.
    for (const bool empty : {false, true}) {
        folders(FileKind::Climate).Dir = empty ? freshFolder() : climate;
        folders(FileKind::ClimateKLM).Dir = empty ? freshFolder() : builtIn;
        // The callback may capture the loop's variables by reference because handleShownBeside()
        // runs it before the pass ends.
        user.inDialog([&](QDialog& dialog) {
            const QStringList sites{"Stockholm", "Visby", "(version 2000) Malmö"};
            EXPECT_EQ(listed(dialog), empty ? QStringList{"Inget hittades"} : sites);
            pressCancel(dialog);
        });
        entry(quickStart).trigger();
        user.handleShownBeside();
    }
}

TEST_F(RunningProgram, AQuickStartOffersEveryClimateFileAndChoosesTheFirst) {
    startWith("new1");
    Adress& folders = workspace().settings().folders;
    folders(FileKind::TypeBuild).Dir =
        libraryOf(NewProject(DefaultBuilding::Office, workspace().libraries().EnergyCatalogue));
    folders(FileKind::Climate).Dir = freshFolder();
    // Sites 600 to 719 make 120 files. The ClimateKLM folder is left as the program set it, which
    // is where the six further rows come from.
    for (int site = 600; site < 720; ++site)
        writeLines(folders(FileKind::Climate).Dir + '/' + QString::number(site) + " Ort.clm", {""});
    user.inDialog([](QDialog& dialog) {
        const auto& sites = control<QTreeWidget>(dialog, "I_Site");
        EXPECT_EQ(sites.topLevelItemCount(), 120 + 6);  // and the six built-in files
        // Without a current item the index would be -1, so this also catches a list where nothing
        // is chosen.
        EXPECT_EQ(sites.indexOfTopLevelItem(sites.currentItem()), 0);
        pressCancel(dialog);
    });
    entry(quickStart).trigger();
    user.handleShownBeside();
}

TEST_F(RunningProgram, AQuickStartAtTheSiteNumberTheConstructionHasKeepsItsClimate) {
    startWith("new1");
    // The program's own project serves as the library's construction, so its climate can be
    // compared as a whole after the start.
    const Project office = project();  // at the Sveby site Göteborg
    ASSERT_TRUE(office.site.climate.isSveby());
    workspace().settings().folders(FileKind::TypeBuild).Dir = libraryOf(office);
    // The test means something only if the construction and the chosen file share the site number.
    // The climate must then stay the construction's Sveby one instead of being replaced by that of
    // the file.
    ASSERT_EQ(office.site.climate.Kl_SiteNr, 37405);  // the shipped "37405 Göteborg.clm"
    user.inDialog([](QDialog& dialog) {
        const auto& sites = control<QTreeWidget>(dialog, "I_Site");
        // The row is looked up by its text, as its position depends on which climate files are
        // listed.
        for (int row = 0; row < sites.topLevelItemCount(); ++row)
            if (sites.topLevelItem(row)->text(0) == "Göteborg") chooseRow(dialog, "I_Site", row);
        ASSERT_EQ(sites.currentItem()->text(0), "Göteborg");
        pressOk(dialog);
    });
    entry(quickStart).trigger();
    user.handleShownBeside();
    EXPECT_EQ(project().site.climate, office.site.climate);
}

TEST_F(RunningProgram, AQuickStartNamesTheChosenConstructionOverItsDescriptionEvenWithoutOne) {
    startWith("new1");
    const QString library = freshFolder();
    makeFolder(library + "/Kontor");
    for (const QString name : {"A", "B"})
        WriteProjectFile(NewProject(DefaultBuilding::Office, workspace().libraries().EnergyCatalogue),
                         library + "/Kontor/" + name + ".qh5");
    writeLines(library + "/Kontor/A.qhi", {"Tre våningar"});
    workspace().settings().folders(FileKind::TypeBuild).Dir = library;
    user.inDialog([](QDialog& dialog) {
        // Looks through the titles of all group boxes for an exact match, so the same helper can
        // also show that the old title is gone.
        const auto titled = [&dialog](const QString& title) {
            for (const QGroupBox* group : dialog.findChildren<QGroupBox*>())
                if (group->title() == title) return true;
            return false;
        };
        EXPECT_TRUE(titled("Beskrivning av A"));
        chooseRow(dialog, "I_Constr", 1);  // B has no description
        EXPECT_TRUE(titled("Beskrivning av B"));
        EXPECT_FALSE(titled("Beskrivning av A"));
        // The text must be emptied when the choice moves to B; otherwise A's description would
        // stand under B's title.
        EXPECT_EQ(static_cast<QPlainTextEdit&>(control(dialog, "I_Info")).toPlainText(), "");
        pressCancel(dialog);
    });
    entry(quickStart).trigger();
    user.handleShownBeside();
}

TEST_F(RunningProgram, AQuickStartFromAnEmptyLibrarySaysSoAndStartsNothing) {
    startWith("new1");
    workspace().settings().folders(FileKind::TypeBuild).Dir = freshFolder();
    const float before = floorArea();
    user.inDialog([](QDialog& dialog) {
            EXPECT_TRUE(control(dialog, "noTypes").isVisibleTo(&dialog));
            EXPECT_EQ(shownText(dialog, "noTypes"), "Inga byggnader finns för närvarande inlagda");
            // OK only brings up a message, which the acknowledges() below answers. The window
            // stays open, so Cancel is still needed to close it.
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
    // Compared after the refused overwrite further down, which must leave the file as it was, byte
    // for byte.
    const QByteArray stored = readFile(first);
    workspace().settings().folders(FileKind::TypeBuild).Dir = library;

    // One panel serves for naming a new construction, renaming a type and confirming a removal. It
    // hides once the step is accepted, so its visibility tells whether ChangeOk was taken.
    const auto panelShown = [](QDialog& dialog) { return control(dialog, "ChangeMenu").isVisible(); };
    user.inDialog([&](QDialog& dialog) {
            EXPECT_FALSE(control(dialog, "NewCon").isVisible());
            // The note over the store buttons stands in both modes; only the buttons come and go.
            const auto note = [&] {
                // The label is found by its text. If no label has it the answer is false, so a
                // changed wording fails the test just as a hidden note does.
                for (const QLabel* label : dialog.findChildren<QLabel*>())
                    if (label->text() == "Add to typical building simulating specified data")
                        return label->isVisible();
                return false;
            };
            EXPECT_TRUE(note());
            EXPECT_EQ(control<QPushButton>(dialog, "StoreData").text(),
                      "Lagra senaste simuleringen som en standardbyggnad");
            click(dialog, "I_Advanced");
            EXPECT_TRUE(note());
            EXPECT_TRUE(control(dialog, "NewCon").isVisible());
            click(dialog, "NewCon");
            EXPECT_TRUE(panelShown(dialog));
            // Taken as a path from the type's folder, this name would lead out of it to "Ut"
            // directly under the library, which the last check of the test looks for.
            type(dialog, "ChangeName", "../Ut");
            click(dialog, "ChangeOk");  // refused: the panel stays for another name
            EXPECT_TRUE(panelShown(dialog));
            type(dialog, "ChangeName", "Kontor B");
            click(dialog, "ChangeOk");
            EXPECT_FALSE(panelShown(dialog));
            click(dialog, "AddInfo");
            EXPECT_TRUE(static_cast<QPlainTextEdit&>(control(dialog, "I_Info"))
                            .toPlainText()
                            .contains("Internlaster"));
            // Kontor B has just been made and is the one chosen, so the summary goes to Kontor
            // B.qhi. That file is read at the end, after the type has been renamed.
            click(dialog, "StoreInfo");
            // Row 0 is Kontor A, which already has a file, so storing the last simulation there
            // has to ask first.
            chooseRow(dialog, "I_Constr", 0);
            click(dialog, "StoreData");  // answered No
            EXPECT_EQ(readFile(first), stored);

            // Removing the first of two asks on the panel, and leaves neither chosen.
            click(dialog, "SubCon");
            // A removal needs no name, so the panel hides the field and turns its OK button into a
            // "Ja". The question is put here and not in a message, and so uses none of the answers
            // queued below.
            EXPECT_FALSE(control(dialog, "ChangeName").isVisible());
            EXPECT_EQ(static_cast<QPushButton&>(control(dialog, "ChangeOk")).text(), "Ja");
            click(dialog, "ChangeOk");
            EXPECT_FALSE(panelShown(dialog));
            EXPECT_EQ(static_cast<QTreeWidget&>(control(dialog, "I_Constr")).currentItem(), nullptr);
            // The construction that is gone can be neither renamed nor removed again.
            EXPECT_FALSE(control(dialog, "EditCon").isEnabled());
            EXPECT_FALSE(control(dialog, "SubCon").isEnabled());
            // With none chosen both stores are offered and store nothing, asking nothing.
            const QStringList before = QDir(library + "/Kontor").entryList(QDir::Files);
            click(dialog, "StoreData");
            click(dialog, "StoreInfo");
            EXPECT_EQ(QDir(library + "/Kontor").entryList(QDir::Files), before);

            // Renaming the type starts the window again, at its first sizes.
            type(dialog, "I_BuildingLength", "55");
            click(dialog, "EditTyp");
            type(dialog, "ChangeName", "Kontor 2");
            // A cancelled renaming must leave the folder on disk under its old name, although a
            // new one was typed.
            click(dialog, "ChangeCancel");
            EXPECT_TRUE(QDir(library).exists("Kontor"));
            click(dialog, "EditTyp");
            type(dialog, "ChangeName", "Kontor 2");
            click(dialog, "ChangeOk");
            EXPECT_EQ(static_cast<QLineEdit&>(control(dialog, "I_BuildingLength")).text(), "40");
            pressCancel(dialog);
        })
        .acknowledges()  // "../Ut" cannot be a name
        .answers("Nej");
    entry(quickStart).trigger();
    user.handleShownBeside();  // it stands beside the main window

    EXPECT_FALSE(fileExists(first));
    // Renaming the type moves its whole folder, so the construction and its description are both
    // found under the new name.
    EXPECT_TRUE(fileExists(library + "/Kontor 2/Kontor B.qh5"));
    EXPECT_TRUE(readLines(library + "/Kontor 2/Kontor B.qhi").contains("Internlaster"));
    EXPECT_FALSE(QDir(library).exists("Ut"));
}

// Lighting of 5 W/m² by day in summer and 8 in winter, 2 and 1 at night: the summary gives each day part the
// larger of its seasons.
TEST_F(RunningProgram, TheSummaryOfTheLastRunGivesEachLoadAtTheLargerOfItsSeasons) {
    startWith("new1");
    Project edited = project();
    // Schedules are emptied and a single default room type replaces the others, so the lighting
    // set below is not mixed with loads of other rooms.
    edited.schedules = {};
    edited.loads.roomTypes = {RoomType{}};
    RoomLoad& lighting = edited.loads.roomType(1).load(DayType::Workday, LoadKind::Lighting);
    lighting.LI_Different_in_Year = true;
    // The larger value lies in winter by day and in summer by night. Taking one season for both
    // would give 5 and 2 or 8 and 1, never the expected 8 and 2.
    lighting.Lv_Load(DayPart::Day, Season::Summer) = 5;
    lighting.Lv_Load(DayPart::Day, Season::Winter) = 8;
    lighting.Lv_Load(DayPart::Night, Season::Summer) = 2;
    lighting.Lv_Load(DayPart::Night, Season::Winter) = 1;
    lighting.Lv_SamEff.fill(1);
    // The edits were made to a copy; the window sees them only once they are committed to the
    // workspace.
    workspace().commit(edited, "Belysning");

    user.inDialog([&](QDialog& dialog) {
        click(dialog, "I_Advanced");  // the summary is added in the edit mode
        click(dialog, "AddInfo");
        const QString summary = static_cast<QPlainTextEdit&>(control(dialog, "I_Info")).toPlainText();
        // Either decimal sign is accepted, so the check does not hang on the locale.
        EXPECT_TRUE(summary.contains(QRegularExpression("Belysning Dag = 8[.,]0 W/m² Natt = 2[.,]0 W/m²")))
            << summary.toStdString();
        pressCancel(dialog);
    });
    entry(quickStart).trigger();
    user.handleShownBeside();
}
