/*
 * Tests the readers of two layouts of the binary settings image and the text dump of the settings.
 * An Image is filled value by value, saved to a fresh folder and read into a ProgramSettings,
 * whose fields are compared with what was placed in the image. The helpers build the rows that
 * several tests share, and a test appends or cuts off the tail it is about. The order of the calls
 * is thus the layout itself: a value dropped or written in another width shifts what follows. The
 * dump tests go the other way, from settings to text or bytes.
 */
#include <gmock/gmock.h>

#include <QFile>
#include <QtEndian>

#include "core/binary_filing.h"
#include "core/settings/program_settings.h"
#include "platform/error.h"
#include "platform/files.h"
#include "project/file/settings_images.h"
#include "project/hvac/schedule_templates.h"
#include "support/common/sandbox.h"

namespace {

/// An image built value by value from the layout, little-endian with nothing between the values.
class Image {
public:
    Image& i16(int value, int count = 1) { return put<std::int16_t>(value, count); }
    Image& i32(int value, int count = 1) { return put<std::int32_t>(value, count); }
    Image& f32(float value, int count = 1) { return put<float>(value, count); }
    /// A coded text: one 16-bit code a character, ended by 0.
    Image& text(const QString& value) {
        for (const QChar c : value) i16(c.unicode());
        return i16(0);
    }
    // A value of open type has a 16-bit tag before it, 2 for a 16-bit integer and 4 for a float:
    // anyInteger(7) gives 02 00 07 00, four bytes, and anySingle takes six.
    Image& anyInteger(int value) { return i16(2).i16(value); }
    Image& anySingle(float value) { return i16(4).f32(value); }
    QString save() const {
        const QString path = freshFolder() + "/image.bin";
        writeFile(path, bytes);
        return path;
    }
    QByteArray bytes;

private:
    template <class T>
    Image& put(T value, int count) {
        for (int i = 0; i < count; ++i) {
            char buffer[sizeof(T)];
            qToLittleEndian(value, buffer);
            bytes.append(buffer, sizeof(T));
        }
        return *this;
    }
};

// Appends 14 rows of ten bytes (2 + 4 + 2 + 2), 140 in all, numbered from 0. The same image is
// returned, not a copy, so that a chain of calls can go on behind the rows.
Image& materialLayers(Image& image) {
    for (int i = 0; i < 14; ++i) image.i16(i).f32(0.1F).i16(0).i16(-1);
    return image;
}

/// Rows 1 to 25 of the fixed-width image: the rows up to the marker.
Image imageUpToMarker(int version) {
    Image image;
    image.i16(version).i16(5).i16(250).i16(-1, 5);
    image.text("Times").i16(1).i16(10).i16(0).i16(-1).f32(1, 4).i16(0).i16(0).f32(0, 8);
    image.i32(3).i16(0).i16(0).i16(-1).i16(40).i16(0).i16(1).i16(1).f32(20, 10);
    image.text("C:\\Projekt").text("C:\\Klimat").text("C:\\Scheman").i16(0).i16(-1).i16(0);
    image.i16(0).anyInteger(7).i16(0, 11).i32(200).i32(300).i32(5000).i32(9000).i32(2).i32(0);
    // The 121 colours are alike, so LineColor(10, 10) shows that this row was reached, not which
    // of its values was read.
    image.i16(3).i32(0xff, 121).i16(1);
    materialLayers(image).i16(0).i16(0);
    image.i16(1).text("Kontor").i16(0).f32(0).f32(1).f32(1440).f32(0);
    image.i16(-1).i16(0).text("a.qh5").text("b.qh5").f32(3).f32(4).i16(50, 21);
    image.i16(1)
        .anySingle(0)
        .f32(150)
        .f32(60)
        .i16(0)
        .f32(0.17F)
        .f32(0.04F)
        .i16(1)
        .f32(1.5F)
        .i16(2)
        .f32(2)
        .f32(0.3F);
    return image;
}

struct ImageCase {
    int version;
    int marker;
    ImageEnd end;
    bool readsLanguage;
};

class SettingsImage : public testing::TestWithParam<ImageCase> {};

// Unknown is an outcome and not a failure: the rows read up to that point are still taken over,
// which the checks common to the four cases rely on.
TEST_P(SettingsImage, EndsAtItsVersionOrMarker) {
    const ImageCase& c = GetParam();
    Image image = imageUpToMarker(c.version);
    image.i16(c.marker);
    // The two values behind the marker are written when it is 5679, and the first of them, 4, is
    // expected in EkonomiMode. With 5678 the image ends at the marker and EkonomiMode stays 0.
    if (c.marker == 5679) image.i16(4).i16(5);
    if (c.readsLanguage) image.text("English").anyInteger(1).i16(0, 4);
    ProgramSettings settings;
    settings.DefinedLanguage = "Svenska";
    EXPECT_EQ(Get_ProgramImage(settings, image.save()), c.end);
    EXPECT_EQ(settings.EkonomiMode, c.marker == 5679 ? 4 : 0);
    EXPECT_EQ(settings.DefinedLanguage, c.readsLanguage ? "English" : "Svenska");
    EXPECT_EQ(settings.ClimatInputMode, c.readsLanguage ? 1 : 0);
    // The rows before the marker, each at its place.
    EXPECT_EQ(settings.folders(FileKind::Climate).Dir, "C:\\Klimat");
    EXPECT_FALSE(settings.folders(FileKind::Project).Update);
    EXPECT_TRUE(settings.folders(FileKind::Climate).Update);
    EXPECT_EQ(settings.window.Grunden_Width, 9000);
    EXPECT_EQ(settings.window.Grunden_WindowStateOld, WindowPlacement::State::Normal);
    EXPECT_EQ(settings.OptionTap, 3);
    EXPECT_EQ(settings.diagrams.LineColor(10, 10), 0xff);
    EXPECT_EQ(scheduleTemplatesOf(settings).GShema.at(0).Namn, "Kontor");
    EXPECT_EQ(settings.coRun.Batch_file_1, "b.qh5");
    EXPECT_EQ(settings.Count_Form_Max(20), 50);
    EXPECT_FLOAT_EQ(settings.UvalBase.golvomkrets, 60);
    EXPECT_FLOAT_EQ(settings.UvalBase.u, 0.3F);
    EXPECT_EQ(settings.UvalBase.Rfval, SlabInsulation::WellInsulated);
}

// Versions 20021 and 20022 lie on either side of the language rows. With 20031 those rows are read
// too, yet the end is Unknown; the marker 5678 stops the reading before them.
INSTANTIATE_TEST_SUITE_P(Versions, SettingsImage,
                         testing::Values(ImageCase{20022, 5679, ImageEnd::Complete, true},
                                         ImageCase{20031, 5679, ImageEnd::Unknown, true},
                                         ImageCase{20021, 5679, ImageEnd::Complete, false},
                                         ImageCase{20022, 5678, ImageEnd::Unknown, false}));

TEST(SettingsImage, ThatEndsEarlyChangesNothing) {
    Image image = imageUpToMarker(20022);
    // Ten bytes are the last 16-bit value and the two floats behind it (2 + 4 + 4), so the image
    // breaks off inside the slab calculator's values, long after the first rows.
    image.bytes.chop(10);
    ProgramSettings settings;
    EXPECT_THROW(Get_ProgramImage(settings, image.save()), FileError);
    const ProgramSettings untouched;
    EXPECT_EQ(settings, untouched);
}

/// Rows 1 to 16 of the oldest image.
Image oldestUpToSite(int version) {
    Image image;
    image.i16(version).i16(5).i16(250).i16(0, 5);
    image.text("Arial").i16(1).i16(9).i16(-1).i16(0).f32(0).f32(180).f32(2).f32(12).f32(3).f32(4);
    // Two of the four recent files are empty. The reader is expected to leave them out, which
    // gives the list a.qh5, c.qh5.
    image.text("a.qh5").text("").text("c.qh5").text("");
    image.i32(4).i16(0).text("C:\\KLM").i16(0).i16(0).i16(40).i16(0).i16(1).i16(1).f32(20, 10);
    image.text("x").text("y").text("z").text("P").text("K").text("S");
    // Versions from 9901 on hold three more texts here. For 9601 and 9900 the site follows at
    // once, so these texts would shift the rest.
    if (version >= 9901) image.text("0").text("1").text("0");
    image.text("Stockholm").i16(-1).i16(2);
    return image;
}

TEST(OldestSettingsImage, BeforeTheUpdateFlagsStopsAfterThePrinterScale) {
    Image image = oldestUpToSite(9900);
    image.i16(0, 55).i32(1, 5).i16(1);
    image.i16(2).i32(0, 121).i16(0);
    materialLayers(image).i16(0).i16(-1);  // HourScale off, mm_scale on; nothing follows
    ProgramSettings settings;
    // Switched off first, because an image of version 9900 holds no update flags and the reader is
    // expected to set them to true by itself.
    for (const FileKind kind : {FileKind::Project, FileKind::Climate, FileKind::Schedule})
        settings.folders(kind).Update = false;
    EXPECT_EQ(Get_ProgramImage_OLD(settings, image.save()), ImageEnd::Complete);
    for (const FileKind kind : {FileKind::Project, FileKind::Climate, FileKind::Schedule})
        EXPECT_TRUE(settings.folders(kind).Update);
    EXPECT_EQ(settings.folders(FileKind::Schedule).Dir, "S");
    EXPECT_EQ(settings.recent.files(), (QStringList{"a.qh5", "c.qh5"}));
    EXPECT_FALSE(settings.diagrams.HourScale);
    EXPECT_TRUE(settings.prints.mm_scale);
    EXPECT_EQ(settings.OptionTap, 2);
    EXPECT_FALSE(settings.diagrams.DiagOption_m2(0));
}

TEST(OldestSettingsImage, OfTheEarliestVersionsHoldsSixteenRows) {
    ProgramSettings settings;
    // For 9601 the image is complete after the site rows. The diagram options, which a later
    // version holds further on, keep their defaults.
    EXPECT_EQ(Get_ProgramImage_OLD(settings, oldestUpToSite(9601).save()), ImageEnd::Complete);
    EXPECT_FLOAT_EQ(settings.prints.Yo, 12);
    EXPECT_EQ(settings.prints.FontSize, 9);
    EXPECT_TRUE(settings.NewStart);
    const ProgramSettings untouched;
    EXPECT_EQ(settings.diagrams.DiagOption_m2, untouched.diagrams.DiagOption_m2);
}

TEST(OldestSettingsImage, WithTheLanguageReadsTheVersionCheck) {
    Image image = oldestUpToSite(20022);
    image.i16(-1, 55).i32(1, 5).i16(1);
    image.i16(2).i32(0, 121).i16(0);
    materialLayers(image).i16(0).i16(-1).i16(0);
    image.i16(0).i16(-1).i16(0).text("").text("").f32(0).f32(0).i16(10, 21);
    // These slab values are plain, without the tagged value that the other layout has near their
    // start. The fifth float, 2, is expected as rf, and the 1.2 behind the first 3 as lamdaval.
    image.f32(100).f32(40).f32(0.13F).f32(0.04F).f32(2).i16(3).f32(1.2F).i16(3).f32(0.5F).i16(1);
    image.i16(5679).i16(1).i16(2).text("English").anyInteger(0).i16(0, 4).i16(7);
    ProgramSettings settings;
    EXPECT_EQ(Get_ProgramImage_OLD(settings, image.save()), ImageEnd::Complete);
    EXPECT_EQ(settings.DefinedLanguage, "English");
    EXPECT_EQ(settings.CheckVersionStatus, 7);
    EXPECT_EQ(settings.UvalBase.Rfinval, SlabInput::UValue);
    EXPECT_FLOAT_EQ(settings.UvalBase.rf, 2);
    EXPECT_EQ(settings.UvalBase.lamda, Soil::OwnValue);
    EXPECT_FLOAT_EQ(settings.UvalBase.lamdaval, 1.2F);
    EXPECT_TRUE(scheduleTemplatesOf(settings).GShema.empty());
}

TEST(SettingsDump, WritesOneValueALineAndTheOptionsFiveTimes) {
    ProgramSettings settings;
    // Cleared and then set at 3 alone, so that the group of eleven options is known whatever the
    // defaults are.
    settings.diagrams.DiagOption_m2 = {};
    settings.diagrams.DiagOption_m2(3) = true;
    const QString dump = QString::fromLatin1(settingsDump(settings));
    EXPECT_TRUE(dump.startsWith(" 20031 \r\n 5 \r\n 250 \r\n"));
    QString options;
    // A true option is dumped as -1. A number that is not negative has a blank where the minus
    // would stand, hence the blank before 0 and none before -1.
    for (int i = 0; i <= 10; ++i) options += i == 3 ? "-1 \r\n" : " 0 \r\n";
    const QString five = options.repeated(5);
    EXPECT_TRUE(dump.contains("\r\n" + five + " 100 \r\n"));  // the window's top follows
    EXPECT_FALSE(dump.contains(five + options));
    EXPECT_TRUE(dump.endsWith("Svenska\r\n0\r\n 0 \r\n 0 \r\n 0 \r\n"));

    // A share of the co-run is written in the user's number format, here with a decimal comma.
    settings.coRun.Batch_andel_0 = 0.25;
    EXPECT_TRUE(QString::fromLatin1(settingsDump(settings)).contains("\r\n 0,25 \r\n"));

    // The values that the settings file carries for nothing are dumped as they were read.
    settings.carried = {{"Timbas", "7"}, {"Tidskonstant", "300"}};
    EXPECT_TRUE(QString::fromLatin1(settingsDump(settings)).startsWith(" 20031 \r\n 7 \r\n 300 \r\n"));
}

TEST(SettingsDump, ThePrinterInNineteenLinesWithTheMarginsLeftTopRightBottom) {
    ProgramSettings settings;
    // Four different margins, so that a swapped pair shows: Xs is set second but dumped after Yo,
    // which gives 1, 3, 2, 4.
    settings.prints.Xo = 1, settings.prints.Xs = 2, settings.prints.Yo = 3, settings.prints.Ys = 4;
    settings.prints.mm_scale = true;
    const QString dump = QString::fromLatin1(settingsDump(settings));
    EXPECT_TRUE(
        dump.contains("\r\nFontNAME\tArial\r\nFontNr\t0\r\nFontSize\t8\r\nFontBold\t0\r\n"
                      "FontItalic\t0\r\nXo\t1\r\nYo\t3\r\nXs\t2\r\nYs\t4\r\nActivePrint\t0\r\n"
                      "preview\tFalse\r\nScale_X0\t0\r\n"));
    EXPECT_TRUE(dump.contains("\r\nMin_X\t0\r\nMin_Y\t0\r\n"));
    EXPECT_FALSE(dump.contains("PrinterPropClass") || dump.contains("mm_scale") || dump.contains("Status"));
}

TEST(SettingsDump, TheSlabCalculatorsInputIn38BytesAndInLinesWithTheDecimalSign) {
    const UvalBaseType fresh;
    BinaryWriter file;
    writeSlab(file, fresh);
    // The values are packed without padding. Mode and Minne take two bytes each, then golvyta,
    // 234, is the float 00 00 6a 43; further on ri, 0.13, is b8 1e 05 3e.
    EXPECT_EQ(file.bytes().toHex(' '),
              "00 00 00 00 00 00 6a 43 00 00 c8 42 00 00 b8 1e 05 3e 00 00 00 00 01 00 00 00 80 3f 01 00 00 "
              "00 80 3f 00 00 80 3f");

    ProgramSettings settings;
    settings.UvalBase.lamdaval = 1.5F;
    const QString dump = QString::fromLatin1(settingsDump(settings));  // in Swedish, with a decimal comma
    EXPECT_TRUE(dump.contains("LUvalBase PrintClass\r\nMode\t0\r\nMinne\t0\r\ngolvyta\t234\r\n"));
    EXPECT_TRUE(dump.contains("\r\nri\t0,13\r\n"));
    EXPECT_TRUE(dump.contains("\r\nlamdaval\t1,5\r\nlamda\t1\r\n"));
}

TEST(SettingsDump, KeepsAReadOnlyFileUnlessAllowedAndNeverReplacesTheSettingsFile) {
    ProgramSettings settings;
    const QString folder = freshFolder();
    const QString path = folder + "/QH5.INI";
    writeFile(path, "old");
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser);
    // The callback decides about the read-only file: with false the old content stays and the
    // result is false, with true the dump replaces it.
    EXPECT_FALSE(progimage_store(settings, folder, [] { return false; }));
    EXPECT_EQ(readFile(path), "old");
    EXPECT_TRUE(progimage_store(settings, folder, [] { return true; }));
    EXPECT_EQ(readFile(path), settingsDump(settings));

    // Once the target folder is that of the settings file itself, storing is refused with a
    // FileError.
    settings.folders(FileKind::Ini).Dir = folder;
    EXPECT_THROW(progimage_store(settings, folder, {}), FileError);
}

}  // namespace
