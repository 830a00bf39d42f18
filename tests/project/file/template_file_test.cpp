/*
 * Tests how a building description is written to a template and read into another project, and how
 * a project document opens and saves such files. A project is turned into bytes with
 * templateFileBytes, in some tests patched, and read over another project with withTemplate; then
 * the fields or the notices are compared. The reading starts from the target project, so what a
 * template of the current version does not carry stays as the target had it. The later tests go
 * through ProjectDocument with files in a fresh folder, where RecordedMessages gathers the boxes
 * and beeps.
 */
#include <gmock/gmock.h>

#include <QFile>
#include <QtEndian>

#include "core/binary_filing.h"
#include "core/stored_string.h"
#include "core/texts.h"
#include "laid_out_file.h"
#include "platform/files.h"
#include "project/defaults/new_project.h"
#include "project/file/project_document.h"
#include "project/file/project_file.h"
#include "project/file/report_fields.h"
#include "project/file/template_file.h"
#include "project/file/writable_path.h"
#include "support/common/recorded_messages.h"
#include "support/common/sandbox.h"

namespace {

using enum DayType;
using enum DayPart;

const QString templatePath = "/mallar/kontor.mall";

Project office() { return NewProject(DefaultBuilding::Office, catalogue()); }
Project apartments() { return NewProject(DefaultBuilding::Apartments, catalogue()); }

// Reads the bytes over the given project, which is itself left unchanged, and drops the notices; a
// test that is about the notices calls withTemplate directly. The day type is the one to be
// filled, not the one the template was written from.
Project opened(const Project& into, const QByteArray& bytes, DayType day = Workday) {
    QStringList notices;
    return withTemplate(into, bytes, day, notices);
}

float floatAt(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<float>(bytes.constData() + at);
}

TEST(TemplateFile, IsWrittenBackByteForByte) {
    Project project = office();
    project.control(Workday).setPoints.Lv_MinTillatenTemp = {21, 18};
    project.Bv_FlowSort(4) = 1;  // a reader takes a higher unit choice of the lowest flow for 0
    const QByteArray bytes = templateFileBytes(project, templatePath, Workday);
    // Read over apartments and not over another office: a field that the reader skipped would come
    // from the other building and show as a difference in the second writing.
    const QByteArray again = templateFileBytes(opened(apartments(), bytes), templatePath, Workday);
    // Equal bytes give -1, otherwise this is the offset of the first difference, so that a failure
    // names a place in the file instead of printing both byte arrays.
    const auto difference = again == bytes ? -1 : std::ranges::mismatch(again, bytes).in1 - again.begin();
    EXPECT_EQ(difference, -1);
    EXPECT_EQ(opened(apartments(), bytes).control(Workday).setPoints.Lv_MinTillatenTemp,
              (PerDayPart<float>{21, 18}));
    project.Bv_FlowSort(4) = 9;
    EXPECT_EQ(opened(apartments(), templateFileBytes(project, templatePath, Workday)).Bv_FlowSort(4), 0);
}

// The header, then the model; the version code and the path; then the body, whose first check word stands
// 440 bytes behind the path when the owner text is empty, and the version code twice at the end.
TEST(TemplateFile, HasTheLayoutOfItsFields) {
    Project project = office();
    project.carried.Ps_OwnerText.clear();
    const QByteArray bytes = templateFileBytes(project, templatePath, Workday);
    EXPECT_TRUE(bytes.startsWith(QByteArray("QH5 Arch Version 1", 19)));
    BinaryWriter model;
    write(model, project.graphicModel);
    const qsizetype version = 19 + model.bytes().size();
    EXPECT_EQ(floatAt(bytes, version), 201621.0F);
    // Four bytes of version, then the path at two bytes a character: 19 characters and the ending
    // 0 make 40 bytes. The path was given with slashes and is stored with backslashes.
    const qsizetype body = version + 4 + 2 * (QString("\\mallar\\kontor.mall").size() + 1);
    EXPECT_EQ(floatAt(bytes, body + 440), 9998.0F);
    EXPECT_EQ(floatAt(bytes, bytes.size() - 4), 201621.0F);
}

TEST(TemplateFile, CarriesTheBuildingDescriptionOfOneDayTypeAndNothingElse) {
    Project source = office();
    // Four changes that must not reach the target: the weekend's set-points, the project name, the
    // owner text and the shading of a facade. The owner text does have a place in the file, yet
    // the reader keeps the target's.
    source.control(Weekend).setPoints.Lv_MaxTillatenTemp = {30, 30};
    source.identification.Bs_beskriv(IdText::ProjectName) = "Kontoret";
    source.carried.Ps_OwnerText = "Ägaren";
    source.building.shading.facade(Facade::North).Bv_ShadeOnTemp = {3, 4};
    const Project target = apartments();
    const Project read = opened(target, templateFileBytes(source, templatePath, Workday));

    EXPECT_EQ(read.building.walls, source.building.walls);
    EXPECT_EQ(read.building.doors, source.building.doors);
    EXPECT_EQ(read.loads.roomTypes.size(), source.loads.roomTypes.size());
    EXPECT_EQ(read.loads.roomType(1).day(Workday), source.loads.roomType(1).day(Workday));
    EXPECT_EQ(read.control(Workday).setPoints, source.control(Workday).setPoints);
    EXPECT_EQ(read.Bv_ExtraEl, source.Bv_ExtraEl);
    EXPECT_EQ(read.graphicModel, source.graphicModel);
    EXPECT_TRUE(read.BL_GraphmenuStarted);
    EXPECT_FALSE(read.EffDim.Fixed);
    // What a template does not carry stays the apartments'.
    EXPECT_EQ(read.control(Weekend), target.control(Weekend));
    EXPECT_EQ(read.identification, target.identification);
    EXPECT_EQ(read.carried.Ps_OwnerText, target.carried.Ps_OwnerText);
    EXPECT_EQ(read.building.shading.facade, target.building.shading.facade);
    EXPECT_EQ(read.HeatingSystem, target.HeatingSystem);
    EXPECT_EQ(read.thermalBridges, target.thermalBridges);
    EXPECT_EQ(read.hotWaterRecord.Name, target.hotWaterRecord.Name);
}

TEST(TemplateFile, TheWeekendsTemplateFillsTheDayTypeBeingEdited) {
    Project source = office();
    source.control(Weekend).setPoints.Lv_MaxTillatenTemp = {30, 29};
    const Project target = apartments();
    // Written from the weekend and read into the workday: the last argument picks the day type
    // that is filled, and the target's own weekend stays as it was.
    const Project read = opened(target, templateFileBytes(source, templatePath, Weekend), Workday);
    EXPECT_EQ(read.control(Workday).setPoints.Lv_MaxTillatenTemp, (PerDayPart<float>{30, 29}));
    EXPECT_EQ(read.control(Weekend), target.control(Weekend));
}

TEST(TemplateFile, ZeroAreasAndUValuesAreMendedAndTold) {
    Project source = office();
    for (Facade facade : facades) {
        // Zeros in the walls, windows, roof and heated area bring three notices in all, not one
        // for each value. Those checked below come back as 1.
        source.building.walls.Bv_Wall(facade) = {.area = 0, .uValue = 0, .spare = 0};
        source.building.windows.Bv_Window(facade).area = 0;
        source.building.windows.Bv_Window(facade).uValue = 0;
    }
    source.building.Bv_Roof.area = source.building.Bv_Roof.uValue = 0;
    source.building.Bv_Totalyta = 0;
    QStringList notices;
    const Project read =
        withTemplate(office(), templateFileBytes(source, templatePath, Workday), Workday, notices);
    EXPECT_EQ(notices.size(), 3);
    EXPECT_EQ(read.building.Bv_Totalyta, 1);
    EXPECT_EQ(read.building.Bv_Roof.area, 1);
    EXPECT_EQ(read.building.Bv_Roof.uValue, 1);
}

// The check word before the set-points is told without the value found, the one before the room types with
// it; the reading goes on.
TEST(TemplateFile, ACheckWordOutOfStepIsToldAndTheReadingGoesOn) {
    const QByteArray bytes = templateFileBytes(office(), templatePath, Workday);
    for (const auto& [word, told] :
         {std::pair{9932.F, QString("Kontrollordet före börvärdena stämmer inte: ")},
          {9998.F, QString("Kontrollordet före rumstyperna stämmer inte: 1234")}}) {
        QByteArray patched = bytes;
        // The first four bytes equal to the word are patched. If the word is not found, indexOf
        // gives -1, and the assertion stops the test before it writes in front of the data.
        const qsizetype at = patched.indexOf(QByteArray(reinterpret_cast<const char*>(&word), sizeof word));
        ASSERT_GT(at, 0);
        qToLittleEndian(1234.F, patched.data() + at);
        QStringList notices;
        withTemplate(office(), patched, Workday, notices);
        // One notice and no more: if a wrong check word shifted the reading, the later check words
        // would be told as well.
        EXPECT_EQ(notices, QStringList{told});
    }
}

// The version is stored as a float and used as a whole number: one beyond any whole number is refused as
// impossible before it is made one. The damaged file is one that a fuzzer found.
TEST(TemplateFile, AVersionBeyondAnyWholeNumberIsRefused) {
    QFile found(":/damaged/huge-version.mall");
    ASSERT_TRUE(found.open(QIODevice::ReadOnly));
    QList<QByteArray> damaged{found.readAll()};
    const QByteArray bytes = templateFileBytes(office(), templatePath, Workday);
    BinaryWriter model;
    write(model, office().graphicModel);
    // 3e9 is the closest case: it lies above 2147483647, the largest signed 32-bit integer, and
    // converting a float to an integer type that cannot hold it is undefined in C++.
    for (const float version : {1e30F, -1e30F, 3e9F}) {
        QByteArray patched = bytes;
        qToLittleEndian(version, patched.data() + 19 + model.bytes().size());
        damaged << patched;
    }
    for (const QByteArray& file : damaged) {
        try {
            opened(office(), file);
            ADD_FAILURE() << "read";
        } catch (const FileError& error) {
            EXPECT_THAT(error.message().toStdString(), testing::HasSubstr(Strings(20301).toStdString()));
        }
    }
}

// The header is read up to its 0, however long; a file without one, or whose model holds a text without its
// end, has the text run to the end of the file, and what should follow it is missing.
TEST(TemplateFile, AHeaderOfAnyLengthIsReadAndATextWithoutAnEndLeavesNoTemplate) {
    Project project = office();
    project.control(Workday).setPoints.Lv_MinTillatenTemp = {21, 18};
    QByteArray bytes = templateFileBytes(project, templatePath, Workday);
    // Replaces the 18 characters of the header but leaves the 0 behind them, which still ends it.
    bytes.replace(0, 18, QByteArray(100'000, 'x'));
    EXPECT_EQ(opened(apartments(), bytes).control(Workday).setPoints.Lv_MinTillatenTemp,
              (PerDayPart<float>{21, 18}));
    // The first file has no 0 in it, so its header does not end. The second has a whole header,
    // but then a run of A without the 0 that would end a text.
    for (const QByteArray& damaged :
         {QByteArray(100'000, '\xff'), "QH5 Arch Version 1" + QByteArray(1, '\0') + QByteArray(100'000, 'A')})
        EXPECT_THAT([&] { opened(office(), damaged); },
                    testing::ThrowsMessage<FileError>(testing::HasSubstr(Strings(10531).toStdString())));
}

TEST(TemplateFile, OnlyNamesWithoutTheEndingQh5AreTemplates) {
    // The last three characters decide, in upper or lower case and with or without a point before
    // them: kontorqh5 is no template, while a.qh is one.
    for (auto [name, isTemplate] : {std::pair{"a.qh5", false},
                                    {"A.QH5", false},
                                    {"a.Qh5", false},
                                    {"a.mall", true},
                                    {"kontorqh5", false},
                                    {"a.qh", true}})
        EXPECT_EQ(isTemplateName(name), isTemplate) << name;
}

/// A template of 1999, which lacks the set-points for cooling, the schedules and all that came later.
QByteArray templateOf1999(const Project& project) {
    BinaryWriter file;
    // Cast to 16 bits because the writer is handed the value in its own type; a field of another
    // width would shift the fields behind it.
    const auto words = [&](std::initializer_list<int> values) {
        for (int value : values) file(static_cast<std::int16_t>(value));
    };
    const auto reals = [&](std::initializer_list<float> values) {
        for (float value : values) file(value);
    };
    file.raw(QByteArray("QH5 Arch Version 1", 19));
    write(file, project.graphicModel);
    reals({199900});
    file(QString("C:\\MALL"));
    reals({100, 50, 50, 100}), words({1}), reals({0.02F, 0.02F, 0.02F, 0.02F}), words({1});  // walls
    reals({0.3F, 0.3F, 0.3F, 0.3F, 0, 0, 0, 0}), words({1});
    reals({10, 5, 5, 10}), words({1}), reals({0.6F, 0.6F, 0.6F, 0.6F}), words({1});  // windows
    reals({2, 2, 2, 2}), words({1}), reals({100, 100, 100, 100}), words({0, 0, 0, 0});
    reals({200, 0.02F, 0.2F, 0}), reals({200, 0.05F, 0.3F, 8, 0}), reals({200, 0.05F, 0, 2, 0}), reals({17});
    reals({21, 21, 26, 26}), file(QString()), words({-1}), reals({400, 0}), words({0});  // T2 to T7
    reals({800, 400}), words({0, -1, -1, -1, -1, -1}), words({0, 2});
    reals({0.6F, 16, 18, 0.35F, 0.35F, 1.5F, 500000}), words({0, 1, 0});
    reals({1.5F, 0.4F, 0.8F, 30, 0, 20, 16, 0.35F, 0.35F}), words({1, 2, 1, 2, 3, 9, 5, 6, 0});
    reals({2}), words({0}), reals({6, 7, 6, 6}), words({0});
    reals({0.1F, 0, 0.2F, 0, 0.2F, 0, 0, 0, 100, 17}), words({-1, -1, -1, -1, -1, -1});
    reals({2.5F, 10, 1000}), words({0});
    reals({9998}), words({0}), reals({1});  // one room type
    reals({100}), file(QString("Kontor"));
    // The comma makes one loop body of both calls, in this order. A round writes a 16-bit 0 and
    // twelve floats, 50 bytes, and the three rounds 150.
    for (int kind = 1; kind <= 3; ++kind) words({0}), reals({5, 5, 5, 5, 1, 1, 1, 1, 1, 1, 1, 1});
    reals({9999, 0}), words({1, -1}), words({-1, 0});
    // The change time is passed as a double. Floats of this size lie 65536 apart, so a float could
    // not hold 990101120000 to the minute.
    words({3, 0}), reals({9999, 9999}), file(990101120000.0);  // site 3, then the change time
    words({0}), reals({22, 10, 15, 1, 0, 1, 1}), words({-1, -1, 0});
    reals({199900});
    return file.bytes();
}

TEST(TemplateFile, AnOldTemplateTakesTheDefaultsOfWhatItLacks) {
    Project target = apartments();
    // The old file holds no doors. The reader is expected to reset them to Doors{}, not to keep
    // the target's 8, unlike the fields that a newer template leaves alone.
    target.building.doors.Bv_PortArea(Facade::South) = 8;
    QStringList notices;
    const Project read = withTemplate(target, templateOf1999(office()), Workday, notices);
    // No notice means that the check words 9998 and 9999 stood where the reader looked for them,
    // so the fields written by hand before them have the right widths.
    EXPECT_TRUE(notices.isEmpty()) << notices.join('|').toStdString();
    const ClimateControl& control = read.control(Workday);
    EXPECT_EQ(read.building.walls.Bv_Wall(Facade::East).area, 50);
    EXPECT_EQ(read.building.Bv_Totalyta, 400);
    EXPECT_EQ(read.site.climate.Kl_SiteNr, 3);
    EXPECT_EQ(read.Pv_ChangeTime, 990101120000.0);
    EXPECT_EQ(read.loads.Ll_Max_rumstyper(), 1);
    EXPECT_EQ(read.loads.roomType(1).Ps_Typename, "Kontor");
    EXPECT_EQ(control.setPoints.Lv_BörTemp, (PerDayPart<float>{26, 26}));
    EXPECT_EQ(control.setPoints.Lv_BörTemp2, (PerDayPart<float>{-999, -999}));
    EXPECT_TRUE(control.cooling.Bl_ACnight);
    EXPECT_EQ(read.hotWaterRecord.Eff, (DayPartValues{}));
    for (int row : Range<1, 5>{}) EXPECT_EQ(control.Lv_extrem(Day, row), 0);
    EXPECT_EQ(read.Bv_FlowSort(4), 0);
    EXPECT_EQ(read.building.doors, Doors{});
    EXPECT_EQ(read.economy.KalkylInst.Comment, Strings(1275));
    EXPECT_EQ(read.Fönsteröppningar.TempLow, 21);
    EXPECT_EQ(read.AktivNattKyla.MaxTempUte, 17);
    EXPECT_EQ(read.schedules.L_Antal(Workday), 0);
}

// Members are built in the order they are declared, and the document takes messages and choose, so
// it has to stand last. The chooser answers with an empty path, so no test gets a file name from
// it.
struct TemplateDocument : testing::Test {
    const QString folder = freshFolder();
    RecordedMessages messages;
    SavePathChooser choose = [](const QString&, const QString&) { return QString(); };
    ProjectDocument document{messages, catalogue(), {choose, choose}};
};

TEST_F(TemplateDocument, AnUnreadableTemplateIsToldAndTheOpenProjectStays) {
    document.change(office());
    const Project before = document.project();
    const QString whole = folder + "/kontor.mall", cut = folder + "/trasig.mall";
    ASSERT_TRUE(document.saveTo(whole));
    // The first 900 bytes are kept, so the file can be opened but its content ends before the last
    // fields.
    writeFile(cut, readFile(whole).left(900));
    EXPECT_FALSE(document.OpenProject(cut));
    ASSERT_EQ(messages.told.size(), 1);
    EXPECT_TRUE(messages.told[0].contains("trasig.mall"));
    EXPECT_EQ(messages.toldPlainly, messages.told) << "an OK box without a sign";
    // A failed opening must leave the document as it was: the same project, the path of the last
    // save and the mark of unsaved changes.
    EXPECT_EQ(document.project(), before);
    EXPECT_EQ(document.path(), whole);
    EXPECT_TRUE(document.isChanged());  // a template is no save of the project

    document.change(apartments());
    ASSERT_TRUE(document.OpenProject(whole));
    EXPECT_EQ(document.project().building.walls, office().building.walls);
    EXPECT_FALSE(document.isChanged());
}

TEST_F(TemplateDocument, ItsBoxesAreTitledAsTheReaderOfTemplatesTitlesThem) {
    EXPECT_FALSE(document.OpenProject(folder + "/saknas.mall"));
    // value() gives an empty text when there is no such message, so a missing box fails the
    // comparison instead of reading past the list. The list keeps growing, hence 0, 1 and 2 for
    // the three openings.
    EXPECT_EQ(messages.told.value(0), Strings(1445) + " !");
    EXPECT_EQ(messages.titles.value(0), Strings(1446));  // Opening a file

    Project source = office();
    source.building.Bv_Totalyta = 0;
    writeFile(folder + "/noll.mall", templateFileBytes(source, templatePath, Workday));
    ASSERT_TRUE(document.OpenProject(folder + "/noll.mall"));
    EXPECT_EQ(messages.told.value(1), Strings(1259));  // the heated floor area was 0
    EXPECT_EQ(messages.titles.value(1), Strings(1260));
    EXPECT_FALSE(messages.toldPlainly.contains(Strings(1259))) << "a closing check has the information sign";

    // A check mark of the body out of step is told in a plain box, without the older files' title.
    QByteArray marked = templateFileBytes(office(), templatePath, Workday);
    const float mark = 9998, other = 9997;
    const qsizetype at = marked.indexOf(QByteArray(reinterpret_cast<const char*>(&mark), 4));
    ASSERT_GT(at, 0);
    // Four bytes replace four, so the fields behind the mark keep their places. The value found,
    // 9997, ends the message.
    marked.replace(at, 4, QByteArray(reinterpret_cast<const char*>(&other), 4));
    writeFile(folder + "/markt.mall", marked);
    ASSERT_TRUE(document.OpenProject(folder + "/markt.mall"));
    EXPECT_EQ(messages.told.value(2), Strings(1264) + "9997");
    EXPECT_EQ(messages.titles.value(2), "");
    EXPECT_TRUE(messages.toldPlainly.contains(Strings(1264) + "9997"));
}

// A schedule entry's mark out of step is a beep, and the reading goes on: the rest is read as from the
// undamaged file.
TEST_F(TemplateDocument, AScheduleMarkOutOfStepIsABeepAndTheReadingGoesOn) {
    Project source = office();
    source.schedules.removeDayType(Workday);  // every entry a mark and no schedule: 99, 0
    const QByteArray bytes = templateFileBytes(source, templatePath, Workday);
    const float check = 9932;
    const qsizetype marks =
        bytes.indexOf(QByteArray("\x63\x00\x00\x00\x63\x00\x00\x00", 8),
                      bytes.indexOf(QByteArray(reinterpret_cast<const char*>(&check), 4)));
    ASSERT_GT(marks, 0);
    QByteArray patched = bytes;
    // Four bytes on stands the mark of the second entry. Its two bytes change from 99 to 98 and
    // nothing behind them moves.
    qToLittleEndian(std::int16_t{98}, patched.data() + marks + 4);
    writeFile(folder + "/hel.mall", bytes);
    writeFile(folder + "/skadad.mall", patched);
    document.change(apartments());
    ASSERT_TRUE(document.OpenProject(folder + "/hel.mall"));
    const Project whole = document.project();
    EXPECT_EQ(messages.beeps, 0);
    document.change(apartments());
    ASSERT_TRUE(document.OpenProject(folder + "/skadad.mall"));
    EXPECT_EQ(messages.beeps, 1);
    EXPECT_TRUE(messages.told.isEmpty()) << messages.told.join('|').toStdString();
    EXPECT_EQ(document.project().building, whole.building);
    EXPECT_EQ(document.project().control(Workday), whole.control(Workday));
    EXPECT_EQ(document.project().AktivNattKyla, whole.AktivNattKyla);  // the last of the fields
}

TEST(TemplateFile, ASiteNumberGivenAsTextIsRoundedToAWholeNumber) {
    BinaryWriter written(201621);
    written(QString("17.6"), QString("Ort"), QString("Ort"), QString("Ort"), std::int16_t{6});
    BinaryReader file(written.bytes(), 201621);
    ProjectSite site;
    siteNumberFields(file, site);
    // The text 17.6 becomes 18; cutting off the decimals would give 17.
    EXPECT_EQ(site.climate.Kl_SiteNr, 18);
}

// Points are common in Swedish names: "Kv." (the block), "Brf" and a version.
TEST_F(TemplateDocument, OnlyANameWithAnEndingIsSavedAsATemplate) {
    document.change(office());
    // What follows the last point in these names is not taken for an ending, so .qh5 is added and
    // nothing is replaced: Brf Eken 2.0 becomes Brf Eken 2.0.qh5, not Brf Eken 2.qh5.
    const std::pair<QString, QString> saved[] = {{"Kv. Älgen", "Kv. Älgen.qh5"},
                                                 {"Brf Eken 2.0", "Brf Eken 2.0.qh5"},
                                                 {"Hus v.3 [ny]", "Hus v.3 [ny].qh5"},
                                                 {"Kv.Älgen", "Kv.Älgen.qh5"},
                                                 {"kontor", "kontor.qh5"}};
    for (const auto& [typed, written] : saved) {
        ASSERT_TRUE(document.saveTo(folder + '/' + typed)) << typed.toStdString();
        EXPECT_EQ(document.path(), folder + '/' + written);
        EXPECT_NO_THROW(ReadProjectFile(folder + '/' + written, catalogue()))
            << "a project file, not a template";
    }
    ASSERT_TRUE(document.saveTo(folder + "/kontor.mall"));
    EXPECT_TRUE(document.OpenProject(folder + "/kontor.mall"));
    // Six files, the five projects and the template: a save that also left a file under the typed
    // name would show here.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), std::size(saved) + 1);
}

// The path a template was written to is no title of its own: a template is called by its file, as a project
// is.
TEST_F(TemplateDocument, IsTitledByItsFileName) {
    document.change(office());
    const QString written = folder + "/kontor.mall", copy = folder + "/kopia.mall";
    ASSERT_TRUE(document.saveTo(written));
    EXPECT_EQ(document.title(), "kontor.mall");
    // The copy still holds the path of kontor.mall in its bytes, so a title taken from the content
    // would name the wrong file.
    QFile::copy(written, copy);
    ASSERT_TRUE(document.OpenProject(copy));
    EXPECT_EQ(document.title(), "kopia.mall");
    EXPECT_EQ(document.path(), copy) << "it is still saved to its own file";
    ASSERT_TRUE(document.saveTo(folder + "/projekt.qh5"));
    EXPECT_EQ(document.title(), "projekt.qh5");
}

TEST(WritablePath, AskedForAnotherNameUnderItsTitleInSwedish) {
    const QString folder = freshFolder();
    RecordedMessages messages;
    messages.answer = Answer::No;
    // The folder itself is given as the path, and a folder cannot be written as a file, which
    // brings the question. With the answer No the result is an empty path.
    EXPECT_EQ(EnsureWritablePath(folder, "Anteckningsfil", messages, {}), QString());
    EXPECT_EQ(messages.asked.value(0),
              "Filen " + QDir::toNativeSeparators(folder) + " kan ej lagras, vill du byta namn?");
    EXPECT_EQ(messages.titles.value(0), "Kan inte lagra Anteckningsfil!");
}

}  // namespace
