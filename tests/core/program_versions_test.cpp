/*
 * Checks how earlier program versions are found, read and removed through their settings keys. The
 * fixture builds one QH5_Enviroment on a message recorder, so a test can check both what a call
 * returns and what the user is told. Versions are planted as QSettings stores holding a FirstDate,
 * then looked up, read or deleted; the row table, the icon, the registration texts and the value
 * listing are checked without planting keys. The stores belong to the user and outlive a test,
 * which is why the fixture clears them.
 */
#include <gmock/gmock.h>

#include <QSettings>

#include "core/settings/program_versions.h"
#include "core/settings/start_up.h"
#include "support/common/recorded_messages.h"

namespace {

// QSettings can't be copied; returning it works because the object is built directly in the
// caller's place. A value set through one such object is seen by the next one opened on the same
// name.
QSettings programKey(const QString& name) { return QSettings(QSettings::UserScope, "Vallmark", name); }

struct ProgramVersions : testing::Test {
    // Runs after a failed assertion too. A test that plants another year must add it to this list,
    // or the key lives on into later tests.
    ~ProgramVersions() override {
        for (const char* name : {"QH5_2012", "QH5_2016", "QH5_2010"}) programKey(name).clear();
    }
    // Declared before versions, which is built from it: members are initialised in the order they
    // are declared.
    RecordedMessages messages;
    QH5_Enviroment versions{messages};
};

TEST_F(ProgramVersions, TheFootprintHasItsRowsWithTheYearLeftOpen) {
    // An ASSERT, because rows up to 46 are read below. Rows are numbered from 1, not 0.
    ASSERT_EQ(versions.RegPosition_Nr(), 46);
    const QH5_Enviroment_part& type = versions.RegPosition(3);
    EXPECT_EQ(type.root(), RegistryRoot::ClassesRoot);
    EXPECT_EQ(type.Path, "QH5_¤¤¤¤");
    EXPECT_EQ(type.Value, "QH5_¤¤¤¤ Program");
    EXPECT_EQ(versions.RegPosition(8).Value, R"("C:\Program Files\QH5 ¤¤¤¤\Qh5_¤¤¤¤.exe" "%1")");
    EXPECT_EQ(versions.RegPosition(18).Value, R"(""C:\Program Files\QH5 ¤¤¤¤\Qh5_¤¤¤¤.exe"   ^.qh5")");
    EXPECT_EQ(versions.RegPosition(12).Value, "ALL_OF(11)");
    EXPECT_EQ(versions.RegPosition(34).RegType, 4);
    // The rows of one account repeat earlier ones.
    EXPECT_EQ(versions.RegPosition(37).Name, "STANDARD");
    // Row 8 already ends in a quotation mark, so row 37 ends in two.
    EXPECT_EQ(versions.RegPosition(37).Value, versions.RegPosition(8).Value + '"');
    EXPECT_EQ(versions.RegPosition(45).Value, versions.RegPosition(37).Value);
    for (int row = 36; row <= 46; ++row)
        EXPECT_EQ(versions.RegPosition(row).root(), RegistryRoot::Users) << row;
    EXPECT_EQ(versions.RegPosition(40).Path, versions.RegPosition(11).Path);
    EXPECT_EQ(versions.RegPosition(46).Name, versions.RegPosition(6).Name);
    EXPECT_EQ(versions.RegPosition(1).GetValue_from_REG(2012), "Cant read yet!");
}

TEST_F(ProgramVersions, AVersionIsFoundByItsSettingsKeyAlone) {
    programKey("QH5_2012").setValue("FirstDate", "2012/01/01");
    programKey("QH5_2016").setValue("FirstDate", "2016/01/01");
    // The key of 2012 is planted, yet the answer is no: this method reports what the last scan
    // found and doesn't look by itself.
    for (int year : {2007, 2010, 2012, 2013})
        EXPECT_FALSE(versions.ProgramVersionExist(year)) << "not yet looked";
    versions.CheckIfAllVesionExist();
    EXPECT_TRUE(versions.ProgramVersionExist(2012));
    // 2016 has its key as well and is still not reported, so the scan leaves that year out.
    for (int year : {2003, 2007, 2010, 2013, 2016}) EXPECT_FALSE(versions.ProgramVersionExist(year)) << year;
    EXPECT_TRUE(versions.CheckIfOneVesionExist(2012));
    EXPECT_FALSE(versions.CheckIfOneVesionExist(2010));
}

TEST_F(ProgramVersions, AValueIsReadWholeAndAListOfTextsWithEveryText) {
    programKey("QH5_2012").setValue("Folder", "C:\\QH5 2012");
    programKey("QH5_2012").setValue("Recent", QStringList{"a.qh5", "b.qh5"});
    const QString key = "Software\\Vallmark\\QH5_2012";
    // The value was stored as "Folder" and is asked for as "folder": letter case in its name makes
    // no difference.
    EXPECT_EQ(versions.GetRegistryValue(RegistryRoot::CurrentUser, key, "folder", 0).toString(),
              "C:\\QH5 2012");
    // The texts are joined by a NUL. It is added as a QChar because a C string would end at it.
    EXPECT_EQ(versions.GetRegistryValue(RegistryRoot::CurrentUser, key, "Recent", 0).toString(),
              QString("a.qh5") + QChar(u'\0') + "b.qh5");
    // A value that doesn't exist gives back the last argument.
    EXPECT_EQ(versions.GetRegistryValue(RegistryRoot::CurrentUser, key, "None", 7).toInt(), 7);
}

TEST_F(ProgramVersions, DeletingAVersionLeavesTheRunningOneWhichOnlyTheMakersTreeTakes) {
    programKey("QH5_2012").setValue("FirstDate", "2012/01/01");
    programKey("QH5_2010").setValue("FirstDate", "2010/01/01");
    programKey("QH5_2016").setValue("FirstDate", "2016/01/01");
    for (int position : {0, 5}) EXPECT_TRUE(versions.ProgramVersionDelete(position, -1));
    // No scan has run here, so CheckIfOneVesionExist looks for the key itself.
    EXPECT_TRUE(versions.CheckIfOneVesionExist(2012)) << "the places of the year 0 delete nothing";
    EXPECT_TRUE(versions.ProgramVersionDelete(3, 2));
    EXPECT_FALSE(versions.CheckIfOneVesionExist(2012));
    EXPECT_TRUE(versions.CheckIfOneVesionExist(2010));
    EXPECT_EQ(programKey("QH5_2016").value("FirstDate"), "2016/01/01");
    EXPECT_EQ(messages.told, QStringList());

    EXPECT_TRUE(versions.Vallmark_Delete());
    // An empty key list fits both a removed key and one left without values.
    EXPECT_TRUE(programKey("QH5_2016").allKeys().isEmpty());
    EXPECT_FALSE(versions.CheckIfOneVesionExist(2010));
    EXPECT_TRUE(versions.Vallmark_Delete()) << "nothing is left of a tree that is not there";
    // Exactly one message: the first removal told nothing, and the second, finding no tree, told
    // this and still returned true.
    EXPECT_EQ(messages.told, QStringList("Error opening key 'Software\\Vallmark'"));
}

TEST_F(ProgramVersions, TheIconIsThatOfTheNewestVersionTheExtensionNames) {
    // The year is open in row 4. Standard_Icon fills it in, and with an empty year the space
    // before it stays, as the last line shows.
    const QString icon = versions.RegPosition(4).Value;
    EXPECT_EQ(icon, R"(C:\Program Files\QH5 ¤¤¤¤\QH5.ICO)");
    EXPECT_EQ(QH5_Enviroment::iconYear(R"(""C:\Program Files\QH5 2012\Qh5_2012.exe"   ^.qh5")"), "2012");
    // Two years occur, 2013 and 2012, and the higher one is given. A path naming 2016 alone gives
    // no year.
    EXPECT_EQ(QH5_Enviroment::iconYear(R"(C:\QH5 2013\Qh5_2012.exe)"), "2013");
    EXPECT_EQ(QH5_Enviroment::iconYear(R"(C:\QH5 2016\Qh5_2016.exe)"), "");
    // No list of extensions here: the year part is empty.
    EXPECT_EQ(versions.Standard_Icon(), R"(C:\Program Files\QH5 \QH5.ICO)");
}

TEST_F(ProgramVersions, ARegistrationPointsTheVersion2012ToTheFolderGiven) {
    const QList<RegistryText> writes = QH5_Enviroment::registrationOf(versions.rows(), R"(D:\Apps\QH5)");
    // Collects each value written to exactly this root and path as "name=value", so a text
    // beginning with "=" belongs to the value without a name.
    const auto written = [&writes](RegistryRoot root, const QString& path) {
        QStringList values;
        for (const RegistryText& text : writes)
            if (text.root == root && text.path == path) values << text.name + "=" + text.value;
        return values;
    };
    const QString command = R"(=D:\Apps\QH5\QH5_2012.EXE %1)";
    EXPECT_EQ(written(RegistryRoot::ClassesRoot, R"(Applications\QH5_2012.EXE\shell\open\command)"),
              QStringList(command));
    EXPECT_EQ(written(RegistryRoot::ClassesRoot, R"(QH5_2012\shell\open\command)"), QStringList(command));
    // Two entries of the list write the same command to this key, and both are kept.
    EXPECT_EQ(written(RegistryRoot::LocalMachine,
                      R"(SOFTWARE\Classes\Applications\QH5_2012.EXE\shell\open\command)"),
              QStringList({command, command}));
    EXPECT_EQ(written(RegistryRoot::LocalMachine, R"(SOFTWARE\Classes\QH5_2012\shell\open\command)"),
              QStringList(command));
    // The folder given, D:\Apps\QH5, doesn't appear in this value.
    EXPECT_EQ(written(RegistryRoot::LocalMachine,
                      R"(SOFTWARE\Microsoft\Windows\CurrentVersion\App Paths\Qh5_2012.exe)"),
              QStringList(R"(=c:\Program Files\qh5 2012\QH5_2012.EXE)"))
        << "its folder is written in small letters";
    EXPECT_EQ(written(RegistryRoot::CurrentUser,
                      R"(Software\Classes\Applications\Qh5_2012.exe\shell\open\command)"),
              QStringList(R"(ALL="D:\Apps\QH5\Qh5_2012.exe" "%1")"));
    for (const RegistryText& text : writes) {
        // Rows 36 to 46 of the table lie under Users, so the registration has to pass over them.
        EXPECT_NE(text.root, RegistryRoot::Users);
        EXPECT_NE(text.value, "FETCH");
        EXPECT_FALSE(text.path.contains(QH5_Enviroment::yearMark)) << text.path.toStdString();
    }
    EXPECT_TRUE(written(RegistryRoot::CurrentUser,
                        R"(Software\Microsoft\Windows\CurrentVersion\Explorer\FileExts\.qh5\OpenWithProgids)")
                    .isEmpty())
        << "a value of no type is not written";
}

TEST(RegistryListing, GivesEachValueWithItsNameDataAndType) {
    // Five values give four lines: the unnamed value with empty data is left out, while the named
    // one without data is listed. 255 is shown as 0xFF and the byte 1 as a dot. The byte text is
    // split in two because \x01cd would be read as one escape.
    const QList<RegistryValue> values{
        {"Count", 4, 255},
        {"", 1, "C:\\QH5"},
        {"Nothing", 0, QByteArray()},
        {"", 1, ""},
        {"Bytes", 3,
         QByteArray("ab\x01"
                    "cd",
                    5)},
    };
    EXPECT_EQ(QH5_Enviroment::valueLines(values),
              "\tCount: \t0xFF\t [DWORD]\r\n"
              "\t(Default): \tC:\\QH5\t [REG_SZ]\r\n"
              "\tNothing: \t\t [REG_NONE]\r\n"
              "\tBytes: \tab.c\t [REG_BINARY]\r\n");
}

}  // namespace

// A reset at the start takes this version's settings alone; removing all information takes the earlier
// versions' too.
TEST_F(ProgramVersions, AResetAtTheStartLeavesTheEarlierVersionsAlone) {
    programKey("QH5_2012").setValue("FirstDate", "2012/01/01");
    forgetOwnSettings();
    EXPECT_FALSE(programKey("QH5_2012").allKeys().isEmpty());
    forgetSettings(messages);
    EXPECT_TRUE(programKey("QH5_2012").allKeys().isEmpty());
}
