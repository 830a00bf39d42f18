#include "project/library/libraries.h"

#include <gmock/gmock.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>

#include "core/language.h"
#include "core/number_input.h"
#include "core/texts.h"
#include "platform/paths.h"
#include "platform/text_files.h"
#include "project/library/material_library.h"
#include "support/common/recorded_messages.h"
#include "support/common/sandbox.h"
#include "support/common/scoped_language.h"
#include "support/common/time_budget.h"

namespace {

struct LibrariesTest : testing::Test {
    Libraries load() {
        return loadLibraries(folders, messages, {.locate = [this](const MissingFile& file) {
                                 missing << file.name;
                                 return answer;
                             }});
    }

    /// The file of the materials as the user keeps them once `edit` has changed the shipped ones.
    QString editedMaterials(const std::function<void(Material&)>& edit) {
        folders(FileKind::Material).Dir = freshFolder();
        Libraries edited = load();
        edit(edited.MaterialLibrary);
        edited.MaterialListChanged = true;
        storeMaterials(edited, folders);
        Adress named = folders;
        named(FileKind::Material).FileName = "Material II [selected language].QHI";
        return named.pathToRead(FileKind::Material);
    }

    /// A library may rename the language; the next test starts from the one before.
    ~LibrariesTest() override { renameLanguage(language); }

    const QString language = currentLanguage();
    Adress folders;
    RecordedMessages messages;
    QStringList missing;
    std::optional<LocatedFile> answer;
};

}  // namespace

TEST_F(LibrariesTest, AllShippedOnesLoadWithoutAQuestionInBothLanguages) {
    const auto check = [&](const QString& passiveHouse, const QString& concrete) {
        const Libraries libraries = load();
        EXPECT_EQ(missing + messages.told, QStringList());
        EXPECT_EQ(libraries.WindowTypeList.value(14).Name, passiveHouse);
        EXPECT_EQ(TextToValue(libraries.WindowTypeList.value(14).UValueText), 0.8);
        EXPECT_EQ(libraries.MaterialLibrary.NrOfMaterial(), 39);
        EXPECT_EQ(libraries.MaterialLibrary.Lists(1).Name, concrete);
        EXPECT_FALSE(libraries.PeopleList.isEmpty() || libraries.AuthorityTexts(3).isEmpty() ||
                     libraries.Climate.AverageYear.empty());
    };
    check("Passivhusfönster", "Betong");
    const InEnglish english;
    check("Passive-house window", "Concrete");
}

TEST_F(LibrariesTest, TheShippedClimateListsHoldEverySite) {
    const ClimateLibClass library = load().Climate;
    EXPECT_TRUE(messages.told.isEmpty() && library.Ashrae.empty());
    ASSERT_EQ(library.Energy.size(), 311u);
    EXPECT_EQ(library.Energy[62].Name, "Göteborg");
    EXPECT_NEAR(library.Energy[62].normalMean(), 8.7, 0.11);
    EXPECT_EQ(library.Energy[62].lowestTemperature(), ClimateRefEnergyClass::missing);
    EXPECT_EQ(library.AverageYear.at(library.Nearast_AverageYear(67.9f, 20.2f).value()).Name, "Kiruna");
}

TEST_F(LibrariesTest, EachClimateListIsAnnouncedWhileItIsRead) {
    QStringList shown;
    loadLibraries(folders, messages, {.progress = [&](const QString& text) { shown << text; }});
    EXPECT_EQ(shown.count(Strings(1438)), 3);  // Climate reference library
}

TEST_F(LibrariesTest, AMissingOneIsTakenInAnotherLanguageOrFromWhereTheUserSays) {
    folders(FileKind::People).Dir = freshFolder();
    EXPECT_TRUE(load().PeopleList.isEmpty());
    EXPECT_EQ(missing, QStringList{"People [Svenska].QHI"});

    answer = LocatedFile{freshFolder() + "/CLM", "Mine [Eesti].QHI"};
    makeFolder(answer->folder);
    writeLines(answer->folder + "/Mine [Eesti].QHI", {"Kontor\t100"});
    EXPECT_EQ(load().PeopleList, (QList<PeopleEntry>{{"Kontor", "100"}}));
    EXPECT_EQ(currentLanguage(), language) << "a file chosen is read in whatever language";
    EXPECT_EQ(load().PeopleList.size(), 1);
    EXPECT_EQ(missing.size(), 2) << "the place is remembered";
    EXPECT_EQ(messages.told, QStringList());
    // Its name follows the language, so the next start finds it in the folder's language, which becomes
    // the program's.
    EXPECT_EQ(currentLanguage(), "Eesti");
    folders(FileKind::People) = Adress()(FileKind::People);
    renameLanguage(language);

    // Without the box ticked the missing name is looked for in the folder, and the folder table keeps its
    // own folder and name: the next start asks again.
    const QString windows = folders(FileKind::Window).Dir = freshFolder();
    answer = LocatedFile{freshFolder(), "Annat.QHI", false};
    writeLines(answer->folder + "/Window [Svenska].QHI", {"Treglas\t0,9\t0,5"});
    EXPECT_EQ(load().WindowTypeList.value(0).Name, "Treglas");
    EXPECT_EQ(load().WindowTypeList.size(), 1);
    EXPECT_EQ(missing.size(), 4);
    EXPECT_EQ(folders(FileKind::Window).Dir, windows);
    EXPECT_EQ(folders(FileKind::Window).FileName, Adress()(FileKind::Window).FileName);

    answer = LocatedFile{freshFolder(), {}, false};
    EXPECT_TRUE(load().WindowTypeList.isEmpty());
    EXPECT_EQ(folders(FileKind::Window).Dir, windows);
    EXPECT_EQ(messages.told, QStringList{"No File: " + answer->folder + "/Window [Svenska].QHI"});
}

TEST_F(LibrariesTest, OneFoundInTheLanguageOfItsFolderMakesThatTheProgramsLanguage) {
    const QString caption = Strings(2927);
    const QString people = folders(FileKind::People).Dir = freshFolder();
    writeLines(people + "/Authority [Eesti].QHI", {"a"});  // the folder's first file names the language
    writeLines(people + "/People [Eesti].QHI", {"Kontor\t100"});
    writeLines(people + "/People [English].QHI", {"Office\t50"});
    const Libraries libraries = load();
    const QString named = currentLanguage();
    EXPECT_EQ(libraries.PeopleList, (QList<PeopleEntry>{{"Kontor", "100"}}));
    EXPECT_EQ(missing, QStringList());
    // The libraries read after it are named in that language, while the texts stay those read.
    EXPECT_EQ(named, "Eesti");
    EXPECT_EQ(Strings(2927), caption);
}

TEST_F(LibrariesTest, AFolderOfLibrariesThatLacksOneSaysSoBeforeTheUserIsAsked) {
    folders(FileKind::People).Dir = freshFolder();
    writeLines(folders(FileKind::People).Dir + "/Authority [Svenska].QHI", {"a"});
    EXPECT_TRUE(load().PeopleList.isEmpty());
    EXPECT_EQ(messages.told,
              QStringList{"Kan inte hitta " + folders(FileKind::People).Dir + "/People [Svenska].QHI"});
    EXPECT_EQ(missing, QStringList{"People [Svenska].QHI"}) << "and then the user is asked";
}

TEST_F(LibrariesTest, OneThatIsTooLongIsReportedAndTheOthersAreRead) {
    folders(FileKind::Window).Dir = freshFolder();
    writeLines(folders.pathToRead(FileKind::Window), QStringList(501, "Fönster\t1\t0,5"));
    const Libraries libraries = load();
    EXPECT_TRUE(libraries.WindowTypeList.isEmpty());
    EXPECT_FALSE(libraries.PeopleList.isEmpty());
    EXPECT_TRUE(messages.told.size() == 1 && messages.told[0].contains("Window [Svenska].QHI"));
}

// A name or a number that a library gives twice is read as it stands, and without a word.
TEST_F(LibrariesTest, NamesOrNumbersGivenTwiceStandWithoutAWord) {
    folders(FileKind::Window).Dir = freshFolder();
    writeLines(folders.pathToRead(FileKind::Window),
               {"Fönster\t1\t0,5", "Treglas\t1,2\t0,6", "Fönster\t2\t0,7"});
    QString twice;
    const QString materials = editedMaterials([&twice](Material& library) {
        twice = library.materials[1].Name;
        library.materials[3].Name = twice;
    });
    QStringList lines = readLines(materials);
    lines[5].replace(QRegularExpression("^\\d+"), "1");  // material 2 numbered 1
    writeLines(materials, lines);

    messages.told.clear();
    const Libraries libraries = load();
    EXPECT_EQ(messages.told, QStringList());
    ASSERT_EQ(libraries.WindowTypeList.size(), 3);
    EXPECT_EQ(libraries.WindowTypeList[0].Name, "Fönster");
    EXPECT_EQ(libraries.WindowTypeList[2].Name, "Fönster");
    EXPECT_EQ(libraries.MaterialLibrary.materials[1].Name, twice);
    EXPECT_EQ(libraries.MaterialLibrary.materials[3].Name, twice);
}

// Thousands of repeats at the start open no box at all.
TEST_F(LibrariesTest, ThousandsOfRepeatsAreReadWithoutAWord) {
    const QString materials = editedMaterials([](Material&) {});
    QStringList lines = readLines(materials);
    for (int extra = 0; extra < 20'000; ++extra) lines << lines[4];  // numbered 1, as on line 5
    writeLines(materials, lines);

    folders(FileKind::HeatPlant) = {.Dir = freshFolder(), .FileName = "Data [Selected language].QH5HPData"};
    lines = readLines(resolvePath(programFolder(), "HeatPlants/Data [Svenska].QH5HPData"));
    const auto heater =
        std::ranges::find_if(lines, [](const QString& line) { return line.startsWith("HEATER*, 12,"); });
    ASSERT_NE(heater, lines.end());
    const QString twelve = *heater;
    for (int extra = 0; extra < 5000; ++extra) lines << twelve;
    writeLines(folders.pathToRead(FileKind::HeatPlant), lines);

    messages.told.clear();
    const Libraries libraries = load();
    EXPECT_EQ(messages.told, QStringList());
    EXPECT_EQ(libraries.EnergyCatalogue.Heaters.Unit(12).Name, "Frånluftsvärmepump");
}

TEST_F(LibrariesTest, SetTheirNamesIntoTheFolderTableAndWithoutAMaterialNameReadNoMaterials) {
    folders(FileKind::Authority).FileName = "Mine.QHI";
    load();
    EXPECT_EQ(folders(FileKind::Window).FileName, "Window [Selected language].QHI") << "a name stays";
    EXPECT_EQ(folders(FileKind::Authority).FileName, "Authority [selected language].QHI");
    EXPECT_EQ(folders(FileKind::Material).FileName, "Material II [selected language].QHI");
    folders(FileKind::Window).FileName.clear();
    folders(FileKind::People).FileName.clear();
    load();
    EXPECT_EQ(folders(FileKind::Window).FileName, "Window [selected language].QHI");
    EXPECT_EQ(folders(FileKind::People).FileName, "People [selected language].QHI");

    const QString marker = userFolder() + "/qh5-2018.psd";
    writeLines(marker, {});
    folders(FileKind::Material).FileName.clear();
    messages.told.clear();
    const Libraries unnamed = load();
    QFile::remove(marker);
    EXPECT_EQ(messages.told, QStringList()) << "no standard materials either";
    EXPECT_EQ(folders(FileKind::Material).FileName, "");
    EXPECT_EQ(unnamed.MaterialLibrary.NrOfMaterial(), builtInMaterials().NrOfMaterial());
}

TEST_F(LibrariesTest, EditedMaterialsComeBack) {
    folders(FileKind::Material).Dir = freshFolder();
    Libraries edited = load();
    edited.MaterialLibrary.materials << MaterialSpec{
        "Skiva, \"ny\"", 0.033F, MaterialKind::FixedResistance, 45, 3, 255, 65280};
    edited.MaterialListChanged = true;
    storeMaterials(edited, folders);
    EXPECT_TRUE(load().MaterialLibrary == edited.MaterialLibrary);
}

// The file separates its fields by tabs: a tab in a name is written as a blank, and a library emptied of its
// materials is still marked as of that layout, so that no field comes back shifted or read by the older
// layout.
TEST_F(LibrariesTest, AnEmptiedLibraryAndANameWithATabComeBack) {
    folders(FileKind::Material).Dir = freshFolder();
    Libraries edited = load();
    edited.MaterialLibrary.materials = {
        MaterialSpec{"Skiva\tny", 0.033F, MaterialKind::FixedResistance, 45, 3, 255, 65280}};
    edited.MaterialListChanged = true;
    storeMaterials(edited, folders);
    Material back = load().MaterialLibrary;
    ASSERT_EQ(back.NrOfMaterial(), 1);
    EXPECT_EQ(back.Lists(0).Name, "Skiva ny");
    back.materials[0].Name = "Skiva\tny";
    EXPECT_TRUE(back == edited.MaterialLibrary);

    edited.MaterialLibrary.materials.clear();
    storeMaterials(edited, folders);
    back = load().MaterialLibrary;
    EXPECT_EQ(back.NrOfMaterial(), 0);
    EXPECT_TRUE(back == edited.MaterialLibrary) << "the air gap as it was written";
}

TEST_F(LibrariesTest, TheStandardMaterialsAreReadWhereTheMarkerOf2018Lies) {
    folders(FileKind::Material).Dir = freshFolder();
    writeLines(folders(FileKind::Material).Dir + "/Std_Material [Svenska].QHI",
               {"Namn  Nr  Favorit  Densitet  Värmekapacitet  Lambda  Tjocklek",
                "Lättbetong  1  0  500  1000  0,12  200  8421504  0  0"});
    EXPECT_TRUE(load().StandardMaterials.Material.empty()) << "no marker, no list";
    EXPECT_EQ(messages.told, QStringList());

    const QString marker = userFolder() + "/qh5-2018.psd";
    writeLines(marker, {});
    const StdMaterial_Class materials = load().StandardMaterials;
    QFile::remove(marker);
    ASSERT_EQ(materials.Material.size(), 1u);
    EXPECT_EQ(materials.Material[0].Name, "Lättbetong");
    EXPECT_FLOAT_EQ(materials.Material[0].HeatConductivity, 0.12f);
    EXPECT_EQ(messages.told, QStringList{"Materiallista för 2018 finns"});
    EXPECT_EQ(missing, QStringList());
    EXPECT_EQ(folders(FileKind::Material).FileName, "Std_Material [selected language].QHI");
}

// Each list takes as many entries as its table has rows, the list's end after them included, and refuses
// one more: 500 window types, 100 persons, 298 authority texts a section before its "-*-" and "§".
TEST(LibraryFormats, EachListTakesWhatItsTableHoldsAndRefusesOneMore) {
    const auto lines = [](int n) {
        QStringList list;
        for (int i = 0; i < n; ++i) list << QString("T%1").arg(i);
        return list;
    };
    EXPECT_EQ(parseWindowTypes(lines(500)).size(), 500);
    EXPECT_THROW(parseWindowTypes(lines(501)), FileError);
    EXPECT_EQ(parsePeopleList(lines(100)).size(), 100);
    EXPECT_THROW(parsePeopleList(lines(101)), FileError);
    const QStringList section = parseAuthorityTexts(lines(298))(1);
    ASSERT_EQ(section.size(), 300);
    EXPECT_EQ(section[297], "T297");
    EXPECT_EQ(section.mid(298), (QStringList{"-*-", "§"}));
    try {
        parseAuthorityTexts(QStringList{"§2"} + lines(299));
        ADD_FAILURE() << "a section of 299 texts was read";
    } catch (const FileError& error) {
        EXPECT_EQ(error.message(), Strings(13041).arg(299).arg(298));
    }
}

TEST(LibraryFormats, ShortLinesAndOlderLayouts) {
    EXPECT_EQ(parseWindowTypes({"A", "B\t2.9", "C\t1.1\t0.6\tx"}),
              (QList<WindowType>{{"A"}, {"B", "2.9"}, {"C", "1.1", "0.6\tx"}}));
    // Every line is an entry, an empty one too, in both lists.
    EXPECT_EQ(parseWindowTypes({"A", ""}), (QList<WindowType>{{"A"}, {}}));
    EXPECT_EQ(parsePeopleList({"Kontor\t100", "", "Skola\t80-100\tx"}),
              (QList<PeopleEntry>{{"Kontor", "100"}, {}, {"Skola", "80-100\tx"}}));
    // Each list closes with "-*-" and "§"; a header's next item is an item whatever it holds, and a section
    // that comes again is written over from its top.
    EXPECT_EQ(parseAuthorityTexts({"a, §2", "\"b, c\",d"}),
              (AuthoritySections{{"a", "-*-", "§"}, {"b, c", "d", "-*-", "§"}}));
    EXPECT_EQ(parseAuthorityTexts({"§3, §1, x"}),
              (AuthoritySections{{"-*-", "§"}, {}, {"§1", "x", "-*-", "§"}}));
    EXPECT_EQ(parseAuthorityTexts({"p, q, r, §1, s"}),
              (AuthoritySections{{"s", "-*-", "§", "-*-", "§"}, {}, {}}));
    EXPECT_THROW(parseAuthorityTexts({"§4"}), FileError);
    // Two million empty lines took well over a second before their message: the entry that a section has no
    // room for is refused as it comes.
    const QStringList empty(2'000'000, QString());
    QElapsedTimer clock;
    clock.start();
    EXPECT_THROW(parseAuthorityTexts(empty), FileError);
    EXPECT_LT(clock.elapsed(), timeBudget(300));

    const Material old = parseMaterials(
        {"2", "Titel", "Luft,1,0,10,Red,\"255\",0", "\"Ull, lös\",0,0.04,95,0,0,2"}, builtInMaterials());
    EXPECT_TRUE(old.airGap == (MaterialSpec{"Luft", 0, MaterialKind::AirGap, 10, 0, 255, 0}));
    EXPECT_EQ(old.Lists(0).Name, "Ull, lös");
    EXPECT_EQ(old.Lists(1).Name, "Betong") << "a record that the file lacks stays";
    EXPECT_THROW(parseMaterials({"x"}, {}), FileError);

    // A list longer than the library's 251 places: the air gap and the first 251 are read, the rest left.
    QStringList long_{"-260", "Titel"};
    for (int index = -1; index < 260; ++index) long_ << QString("%1\tM%1\t0\t1\t10\t0\t0\t0").arg(index);
    const Material cut = parseMaterials(long_, builtInMaterials());
    EXPECT_EQ(cut.NrOfMaterial(), 251);
    EXPECT_EQ(cut.airGap.Name, "M-1");
    EXPECT_EQ(cut.Lists(250).Name, "M250");
}
