/*
 * Checks what the program reads, mends and writes when it starts: the settings file, the folder
 * table, recent files, the form header, backups, regional signs and the program's own place. Many
 * tests save through the code under test, edit the text on disk and load it again, so both
 * directions are held to the same format. The start tests share the registry, the user's QH5.INI
 * and the current directory; their fixture removes the first two, and within a test each start
 * meets what the one before it left. Messages go to a recorder and windows are replaced by
 * lambdas, so no user is needed.
 */
#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "core/field_filing.h"
#include "core/settings/backups.h"
#include "core/settings/settings_file.h"
#include "core/settings/start_up.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/regional_settings.h"
#include "platform/registry.h"
#include "platform/text_files.h"
#include "support/common/recorded_messages.h"
#include "support/common/sandbox.h"
#include "support/common/scoped_language.h"

TEST(SettingsFile, HasEveryLineInItsPlaceAndReadsBack) {
    ProgramSettings settings;
    // SaveIniFile takes its target from the settings themselves, the Ini folder plus QH5.INI, so
    // the folder must be set before saving.
    settings.folders(FileKind::Ini).Dir = freshFolder();
    settings.recent.SetMemory("/hus/Åsen.qh5");
    settings.GS << "mvarGShemaS(1)\t1";
    settings.prints.Yo = 0.6f;
    settings.bars.StaplesPropESort = EnergyUnit::MWh;
    // One entry fewer than a new settings object has, so the comparison below also shows that the
    // length of the list is read back.
    settings.bars.StapleSizeData.pop_back();
    settings.standardPrint.StdPr3(1) = 12;
    settings.favourites = {{"Mitt", "a.tot"}};
    settings.ExcelExportToClipboard = true;
    SaveIniFile(settings);

    const QString path = settings.folders(FileKind::Ini).Dir + "/QH5.INI";
    // Compares the whole object, so a changed field that is saved but not read, or the reverse,
    // fails here.
    EXPECT_TRUE(loadSettings(path) == settings);
    const QStringList lines = readLines(path);
    EXPECT_EQ(lines.first(), "gN   Version of program:20071");
    // The version and 120 single lines; schedules, folders, recent files, printer, limits, directories,
    // diagram options, colours, drawing options, language, forms, sizes, labels, header, print set,
    // favourites.
    EXPECT_EQ(lines.size(),
              1 + 120 + 13 + 106 + 1 + 22 + 10 + 16 + 11 + 121 + 6 + 2 + 21 + 27 + 11 + 180 + 41 + 2);
    // Truth values have more than one form in the file: AutoCalc is written as -1 and
    // StaplesPropCool as the word True. The single-precision 0.6 is written with its short
    // decimals.
    EXPECT_THAT(lines, testing::IsSupersetOf({"Yo\t0.6", "AutoCalc\t-1", "LLineColor(3,1)\t16711680",
                                              "LLimitValue(2,2)\t6", "StandardPrint(1)\t00112",
                                              "StaplesPropCool\tTrue"}));

    // A place whose line holds no value keeps what it had: its "Auto" box ticked.
    QStringList edited = lines;
    // The searched text must match the line exactly: indexOf gives -1 for a line it doesn't find,
    // and replace() must not be called with that.
    edited.replace(edited.indexOf("StandardPrint(1)\t00112"), "StandardPrint(1)\t");
    writeLines(path, edited);
    EXPECT_TRUE(loadSettings(path).standardPrint.StdPr2a(1));
}

TEST(SettingsFile, ThePrinterBlockKeepsItsOwnFieldsAndACorruptLineEndsItAlone) {
    ProgramSettings settings;
    settings.folders(FileKind::Ini).Dir = freshFolder();
    settings.prints.FontNr = 3;
    // These fields get values other than their defaults, since otherwise a field left unread
    // couldn't be told from one that was read.
    settings.prints.Status = 7;
    settings.prints.Xo = 0.5f;
    settings.prints.Scale_X0 = 0.5f;
    settings.prints.Scale_Y0 = 0.25f;
    settings.prints.Ys = 0.4f;
    settings.prints.mm_scale = true;
    settings.AutoCalc = false;
    SaveIniFile(settings);
    const QString path = settings.folders(FileKind::Ini).Dir + "/QH5.INI";
    EXPECT_TRUE(loadSettings(path) == settings);
    QStringList lines = readLines(path);
    EXPECT_THAT(lines, testing::IsSupersetOf({"FontNr\t3", "Scale_X0\t0.5", "Scale_Y0\t0.25", "Status\t7"}));

    // "Yo" beyond any single-precision figure: it and the printer's fields after it keep what they had, and
    // the rest is read.
    lines.replace(lines.indexOf("Yo\t0"), "Yo\t1e99");
    // The largest single-precision figure is about 3.4e38, so 1e99 is well-formed text that can't
    // be stored.
    writeLines(path, lines);
    const ProgramSettings read = loadSettings(path);
    // Xo stands before the corrupt line and keeps its 0.5. Ys, mm_scale and Status were saved as
    // 0.4, true and 7 but come back as 0, false and 0.
    EXPECT_EQ(read.prints.Xo, 0.5f);
    EXPECT_EQ(read.prints.Ys, 0) << "after the corrupt line";
    EXPECT_FALSE(read.prints.mm_scale) << "after the corrupt line";
    EXPECT_EQ(read.prints.Status, 0);
    // False is what was saved; a new settings object has true, so this line of the file was read.
    EXPECT_FALSE(read.AutoCalc) << "another block";
}

// The file is in the code page; what that lacks is written so that it comes back whole.
TEST(SettingsFile, AGraphCopysSizesComeBackWithTheirDecimalsUnderADecimalComma) {
    ProgramSettings settings;
    settings.folders(FileKind::Ini).Dir = freshFolder();
    CopySizeClass& size = settings.bars.StapleSizeData[0];
    // Both sizes end in a half, which a float holds exactly, so they can be compared for equality
    // after the trip through text.
    size.Fontsize = 10.5F;
    size.Height = 5000.5F;
    // The language holds for as long as this object lives, so it needs a name: a temporary would
    // end at the semicolon, before the save. Saving and loading both run under the decimal comma.
    const InLanguage comma(swedishLanguage, ',');
    SaveIniFile(settings);
    const CopySizeClass back =
        loadSettings(settings.folders(FileKind::Ini).Dir + "/QH5.INI").bars.StapleSizeData[0];
    EXPECT_EQ(back.Fontsize, 10.5F);
    EXPECT_EQ(back.Height, 5000.5F);
}

TEST(SettingsFile, KeepsLettersThatItsCodePageLacks) {
    ProgramSettings settings;
    settings.folders(FileKind::Ini).Dir = freshFolder();
    // The third name holds "&#38;" and "&#269;" as plain text, which must not be turned into the
    // signs they look like. The last has a sign of four UTF-8 bytes, which QString holds as two
    // 16-bit units that must stay together.
    const QStringList names = {"/hem/Łódź/Dům Čapek.qh5", "/hus/Åsen & Öster.qh5", "/hus/a&#38;b &#269;.qh5",
                               QString::fromUtf8("/hus/\xF0\x9F\x8F\xA0 hus.qh5")};
    for (const QString& name : names) settings.recent.SetMemory(name);
    settings.folders(FileKind::Project).Dir = "/hem/Łódź";
    SaveIniFile(settings);
    const QString path = settings.folders(FileKind::Ini).Dir + "/QH5.INI";
    const ProgramSettings read = loadSettings(path);
    // SetMemory puts the newest first, so the names come back in the reverse of the order in which
    // they were added.
    EXPECT_EQ(read.recent.files().mid(0, 4), QStringList({names[3], names[2], names[1], names[0]}));
    EXPECT_EQ(read.folders(FileKind::Project).Dir, "/hem/Łódź");
    // What the code page holds stands as it is.
    EXPECT_TRUE(readFile(path).contains(toAnsi(u"/hus/Åsen & Öster.qh5")));
    // Signs missing from the code page are written as their decimal Unicode number: Ł is U+0141,
    // thus &#321;. The ó between the two replaced letters is in the code page and stays.
    EXPECT_TRUE(readFile(path).contains(toAnsi(u"/hem/&#321;ód&#378;/D&#367;m &#268;apek.qh5")));
}

TEST(SettingsFile, GivesBackTheLinesThatNothingReadsAsTheyWereRead) {
    ProgramSettings settings;
    settings.folders(FileKind::Ini).Dir = freshFolder();
    SaveIniFile(settings);
    const QString path = settings.folders(FileKind::Ini).Dir + "/QH5.INI";
    QStringList lines = readLines(path);
    // These lines are written although no setting was changed, so a new settings object has a text
    // for each of them.
    EXPECT_THAT(lines,
                testing::IsSupersetOf({"Timbas\t5", "Tidskonstant\t250", "MScale\t40", "TypeStart2\t",
                                       "lPs_directory(3,0)\t", "StaplesPropPNrSi\t1", "SortIndex_low\t0"}));

    const std::map<QString, QString> own{{"Timbas", "7"},
                                         {"lPs_directory(3,0)", "C:\\Hus"},
                                         {"TypeStart2", "Villa.QH5"},
                                         {"AnserString2", "D:\\Projekt"},
                                         {"isa", "3"},
                                         {"StaplesPropPNrSi", "2"},
                                         {"SortIndex_low", "4"}};
    // The name is the part before the first tab. Lines are replaced where they stand, so the order
    // of the file is unchanged.
    for (QString& line : lines)
        if (const auto kept = own.find(line.section('\t', 0, 0)); kept != own.end())
            line = kept->first + '\t' + kept->second;
    writeLines(path, lines);
    // The Ini folder is loaded with the other settings, so the save goes over the edited file. The
    // values can stand there afterwards only if the loaded settings carried them along.
    ProgramSettings read = loadSettings(path);
    SaveIniFile(read);
    EXPECT_THAT(readLines(path),
                testing::IsSupersetOf({"Timbas\t7", "lPs_directory(3,0)\tC:\\Hus", "TypeStart2\tVilla.QH5",
                                       "AnserString2\tD:\\Projekt", "isa\t3", "StaplesPropPNrSi\t2",
                                       "SortIndex_low\t4"}));
}

TEST(SettingsFile, OnlyAOneSendsTheExportToTheClipboard) {
    ProgramSettings settings;
    settings.folders(FileKind::Ini).Dir = freshFolder();
    SaveIniFile(settings);
    const QString path = settings.folders(FileKind::Ini).Dir + "/QH5.INI";
    const QStringList lines = readLines(path);
    // The rule differs from that of AutoCalc, whose true is written as -1: here -1 counts as
    // false, and so does 2.
    for (const auto& [stored, clipboard] :
         {std::pair{"1", true}, {"0", false}, {"2", false}, {"-1", false}}) {
        // Each round edits a new copy of the saved lines, so no round sees the value of the one
        // before.
        QStringList edited = lines;
        for (QString& line : edited)
            if (line.section('\t', 0, 0) == "ExcelExportToClipboard")
                line = "ExcelExportToClipboard\t" + QString(stored);
        writeLines(path, edited);
        EXPECT_EQ(loadSettings(path).ExcelExportToClipboard, clipboard) << stored;
    }
}

TEST(FolderTable, FindsMovedFoldersAndLanguageFiles) {
    const QString root = freshFolder();
    Adress table(root);
    const std::pair<QString, QString> folders[] = {
        {root + '/', root},
        {"*", ""},
        {"gone", ""},
        {"D:\\Old\\Reports\\", root + "/Reports"},
        {"D:\\Old\\Climate\\InfoFiles", root + "/Climate/InfoFiles"},
        {"D:\\Old\\climate\\infofiles", root + "/infofiles"},
        {"D:\\Old\\Climate\\klm", root + "/Climate/klm"},
        {"\\", ""},
        {root + "/plan.txt", root + "/plan.txt"}};
    // Made before the loop, so that the last pair names a path that exists but is a file; it is
    // given back as stored.
    writeFile(root + "/plan.txt", "");
    for (const auto& [stored, found] : folders) {
        table(FileKind::Reports).Dir = stored;
        EXPECT_EQ(table.DirName(FileKind::Reports), found);
    }
    // Without a second argument the language in the brackets is Svenska. A language that is given
    // is trimmed first, so " English " leaves no spaces in the name.
    EXPECT_EQ(table.FileName(FileKind::People), "People [Svenska].QHI");
    EXPECT_EQ(table.FileName(FileKind::TypeStart1, " English "), "Kontor [English].QH5");
    table.moveProgramTo("/new");
    EXPECT_EQ(table(FileKind::Climate).Dir, "/new/Climate");
    // Two kinds have no defaults: they stay as a fresh entry is, in the folder current at the start.
    for (const FileKind kind : {FileKind::Schedule, FileKind::Primenergy})
        EXPECT_EQ(table(kind), (AdressSpec{QDir::currentPath(), {}, {}})) << kindName(kind).toStdString();
}

TEST(FolderTable, OnlyAStoredOneLetsTheFileDialogsMoveTheFolder) {
    for (const auto& [stored, update] : {std::pair{"1", true}, {"-1", false}, {"2", false}, {"0", false}}) {
        // The entry as it stands in the file: a line with its name and class, then Dir, FileName,
        // InfoFileName and Update, one line each. Only the last value varies between the rounds.
        FieldReader file(QByteArray("ProjectAdressSpec\tAdressSpecClass:\nDir\t/p\nFileName\tA.qh5\n"
                                    "InfoFileName\t\nUpdate\t") +
                         stored + '\n');
        AdressSpec entry;
        fileAdressSpec(file, "ProjectAdressSpec", entry);
        EXPECT_EQ(entry.Update, update) << stored;
    }
}

TEST(FolderTable, FileDialogsLeaveTheFolderOfTheChosenFileWhereTheEntryFollowsThem) {
    // Each pair is a chosen file and the folder remembered for it. The root of a drive is kept
    // without its backslash, as "C:". A path with nothing before the file name changes nothing,
    // which shows as "/was".
    const std::pair<QString, QString> paths[] = {{"C:\\Projects\\House.qh5", "C:\\Projects"},
                                                 {"C:\\House.qh5", "C:"},
                                                 {"House.qh5", "/was"},
                                                 {"\\House.qh5", "/was"}};
    Adress table("/opt/qh5");
    for (const auto& [chosen, folder] : paths) {
        // Set again for each path, so that an unchanged folder can be told from one left by the
        // round before.
        table(FileKind::Project).Dir = "/was";
        table.remember(FileKind::Project, chosen);
        EXPECT_EQ(table(FileKind::Project).Dir, folder) << chosen.toStdString();
    }
    // With Update off the same choice that moved the folder in the first round leaves it alone.
    table(FileKind::Project).Update = false;
    table.remember(FileKind::Project, "C:\\Projects\\House.qh5");
    EXPECT_EQ(table(FileKind::Project).Dir, "/was");
}

TEST(FolderTable, EditedLibrariesGoToTheUsersFolder) {
    const Adress table("/opt/qh5");
    // No copy of the user's exists yet, so the path is the one in the program folder. It is only
    // composed: nothing is read from /opt/qh5 here.
    EXPECT_EQ(table.pathToRead(FileKind::Window), "/opt/qh5/Window_Descript/Window [Svenska].QHI");
    // Writing the user's copy is enough to change the answer: from then on pathToRead gives that
    // file instead of the shipped one.
    writeFile(table.pathToWrite(FileKind::Window), "");
    EXPECT_EQ(table.pathToRead(FileKind::Window), userFolder() + "/Window_Descript/Window [Svenska].QHI");
}

TEST(RecentFiles, NewestFirstAndOnlyOnce) {
    RecentFiles recent;
    // The limit stays 3: the later call with 16 has no effect, as the three names left below show.
    recent.setProjectFileMemoryNrMax(3);
    recent.setProjectFileMemoryNrMax(16);
    // The empty name is dropped, leaving A, B, C. Adding D gives D, A, B and pushes C out. B is
    // then found in place 3, counted from 1, and moves to the front: B, D, A. A name not in the
    // list returns -1.
    recent.setFiles({"A", "", "B", "C"});
    EXPECT_EQ(recent.SetMemory("D"), -1);
    EXPECT_EQ(recent.SetMemory("B"), 3);
    EXPECT_EQ(recent.files(), QStringList({"B", "D", "A"}));
    // Names that differ only in letter case are two files where the folder keeps both, and one where it does
    // not: the folder itself says which.
    const QString folder = freshFolder();
    writeFile(folder + "/villa.qh5", "a");
    writeFile(folder + "/Villa.qh5", "b");
    // Where the folder ignores letter case, the second write goes to the first file and one entry
    // is listed.
    const bool twoFiles = QDir(folder).entryList(QDir::Files).size() == 2;
    EXPECT_EQ(recent.SetMemory(folder + "/villa.qh5"), -1);
    // The list now begins with villa. Where both files exist, Villa is new and returns -1; where
    // they are one file, it is found in place 1 and replaces that entry, so B comes second.
    EXPECT_EQ(recent.SetMemory(folder + "/Villa.qh5"), twoFiles ? -1 : 1);
    EXPECT_EQ(recent.files().mid(0, 2), twoFiles ? QStringList({folder + "/Villa.qh5", folder + "/villa.qh5"})
                                                 : QStringList({folder + "/Villa.qh5", "B"}));
    // The caption drops the extension and puts the folder in brackets after the name.
    EXPECT_EQ(recentFileCaption("C:\\Projekt\\Skola.QH5"), "Skola (C:\\Projekt)");
}

TEST(FormHeader, ResetKeepsTheReportVariableOfEveryRow) {
    FormHeader chosen;
    chosen.rows(3) = {"Omslutande area", true, HeaderItem::InputValue, 120, 2, true};
    chosen.rows(7) = {"U-värde", true, HeaderItem::InputValue, 45, 1};
    const FormHeader reset = ResetBlanket(chosen);
    // Row 3 keeps its 120 and 2, and row 7 its 45 and 1. The label, the item and the flags go back
    // to the standard, so the last flag of row 3, set above, is off again.
    EXPECT_EQ(reset.rows(3), (HeaderRow{"Uppdrag nr", true, HeaderItem{4}, 120, 2}));
    EXPECT_EQ(reset.rows(7), (HeaderRow{"Head 7", false, HeaderItem::ProjectFile, 45, 1}));
    // The same as after a reset without any header given, so nothing from the chosen header gets
    // into it.
    EXPECT_EQ(reset.BlanketOriginal, ResetBlanket().BlanketOriginal);
}

TEST(FormHeader, FileHoldsTheLayoutAndPerhapsTheContents) {
    const FormHeader header = ResetBlanket();
    EXPECT_EQ(header.rows(13), (HeaderRow{"Projekt", true, HeaderItem{5}}));
    const QString path = freshFolder() + "/a.QH5HEAD";
    IdentificationValues values, loaded;
    // The text has a line break in it, the hard case for a file that is read line by line; it must
    // come back as one value.
    values(5) = {"Två\nrader", true};

    StoreHeader(path, header, &values);
    EXPECT_EQ(readLines(path).size(), 213);
    EXPECT_EQ(readLines(path)[12], " 1 ");
    EXPECT_EQ(LoadHeader(path, &loaded), header);
    EXPECT_EQ(loaded, values);

    // This time only the layout is stored. Loading then leaves the values passed in as they were,
    // so loaded still equals values.
    StoreHeader(path, header);
    LoadHeader(path, &loaded);
    EXPECT_EQ(loaded, values);
    // A file that ends too early is refused with an exception instead of being filled up with
    // standard rows.
    writeLines(path, readLines(path).first(190));
    EXPECT_THROW(LoadHeader(path), FileError);
}

namespace {

/// A new user, and a program folder whose language files can be damaged.
class Start : public testing::Test {
protected:
    // Registry and settings file both have to go, or the first start of a test would be taken for
    // a later one. The members used here are already set: their initialisers run before this body.
    Start() {
        DeleteRegistryKey();
        QFile::remove(settingsPath);
        makeFolder(root + "/Language");
        // The tests delete and cut language files, so they work on copies in their own program
        // folder.
        for (const QString name : shippedLanguages)
            QFile::copy(shippedLanguageFolder() + '/' + name + ".cod", root + "/Language/" + name + ".cod");
    }
    // An empty result means that the program is not to go on. Nothing is reset between calls, so a
    // second call in a test is a later start of the same user. The locale stands in for the
    // system's language.
    std::optional<StartUp> start(const char* locale = "sv_SE", const QString& command = {}) {
        return Initialize(command, messages, GetSystemValues(QLocale(locale)), root, windows);
    }

    QString root = freshFolder();
    QString settingsPath = userFolder() + "/QH5.INI";
    RecordedMessages messages;
    // Starts without any window functions; a test that needs an answer from a window sets
    // settingsFile or firstRun before it calls start().
    StartWindows windows;
};

}  // namespace

TEST_F(Start, LaterStartsRememberTheFirst) {
    // value() throws if the start was given up, so the test ends here rather than reading an empty
    // result.
    StartUp first = start("de_DE").value();
    EXPECT_TRUE(first.firstStart);
    EXPECT_EQ(currentLanguage() + Strings(-5), "Deutsch€");
    std::vector<AnalysisFavourite>& favourites = first.settings.favourites;
    // One name is made the user's own. When the language changes, this name has to stay while the
    // untouched standard names are translated.
    favourites[0].TotalAnalys_Fav_Name = "Egna";
    chooseLanguage(first.settings, "svenska");
    EXPECT_EQ(first.settings.folders(FileKind::Language).FileName, "svenska.cod") << "by the upper-case name";
    EXPECT_EQ(favourites[0].TotalAnalys_Fav_Name, "Egna");
    EXPECT_EQ(favourites[5].TotalAnalys_Fav_Name, "Standardanalys äldre skolor")
        << "the standard name follows";
    SaveIniFile(first.settings);

    // The locale is now English, yet the texts are Swedish: the saved language goes before that of
    // the system.
    const StartUp second = start("en_US").value();
    EXPECT_FALSE(second.firstStart);
    EXPECT_EQ(Strings(481), "Dag");
    EXPECT_TRUE(second.settings == first.settings);

    // The word Reset throws away what was saved, so the language follows the locale again.
    // StartString is empty, so the word isn't passed on as something to open.
    const StartUp afterReset = start("en_US", "Reset").value();
    EXPECT_TRUE(afterReset.firstStart && afterReset.StartString.isEmpty());
    EXPECT_EQ(afterReset.settings.DefinedLanguage, "English");
    EXPECT_EQ(messages.told + messages.asked, QStringList());
}

TEST_F(Start, FirstStartRegistersTheProgramFolderAndEverySaveDatesTheRegistry) {
    StartUp first = start().value();
    EXPECT_EQ(RegReadString("Ini_Dir2007"), root);
    // The old date is put both in the settings and in the registry, so a rewrite of either shows
    // up below.
    first.settings.LatestDate = "2020/01/01";
    first.settings.DontUseReg = false;
    RegWriteString("LatestDate", "2020/01/01");
    SaveIniFile(first.settings);  // the file alone
    EXPECT_EQ(RegReadString("LatestDate"), "2020/01/01");
    EXPECT_EQ(loadSettings(settingsPath).LatestDate, "2020/01/01");
    // Puts the current date into the settings object as well as the registry, which is why the
    // save after it brings that date into the file.
    saveToRegistry(first.settings);
    EXPECT_EQ(first.settings.LatestDate, settingsDate());
    EXPECT_EQ(RegReadString("LatestDate"), settingsDate());
    SaveIniFile(first.settings);
    EXPECT_EQ(loadSettings(settingsPath).LatestDate, settingsDate());

    // Only the settings file is removed. The registry still knows the user, so the next start
    // isn't a first one and leaves Ini_Dir2007 as it is.
    RegWriteString("Ini_Dir2007", "elsewhere");
    QFile::remove(settingsPath);
    start();
    EXPECT_EQ(RegReadString("Ini_Dir2007"), "elsewhere");
}

TEST_F(Start, EveryStartLeavesALineOfItsLanguage) {
    const QString log = ProgramTempFolder() + "/Language_Error.Err";
    // Starts add to the log instead of replacing it, so lines of earlier tests would upset the
    // count.
    QFile::remove(log);
    start("sv_SE");
    start("de_DE");
    const QStringList lines = readLines(log);
    ASSERT_EQ(lines.size(), 2);
    // The language stands in small letters at the end of the line, whatever its spelling
    // elsewhere.
    EXPECT_TRUE(lines[0].startsWith("Date") && lines[0].endsWith(" No knowledge of you language:svenska"));
    EXPECT_TRUE(lines[1].endsWith(":deutsch"));
}

TEST_F(Start, AFailedStepAsksWhetherToGoOn) {
    // A folder with the name of the settings file makes writing and reading it fail without
    // relying on file permissions.
    makeFolder(settingsPath);  // where the settings file is to be written
    messages.answer = Answer::No;
    // No gives an empty result, which ends the program. The step is 4 here, the first start; the
    // later starts stop at step 6 instead.
    EXPECT_FALSE(start("sv_SE"));
    ASSERT_EQ(messages.asked.size(), 1);
    EXPECT_TRUE(messages.asked[0].startsWith("Fel vid start av program steg 4 ("));
    EXPECT_TRUE(messages.asked[0].endsWith(") . Vill du fortsätta?"));

    // The first date is in the registry now, so the settings file is what is missing.
    messages.answer = Answer::Yes;
    EXPECT_TRUE(start("en_US"));
    ASSERT_EQ(messages.asked.size(), 2);
    EXPECT_TRUE(messages.asked[1].startsWith("There is an error("));
    EXPECT_TRUE(messages.asked[1].endsWith(") in reading reg step 6. Do you want to continue?"));

    EXPECT_TRUE(messages.titles.contains("ERROR"));
    // Every language but Swedish is asked in English.
    for (const char* locale : {"et_EE", "de_DE", "fi_FI"}) {
        // The recorder collects the questions of all starts, so it is emptied to count those of
        // one locale.
        messages.asked.clear();
        EXPECT_TRUE(start(locale));
        ASSERT_EQ(messages.asked.size(), 1) << locale;
        EXPECT_TRUE(messages.asked[0].startsWith("There is an error(") &&
                    messages.asked[0].endsWith(") in reading reg step 6. Do you want to continue?"))
            << messages.asked[0].toStdString();
    }
    // The constructor's QFile::remove can't take away a folder, so leaving it would make the
    // following tests fail at the same step.
    QDir(settingsPath).removeRecursively();
}

TEST_F(Start, DamagedSettingsGiveOneMessageAndTheDefaults) {
    ProgramSettings settings = start().value().settings;
    // Marks the saved settings: a new settings object has AutoCalc on, so reading true below means
    // that the defaults were used.
    settings.AutoCalc = false;
    SaveIniFile(settings);
    const QByteArray good = readFile(settingsPath);
    // replace() changes the array it is called on, so it works on a copy and good stays whole for
    // the next case.
    const auto with = [&](const char* from, const char* to) { return QByteArray(good).replace(from, to); };
    // The cases run from an empty file, one without structure and one cut in half to single values
    // out of range. Replacing a name and its tab by the same text plus a digit puts that digit
    // before the stored number, so a 0 would become 20 or 70.
    for (const QByteArray& damaged : {QByteArray(), QByteArray(999, 'z'), good.left(good.size() / 2),
                                      with("Fav_ant\t7", "Fav_ant\t30000"),
                                      with("DataNrOf\t3", "DataNrOf\t-5"), with("SKALA\t0", "SKALA\t1e30"),
                                      QByteArray("fN") + good.mid(2),  // 20070, of a version before
                                      with("ProjectFileMemoryNrMax\t", "ProjectFileMemoryNrMax\t2"),
                                      with("StaplesPropESort\t", "StaplesPropESort\t7")}) {
        messages.told.clear();
        SCOPED_TRACE(damaged.left(40).toStdString() + " … " + std::to_string(damaged.size()));
        writeFile(settingsPath, damaged);
        EXPECT_TRUE(start().value().settings.AutoCalc);
        // A second start on the mended file. It must stay silent, or the count below would be 2.
        start();
        ASSERT_EQ(messages.told.size(), 1);
        EXPECT_TRUE(messages.told[0].contains(settingsPath));
        // The damaged bytes are set aside unchanged, and each round replaces the copy of the one
        // before.
        EXPECT_EQ(readFile(settingsPath + ".bak"), damaged);
    }
}

// A later version may add a setting anywhere, and a user may lose a line: the settings after it stay theirs.
TEST_F(Start, ALineAddedMissingOrTwiceInTheMiddleKeepsEverySetting) {
    ProgramSettings settings = start().value().settings;
    settings.AutoCalc = false;
    settings.ExcelExportToClipboard = true;
    settings.recent.SetMemory("/hus/Åsen.qh5");
    SaveIniFile(settings);
    const QByteArray good = readFile(settingsPath);
    const auto with = [&](const char* from, const char* to) { return QByteArray(good).replace(from, to); };
    // Unknown lines put in, a line taken out, a line given twice, and an unknown line before a
    // known one. In the third case AutoCalc is 0 and then -1, and false is expected, so the first
    // of two equal names counts.
    for (const QByteArray& changed :
         {with("isa\t0\r\n", "isa\t0\r\nNyInstallning\t5\r\nOchEnTill\tx\r\n"), with("isa\t0\r\n", ""),
          with("AutoCalc\t0\r\n", "AutoCalc\t0\r\nAutoCalc\t-1\r\n"),
          with("Precentation_Mode_G", "Precentation_Mode_Ny\t1\r\nPrecentation_Mode_G")}) {
        messages.told.clear();
        messages.asked.clear();
        // Removed so that a copy found at the end of the round was made by this start.
        QFile::remove(settingsPath + ".bak");
        writeFile(settingsPath, changed);
        const ProgramSettings read = start().value().settings;
        EXPECT_FALSE(read.AutoCalc);
        EXPECT_TRUE(read.ExcelExportToClipboard);
        EXPECT_EQ(read.recent.files().value(0), "/hus/Åsen.qh5");
        EXPECT_TRUE(messages.told.isEmpty() && messages.asked.isEmpty());
        EXPECT_FALSE(QFile::exists(settingsPath + ".bak"));
    }
}

TEST_F(Start, ASettingsFileCutShortAsksWhetherToMakeThemAfresh) {
    ProgramSettings settings = start().value().settings;
    settings.AutoCalc = false;
    settings.ExcelExportToClipboard = true;
    SaveIniFile(settings);
    const QByteArray whole = readFile(settingsPath);
    // The cut falls between the two marked settings: AutoCalc stands before it and
    // ExcelExportToClipboard after it. That is why No keeps the first and loses the second.
    const QByteArray cut = whole.left(whole.indexOf("Precentation_Mode_G"));
    messages.asked.clear();

    // No keeps what was read before the cut; what follows has its default.
    writeFile(settingsPath, cut);
    messages.answer = Answer::No;
    // The question comes in English with the en_US locale, although the settings were made by a
    // start in Swedish.
    const ProgramSettings kept = start("en_US").value().settings;
    EXPECT_FALSE(kept.AutoCalc);
    EXPECT_FALSE(kept.ExcelExportToClipboard);
    EXPECT_EQ(messages.asked, QStringList{"Corrupt inifile. Do you want to recreate it?"});
    EXPECT_TRUE(messages.titles.contains("Error in reading inifile"));
    EXPECT_TRUE(messages.told.isEmpty());

    // Yes starts from the defaults, and the cut file is set aside.
    writeFile(settingsPath, cut);
    messages.answer = Answer::Yes;
    EXPECT_TRUE(start().value().settings.AutoCalc);
    EXPECT_EQ(readFile(settingsPath + ".bak"), cut);
}

TEST_F(Start, DamagedLanguageFallsBackAndWithoutAnyTheProgramEnds) {
    const QString swedish = root + "/Language/Svenska.cod";
    const QByteArray whole = readFile(swedish);
    // Two kinds of damage: a line whose number isn't one, and a file that ends halfway. Either
    // makes the start give up Swedish and tell the user once.
    for (const QByteArray& damaged : {QByteArray("1\tA\nx\tB\n"), whole.left(whole.size() / 2)}) {
        writeFile(swedish, damaged);
        // Without this the second round would read the language chosen in the first and not try
        // Swedish at all.
        QFile::remove(settingsPath);
        EXPECT_EQ(start().value().settings.DefinedLanguage, "Deutsch");  // the folder's first
    }
    // Svenska.cod is still there but cut in half by the last round, so no usable language file is
    // left.
    for (const char* other : {"English", "Eesti", "Deutsch"})
        QFile::remove(root + "/Language/" + other + ".cod");
    EXPECT_FALSE(start());
    // One message from each round of the loop and one from the failed start. The last names
    // Deutsch, the language in which the rounds ended.
    ASSERT_EQ(messages.told.size(), 3);
    EXPECT_TRUE(messages.told[0].contains("Svenska.cod"));
    EXPECT_TRUE(messages.told[1].contains("Svenska.cod"));
    EXPECT_TRUE(messages.told[2].startsWith("Kan inte hitta filen " +
                                            QDir::toNativeSeparators(root + "/Language/Deutsch.cod")));
}

TEST_F(Start, ALanguageWithoutItsFileGivesWayToSwedishAtTheStartAndToTheFolderFirstWhenChosen) {
    // Without Swedish, the first of the folder as it lists its files.
    ProgramSettings settings = start().value().settings;
    // The program folder has no file for this language, so the start falls back on Swedish while
    // that is there.
    settings.DefinedLanguage = "Suomi";
    SaveIniFile(settings);
    EXPECT_EQ(start().value().settings.DefinedLanguage, "Svenska");
    QFile::remove(root + "/Language/Svenska.cod");
    EXPECT_EQ(start().value().settings.DefinedLanguage, "Deutsch");

    // A language chosen whose file is missing gives way to the first of the folder.
    QFile::remove(root + "/Language/Deutsch.cod");
    // Deutsch and Svenska are gone by now, so the first file left in the folder is Eesti.cod. Both
    // the language and its file name are changed to match.
    chooseLanguage(settings, "svenska");
    EXPECT_EQ(settings.DefinedLanguage, "Eesti");
    EXPECT_EQ(settings.folders(FileKind::Language).FileName, "Eesti.cod");
}

TEST_F(Start, ALanguageWithoutAnyFileIsToldInSwedishOrEnglish) {
    ProgramSettings settings = start().value().settings;
    for (const char* missing : {"Svenska", "Eesti", "Deutsch", "English"})
        QFile::remove(root + "/Language/" + missing + ".cod");
    // The Swedish sentence is used for Swedish alone. The file name is in small letters even for
    // DEUTSCH and English, while Eesti stays as it was given.
    const std::pair<QString, QString> cases[] = {
        {"svenska", "Kan inte hitta filen svenska.cod som innehåller text strängar för QH5"},
        {"Eesti", "Can't find the file Eesti.cod that's include the textstrings for QH5"},
        {"DEUTSCH", "Can't find the file deutsch.cod that's include the textstrings for QH5"},
        {"English", "Can't find the file english.cod that's include the textstrings for QH5"}};
    for (const auto& [name, message] : cases) {
        try {
            chooseLanguage(settings, name);
            // Reached only if nothing was thrown; without it a missing exception would pass
            // unnoticed.
            ADD_FAILURE() << name.toStdString();
        } catch (const FileError& error) {
            EXPECT_EQ(error.message(), message);
        }
    }
    // Four failed choices leave the language of the settings as it was.
    EXPECT_EQ(settings.DefinedLanguage, "Svenska");
}

TEST_F(Start, AmongOtherSettingsTheUserChooses) {
    const QString before = freshFolder();
    ProgramSettings other = start().value().settings;
    // Puts a second settings file into root, marked by AutoCalc off; the user's own file has it
    // on. The value read after a start thus tells which file was used.
    other.folders(FileKind::Ini).Dir = root;
    other.AutoCalc = false;
    SaveIniFile(other);
    // The start also looks for a settings file in the current directory, and finding another one
    // there is what brings up the question.
    QDir::setCurrent(root);
    const QString here = QDir::toNativeSeparators(root);

    // The standard settings, and the question again next time.
    std::vector<SettingsFileQuestion> asked;
    SettingsFileChoice answer{.Chois = 0, .Force = false};
    // Reads answer at the time of the call, so changing it between starts changes the reply.
    windows.settingsFile = [&](const SettingsFileQuestion& question) {
        asked.push_back(question);
        return answer;
    };
    EXPECT_TRUE(start("en_US").value().settings.AutoCalc);
    ASSERT_EQ(asked.size(), 1);
    // Refers into the vector and is valid only until the next question is added to it, so it isn't
    // used after the following starts.
    const SettingsFileQuestion& question = asked[0];
    ASSERT_EQ(question.Info.size(), 4);
    EXPECT_EQ(question.Info[0], "There is some uncertainty about where the right program info is stored");
    EXPECT_EQ(question.Info[1], "Select!");
    EXPECT_TRUE(question.Info[2].startsWith(QDir::toNativeSeparators(settingsPath) + " of date "));
    EXPECT_TRUE(question.Info[3].endsWith(" Programversion = 20071"));
    EXPECT_EQ(question.Chois,
              QStringList({"Use the standard Ini file stored in " + QDir::toNativeSeparators(userFolder()),
                           "Use Ini file stored in " + here,
                           "Use Ini file stored in " + here + " And set this as standard"}));
    EXPECT_EQ(question.Force, "Don't Ask this anymore") << "in the same window as the choices";
    EXPECT_EQ(RegReadLong("Ini_Dir_Force"), 0);

    // These settings this once, then as the standard, and then without a question.
    answer.Chois = 1;
    // Choice 1 takes the file in the current directory for this start only: from a folder without
    // one, the next start is back to the user's settings.
    EXPECT_FALSE(start().value().settings.AutoCalc);
    QDir::setCurrent(before);
    EXPECT_TRUE(start().value().settings.AutoCalc);
    QDir::setCurrent(root);
    answer = {.Chois = 2, .Force = true};
    // Choice 2 also makes that file the standard, so the next start reads it from another folder
    // as well.
    EXPECT_FALSE(start().value().settings.AutoCalc);
    QDir::setCurrent(before);
    EXPECT_FALSE(start().value().settings.AutoCalc);
    EXPECT_EQ(RegReadLong("Ini_Dir_Force"), 1);
    // Three of the five starts asked. The other two ran in a folder without a settings file of its
    // own.
    EXPECT_EQ(asked.size(), 3);
    EXPECT_EQ(messages.asked, QStringList());
}

// Two folders whose names differ in their letters' case alone are two folders, each with a settings file of
// its own, so a start in the one asks which to use as a start in any other folder does.
TEST_F(Start, AFolderNamedInOtherCaseHoldsOtherSettings) {
    const QString before = QDir::currentPath();
    const QString parent = freshFolder();
    ProgramSettings settings = start().value().settings;
    for (const QString& folder : {parent + "/qh5", parent + "/QH5"}) {
        makeFolder(folder);
        settings.folders(FileKind::Ini).Dir = folder;
        SaveIniFile(settings);
    }
    // The registered folder and the current one differ only in letter case. If they were compared
    // without regard to case they would pass for the same folder, and no question would come.
    RegWriteString("Ini_Dir", parent + "/QH5");
    int asked = 0;
    windows.settingsFile = [&asked](const SettingsFileQuestion&) {
        ++asked;
        return SettingsFileChoice{.Chois = 0, .Force = false};
    };
    QDir::setCurrent(parent + "/qh5");
    EXPECT_TRUE(start());
    EXPECT_EQ(asked, 1);
    // The current directory belongs to the whole process, so it is put back for the tests that
    // follow.
    QDir::setCurrent(before);
}

TEST_F(Start, TheFirstStartWorksWhereItsWindowSays) {
    const QString before = QDir::currentPath();
    const QString chosen = freshFolder();
    // Kept because this start changes the registered program path, which outlives the test; the
    // end of the test writes it back.
    const QString registered = ReadAppPath();
    QStringList proposed;
    std::optional<FirstRunChoice> answer = FirstRunChoice{.RootDir = chosen, .language = "English"};
    // Records what the window is offered, then returns the current answer. An empty answer means
    // that the user ended the program there.
    windows.firstRun = [&](const QString& folder, const QString& language) {
        proposed << folder << language;
        return answer;
    };

    // The folder chosen without the box: worked in, not registered; the flags' language spoken.
    StartUp first = start("sv_SE").value();
    // The window proposes the program folder and the language of the locale; the choice of English
    // then goes before that proposal.
    EXPECT_EQ(proposed, QStringList({root, "Svenska"}));
    // Compared as QDir and not as text, so another way of writing the same folder doesn't fail the
    // test.
    EXPECT_EQ(QDir(QDir::currentPath()), QDir(chosen));
    EXPECT_EQ(ReadAppPath(), registered);
    EXPECT_EQ(first.settings.DefinedLanguage, "English");
    EXPECT_EQ(first.settings.folders.DirName(FileKind::Program), root);
    EXPECT_EQ(RegReadString("Ini_Dir2007"), root);

    // With the box ticked it becomes the program folder and its place is registered; the texts still come
    // from the folder that ships them, the chosen one having none.
    forgetSettings(messages);
    // The settings were forgotten just before, so this counts as a first start again and the
    // window comes back.
    answer = FirstRunChoice{.RootDir = chosen, .language = "Svenska", .DefaultCheck = true};
    first = start("en_US").value();
    // The first two entries belong to the start before and are skipped.
    EXPECT_EQ(proposed.mid(2), QStringList({root, "English"}));
    EXPECT_EQ(first.settings.folders.DirName(FileKind::Program), chosen);
    EXPECT_EQ(RegReadString("Ini_Dir2007"), chosen);
    // The registered path is the chosen folder joined with the file name of the running program,
    // in the separators of the system.
    EXPECT_EQ(ReadAppPath(), QDir::toNativeSeparators(chosen) + QDir::separator() +
                                 QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    EXPECT_EQ(currentLanguage(), "Svenska");

    // Ending there ends the program, before anything is written.
    forgetSettings(messages);
    answer.reset();
    EXPECT_FALSE(start());
    // FirstDate is still missing, so the next start would again be a first one.
    EXPECT_EQ(RegReadString("FirstDate"), "");
    WriteAppPath(registered);
    QDir::setCurrent(before);
}

TEST(Registry, AStringEndsAtItsFirstNul) {
    RegWriteString("NulTest", QString("Vallmark") + QChar(u'\0') + "rest");
    EXPECT_EQ(RegReadString("NulTest"), "Vallmark");
    // An empty text is stored as such: it replaces the old value instead of leaving it.
    RegWriteString("NulTest", "");
    EXPECT_EQ(RegReadString("NulTest"), "");
}

/// Without its options file the backup area gets one that holds the days to keep alone, one day.
TEST(Backups, AMissingOptionsFileIsMadeWithTheDaysToKeepAlone) {
    const QString area = freshFolder();
    ProgramBackup_Class backups(area);
    // The options read back as a new BackupOptions has them, so making the file changes none of
    // them.
    backups.StartProgram();
    EXPECT_EQ(readLines(area + "/BackUp.ini"), QStringList{"\"<NumberOfDaysToStore>1</>\""});
    EXPECT_EQ(backups.options(), BackupOptions{});
}

TEST(Backups, ExpireByCalendarDayButNeverAfterACrash) {
    const QString area = freshFolder();
    ProgramBackup_Class backups(area);
    // The result tells whether the last run ended without QuitSafe. Nothing ran in this area
    // before, so it is false.
    EXPECT_FALSE(backups.StartProgram());
    EXPECT_EQ(readLines(area + "/BackUp.ini").first(), "\"<NumberOfDaysToStore>1</>\"");
    // Makes two files: 6 - 2 gives 4 March in the name and 6 - 1 gives 5 March. Their modification
    // times are two days and one day ago, and those decide what expires, since both names lie far
    // in the past. The time can be set only on an open file.
    for (const int age : {2, 1}) {
        QFile file(area + QString("/QH5_2024030%1-141500 Grund.qhb").arg(6 - age));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.setFileTime(QDateTime::currentDateTime().addDays(-age), QFile::FileModificationTime);
    }

    // The run before had no QuitSafe, so this one reports a crash and both backups stay, even the
    // one that is too old.
    EXPECT_TRUE(ProgramBackup_Class(area).StartProgram());
    EXPECT_EQ(backups.BackUpList().size(), 2);

    // Now the run ends properly, so the next start may remove what has expired. The options file
    // is garbled on purpose: the standard of one day then applies, and the file of two days ago
    // goes.
    backups.QuitSafe();
    writeFile(area + "/BackUp.ini", "garbled");
    EXPECT_FALSE(ProgramBackup_Class(area).StartProgram());
    ASSERT_EQ(backups.BackUpList().size(), 1);
    // Date, time and name in the caption come from the file name, not from the modification time.
    EXPECT_EQ(backupCaption(backups.BackUpList()[0]), "5/3 2024 - 14:15:00  Grund");

    // With 0 days to keep, the backup of yesterday goes too. QuitSafe has to follow, or the next
    // start would count as one after a crash and keep it.
    backups.Option_Set({0, false, true, 5});
    backups.QuitSafe();
    ProgramBackup_Class later(area);
    later.StartProgram();
    EXPECT_EQ(later.options(), backups.options());
    EXPECT_TRUE(later.hasRoom() && later.BackUpList().isEmpty());
}

TEST(RegionalSettings, LocaleNamesAreTidied) {
    // The name is cut at its first bracket unless that stands at the very start, and a space
    // before the bracket stays. An empty name becomes English.
    const std::pair<QString, QString> names[] = {
        {"Deutsch(x)", "Deutsch"}, {"Deutsch (x)", "Deutsch "}, {"(x)", "(x)"}, {"", "English"}};
    // Copies each pair, since CheckName changes the name it is given and the table is constant.
    for (auto [name, tidied] : names) {
        CheckName(name);
        EXPECT_EQ(name, tidied);
    }
    const RegionalSettings swedish = GetSystemValues(QLocale("sv_SE"));
    EXPECT_EQ(
        QStringList({swedish.SLANGUAGE, swedish.SENGLANGUAGE, swedish.SNATIVELANGNAME,
                     swedish.SABBREVLANGNAME, swedish.SCOUNTRY, swedish.SENGCOUNTRY, swedish.SABBREVCTRYNAME,
                     swedish.ICOUNTRY, swedish.IDEFAULTLANGUAGE}),
        QStringList({"Svenska", "Swedish", "svenska", "SVE", "Sverige", "Sweden", "SWE", "46", "041d"}));
    EXPECT_EQ(GetSystemValues(QLocale("en_US")).SLANGUAGE, "English");
    EXPECT_EQ(swedish.SCURRENCY, "kr");
    EXPECT_EQ(GetSystemValues(QLocale::c()).SCURRENCY, "") << "a locale without a currency names none";
}

TEST(RegionalSettings, TheOtherDecimalSignIsTheOtherOfPointAndComma) {
    // The last column depends on the decimal sign alone: a comma gives a point and a point gives a
    // comma, whatever separates the thousands. The Arabic sign is neither of the two and gives an
    // empty text.
    const std::tuple<const char*, QString, QString, QString> signs[] = {{"sv_SE", ",", QChar(0xa0), "."},
                                                                        {"de_DE", ",", ".", "."},
                                                                        {"en_US", ".", ",", ","},
                                                                        {"ar_EG", "٫", "٬", ""}};
    for (const auto& [locale, decimal, thousand, other] : signs) {
        const RegionalSettings regional = GetSystemValues(QLocale(locale));
        EXPECT_EQ(QStringList({regional.SDECIMAL, regional.STHOUSAND, regional.SDECIMALINV}),
                  QStringList({decimal, thousand, other}))
            << locale;
    }
}

TEST(RegionalSettings, OneSignForBothIsChangedWithTheUsersConsent) {
    // When both are commas the decimal sign stays and the thousands become a space. When both are
    // spaces the decimal sign becomes a comma instead. Signs that differ are left alone without a
    // question.
    const std::tuple<QString, QString, QString, QString> cases[] = {
        // decimal sign and thousands separator, before and after
        {",", ",", ",", " "},
        {" ", " ", ",", " "},
        {".", ",", ".", ","}};
    for (const auto& [decimal, thousand, decimalAfter, thousandAfter] : cases) {
        RecordedMessages messages;
        RegionalSettings regional{.SDECIMAL = decimal, .STHOUSAND = thousand, .SDECIMALINV = ""};
        EXPECT_TRUE(CheckNumSign(regional, messages));
        EXPECT_EQ(QStringList({regional.SDECIMAL, regional.STHOUSAND}),
                  QStringList({decimalAfter, thousandAfter}));
        // The other decimal sign is filled in only where the decimal sign itself was changed; the
        // rest keep the empty text they were given.
        EXPECT_EQ(regional.SDECIMALINV, decimal == " " ? "." : "");
        EXPECT_EQ(messages.asked.size(), decimal == thousand ? 1 : 0);
    }
    RecordedMessages refusing;
    refusing.answer = Answer::No;
    RegionalSettings regional{.SDECIMAL = ",", .STHOUSAND = ","};
    // The user's No makes the check fail, and at the end of the test the same refusal stops a
    // whole start.
    EXPECT_FALSE(CheckNumSign(regional, refusing));
    ASSERT_EQ(refusing.asked.size(), 1);
    EXPECT_EQ(refusing.asked[0],
              "This system is set with same sign for decimalsign and for "
              "thousand number sign! QH5 don't work with this setting. Do you want to change?");
    EXPECT_EQ(refusing.titles, QStringList{"Sign settings"});
    EXPECT_FALSE(Initialize({}, refusing, regional, freshFolder()));
}

TEST(ProgramLocation, TheRunningCopyElseTheRegisteredFileWhileItIsThereElseTheFallbackRegistered) {
    // One situation and its outcome: the registered path, the current folder, the answers the user
    // gives in turn, the place found and the path registered by the search. An answer without a
    // value stands for giving up.
    struct Case {
        QString registered, current;
        std::vector<std::optional<QString>> answers;
        std::optional<ProgramLocation> location;
        QString registeredAfter;
    };
    // A file counts as existing when its path begins with C:\Prog\. So C:\Work has no copy and the
    // registered file is used, while C:\Prog\New has its own copy, which is preferred. Where
    // C:\Gone is registered, the current folder is taken and registered. From the network folder
    // the user is asked: an answer on the network is refused and asked again, and the one on D: is
    // registered.
    const Case cases[] = {
        {"C:\\Prog\\qh5_2016.exe", "C:\\Work", {}, {{"C:\\Prog", "C:\\Prog\\qh5_2016.exe"}}, ""},
        {"C:\\Prog\\start.exe", "C:\\Work", {}, {{"C:\\Prog", "C:\\Prog\\start.exe"}}, ""},
        // A second copy runs with its own data and leaves the first one registered.
        {"C:\\Prog\\qh5_2016.exe",
         "C:\\Prog\\New",
         {},
         {{"C:\\Prog\\New", "C:\\Prog\\New\\QH5_2016.EXE"}},
         ""},
        {"C:\\Gone\\QH5_2016.EXE",
         "C:\\Work",
         {},
         {{"C:\\Work", "C:\\Work\\QH5_2016.EXE"}},
         "C:\\Work\\QH5_2016.EXE"},
        {"",
         "\\\\srv\\qh5",
         {"\\\\srv\\x\\QH5_2016.exe", "D:\\Qh5\\QH5_2016.exe"},
         {{"D:\\Qh5", "D:\\Qh5\\QH5_2016.exe"}},
         "D:\\Qh5\\QH5_2016.exe"},
        {"", "\\\\srv\\qh5", {"D:\\Qh5"}, {{"\\\\srv\\qh5", "D:\\Qh5"}}, ""},
        {"", "\\\\srv\\qh5", {std::nullopt}, std::nullopt, ""},
    };
    for (const Case& test : cases) {
        QString registered;
        // Hands out the scripted answers in order. The check at the end of the round shows that
        // each was asked for, so a question too few is noticed.
        auto answers = test.answers.begin();
        const ProgramPlaces places{
            .registered = test.registered,
            .current = test.current,
            .exists = [](const QString& path) { return path.startsWith("C:\\Prog\\"); },
            .registerPath = [&](const QString& path) { registered = path; },
            .askProgramLocation = [&] { return *answers++; }};
        EXPECT_EQ(locateProgram(places), test.location) << test.current.toStdString();
        EXPECT_EQ(registered, test.registeredAfter);
        EXPECT_EQ(answers, test.answers.end());
    }
    // The text "/qh5" occurs twice in this path, first in the folder. The folder must be cut at
    // the last occurrence; cutting at the first would leave "/opt".
    const ProgramPlaces namedLikeItsFolder{
        .registered = "/opt/qh5/bin/qh5", .fileName = "/qh5", .exists = [](const QString& path) {
            return path == "/opt/qh5/bin/qh5";
        }};
    EXPECT_EQ(locateProgram(namedLikeItsFolder).value().SROOTDIR, "/opt/qh5/bin");
}

TEST(ProgramSettings, APriceNamesTheSettingsCurrencyOrElseTheLanguagesOwn) {
    ProgramSettings settings;
    // The settings are new here, and the price then takes kr from the language; a currency name
    // set by the user goes before it.
    EXPECT_EQ(priceCurrency(settings), "kr");
    settings.CurrencyName = "SEK";
    EXPECT_EQ(priceCurrency(settings), "SEK");
}
