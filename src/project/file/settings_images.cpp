/*
 * Turns the program's settings into a text dump for the settings folder, and takes settings over
 * from two binary layouts of older images. The images have no field names, so both readers consume
 * values strictly in filing order, and one value too many or too few shifts all that follows. Each
 * reader fills a copy of the caller's settings and assigns it back last, so an exception on the
 * way leaves the caller's settings as they were. Numbers without a field of their own pass through
 * the `carried` map, which the readers fill and the dump consults. The result tells whether the
 * end of the image was recognised.
 */
#include "project/file/settings_images.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>

#include "core/binary_filing.h"
#include "core/field_filing.h"
#include "core/language.h"
#include "core/number_format.h"
#include "core/rounding.h"
#include "core/settings/program_settings.h"
#include "core/settings/settings_file.h"
#include "core/texts.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "project/hvac/schedule_templates.h"

namespace {

// Filed behind the slab data. A reader that finds another number there reads no further and
// reports the end as unknown, but still hands over what it has read.
constexpr int completeMarker = 5679;
constexpr int layerMarker = 5678;
constexpr int languageVersion = 20022;  ///< the first image with the language
// The dump begins with this code. For the readers it is a limit: images from this version on are
// reported with an unknown end even when the marker is found.
constexpr int lastKnownVersion = 20031;
constexpr int flagsVersion = 9901;  ///< the first oldest image with the update flags and what follows them
constexpr int materialLayers = 14;  ///< layers -1 to 12

/// One value as the old print statement wrote it.
class Dump {
public:
    // Seven significant digits between a sign column and a closing space. With a decimal comma,
    // -2.5 becomes "-2,5 " and 3 becomes " 3 "; the blank stands where a minus would.
    void number(double value) {
        // In the user's number format, as the slab lines below.
        const QString digits = QString::number(std::abs(value), 'g', 7).replace('.', decimalSign());
        file_.rawLine((value < 0 ? "-" : " ") + digits + " ");
    }
    // True goes out as the number -1, so the line reads "-1 ". The dump needs both this form and
    // the words of truth(), depending on the field.
    void integer(bool value) { number(value ? -1 : 0); }
    void truth(bool value) { file_.rawLine(value ? "True" : "False"); }
    void text(const QString& value) { file_.rawLine(value); }
    FieldWriter& file() { return file_; }

private:
    FieldWriter file_;
};

// Two bytes with a sign, the width of most whole numbers in the images. Fields of four bytes call
// next<std::int32_t>() directly, and mixing the two up would shift every later field.
std::int16_t integer(BinaryReader& file) { return file.next<std::int16_t>(); }

/// A value that nothing in QH5 reads, which the settings file carries on.
double carried(const ProgramSettings& settings, const QString& label, double first) {
    // `first` is the starting value and answers for a label that is not in the map. It must match
    // the one given to carry() for the same label, since carry() files nothing for that value.
    return settings.carried.value(label, QString::number(first)).toDouble();
}
// Only a value that differs from the starting one is kept. An MScale of 40 removes the entry, and
// carried() then answers 40 by itself; 55 is stored as "55" and comes back as 55.
void carry(ProgramSettings& settings, const QString& label, int value, int first) {
    if (value == first)
        settings.carried.remove(label);
    else
        settings.carried[label] = QString::number(value);
}
// Anything but 0 counts as true, so both -1 and 1 do.
bool truth(BinaryReader& file) { return integer(file) != 0; }
float single(BinaryReader& file) { return file.next<float>(); }
QString coded(BinaryReader& file) { return file.next<QString>(); }

/// A value of any type: its type number, then the value in that type's form. Gives it as a number, or 0 for
/// a text.
double anyValue(BinaryReader& file) {
    // The type number decides how many bytes follow, so even a caller that drops the result needs
    // the right case. Types 0 and 1 have no bytes behind them. An unlisted type has an unknown
    // length, and reading cannot go on past it.
    switch (const int type = integer(file)) {
        case 0:
        case 1: return 0;  // empty
        case 2:
        case 11: return integer(file);
        case 3: return file.next<std::int32_t>();
        case 4: return single(file);
        case 5:
        case 7: return file.next<double>();
        case 8: {
            // The length comes first, in two bytes, and is checked for a sign before it is used as
            // a byte count. The text is read only to get behind it.
            const int length = integer(file);
            if (length < 0) file.fail("negative text length");
            fromAnsi(file.raw(length));
            return 0;
        }
        // Goes through unsigned char so that a byte of 200 gives 200 and not -56 where plain char
        // has a sign.
        case 17: return static_cast<unsigned char>(file.raw(1)[0]);
        default: file.fail(QString("value of unknown type %1").arg(type));
    }
}

/// The typed form of the printer's fields, as the older image holds them. Nothing writes that form again.
void readPrinter(BinaryReader& file, PrinterProp& prints) {
    // Leaves `mm_scale` alone, as this form has no place for it. The values dropped here still
    // have to be read to reach the fields behind them.
    prints.FontName = coded(file);
    prints.FontNr = integer(file);
    prints.FontSize = integer(file);
    prints.FontBold = truth(file);
    prints.FontItalic = truth(file);
    prints.Xo = single(file), prints.Yo = single(file), prints.Xs = single(file), prints.Ys = single(file);
    integer(file);  // active printer
    prints.preview = truth(file);
    prints.Scale_X0 = single(file), prints.Scale_Y0 = single(file);
    file.spare<float>(6);  // scale and extent of the page
}

void dumpPrinter(Dump& dump, const PrinterProp& prints) { writeOlderForm(dump.file(), prints); }

void readSchedules(BinaryReader& file, ProgramSettings& settings) {
    ScheduleTemplates templates;
    const int count = integer(file);
    // Checked before the list is sized, so that a damaged count can neither be negative nor ask
    // for more than the capacity.
    if (count < 0 || count > ScheduleTemplates::capacity) file.fail("number of schedule templates");
    templates.GShema.assign(count, {});
    for (Shema& schedule : templates.GShema) {
        schedule.Namn = coded(file);
        const int points = integer(file);
        if (points < 0 || points > Shema::maxNtal) file.fail("point count");
        // An image files two more pairs than the point count says: with 3 points, 5 pairs of time
        // and level follow, which makes 10 floats. Even a count of 0 is followed by two pairs.
        schedule.Mat.resize(points + 2);
        for (SchedulePoint& point : schedule.Mat) point.time = single(file), point.level = single(file);
    }
    storeScheduleTemplates(settings, templates);
}

/// The slab data in the order of the oldest image.
void readOldestSlab(BinaryReader& file, UvalBaseType& slab) {
    // Holds the same slab values as readSlab() takes, but in another order and without mode and
    // memory in front. The two cannot stand in for each other.
    slab.golvyta = single(file), slab.golvomkrets = single(file);
    slab.ri = single(file), slab.ry = single(file), slab.rf = single(file);
    slab.Rfval = static_cast<SlabInsulation>(integer(file));
    slab.lamdaval = single(file);
    slab.lamda = static_cast<Soil>(integer(file));
    slab.u = single(file);
    slab.Rfinval = static_cast<SlabInput>(integer(file));
}

}  // namespace

// Writes the order that readSlab() reads, so a change to one needs the same change in the other.
// The spare value stands where readSlab() expects the type number of the memory value.
void writeSlab(BinaryWriter& file, const UvalBaseType& slab) {
    file.as<std::int16_t>(0);  // mode: no envelope dialog is open
    file.spare<std::int16_t>();
    file(slab.golvyta, slab.golvomkrets);
    file.as<std::int16_t>(slab.Rfinval);
    file(slab.ri, slab.ry);
    file.as<std::int16_t>(slab.lamda);
    file(slab.lamdaval);
    file.as<std::int16_t>(slab.Rfval);
    file(slab.rf, slab.u);
}

namespace {

void readSlab(BinaryReader& file, UvalBaseType& slab) {
    integer(file);   // mode
    // May be of any type, so its length is known only once its type number has been read.
    anyValue(file);  // memory
    slab.golvyta = single(file), slab.golvomkrets = single(file);
    slab.Rfinval = static_cast<SlabInput>(integer(file));
    slab.ri = single(file), slab.ry = single(file);
    slab.lamda = static_cast<Soil>(integer(file));
    slab.lamdaval = single(file);
    slab.Rfval = static_cast<SlabInsulation>(integer(file));
    slab.rf = single(file), slab.u = single(file);
}

/// From the hole choice to the limits of the extreme-temperature views.
void readScales(BinaryReader& file, ProgramSettings& settings) {
    // Both image layouts share this stretch. The limits come in pairs, both values of `j` for one
    // `i` before the next `i`, whereas the dump writes all limits of one kind together.
    DiagramSettings& diagrams = settings.diagrams;
    carry(settings, "SelHoleCoke", integer(file), 0);
    diagrams.ManuelScale = truth(file);
    carry(settings, "MScale", integer(file), 40);
    settings.results.ResPer_m2 = truth(file);
    diagrams.Temptyp = integer(file), diagrams.FixTyp = integer(file);
    for (const int i : Range<1, 5>{})
        for (const int j : Range<1, 2>{}) diagrams.LimitValue(i, j) = single(file);
}

// Four-byte values, unlike most whole numbers here. Without `withOldState` the sixth value is not
// in the file, and the earlier window state stays as the settings had it.
void readWindow(BinaryReader& file, WindowPlacement& window, bool withOldState) {
    window.Grunden_Top = file.next<std::int32_t>();
    window.Grunden_Left = file.next<std::int32_t>();
    window.Grunden_Height = file.next<std::int32_t>();
    window.Grunden_Width = file.next<std::int32_t>();
    window.Grunden_WindowState = static_cast<WindowPlacement::State>(file.next<std::int32_t>());
    if (withOldState)
        window.Grunden_WindowStateOld = static_cast<WindowPlacement::State>(file.next<std::int32_t>());
}

// The second index runs fastest, the same order in which the dump writes the colours.
void readLineColours(BinaryReader& file, DiagramSettings& diagrams) {
    for (const int i : Range<0, 10>{})
        for (const int j : Range<0, 10>{}) diagrams.LineColor(i, j) = file.next<std::int32_t>();
}

void readCoRun(BinaryReader& file, ProgramSettings& settings) {
    settings.SelectedPrinter = truth(file);
    settings.coRun.Batch_minne = truth(file);
    settings.coRun.Batch_file_0 = coded(file), settings.coRun.Batch_file_1 = coded(file);
    settings.coRun.Batch_andel_0 = single(file), settings.coRun.Batch_andel_1 = single(file);
    for (const int i : Range<0, 20>{}) settings.Count_Form_Max(i) = integer(file);
}

// The order in which the images file the folders. They hold all three paths first and then all
// three update flags, so the readers go through this list twice.
constexpr std::array threeFolders{FileKind::Project, FileKind::Climate, FileKind::Schedule};

/// The common part of both readers' ends, after the marker.
ImageEnd readLanguage(BinaryReader& file, ProgramSettings& settings) {
    settings.DefinedLanguage = coded(file);
    // The number may be filed in any type, so it is held within the 16-bit range before rounding:
    // 40000 becomes 32767. A text or an empty value gives 0.
    settings.ClimatInputMode = roundToInt16(std::clamp(anyValue(file), -32768.0, 32767.0));
    file.spare<std::int16_t>(4);
    return ImageEnd::Complete;
}

}  // namespace

// The order of the calls is the format, as most lines bear no label. State that does not outlast a
// run, such as the material layers, is written as zeros and False to keep the later lines in
// place.
QByteArray settingsDump(const ProgramSettings& settings) {
    const DiagramSettings& diagrams = settings.diagrams;
    Dump dump;
    dump.number(lastKnownVersion);
    // Time base and time constant of the oldest calculation.
    dump.number(carried(settings, "Timbas", 5)), dump.number(carried(settings, "Tidskonstant", 250));
    for (const bool value :
         {settings.toolbar, settings.AutoCalc, settings.AutoView, settings.CheckChange, diagrams.ColorMeny})
        dump.integer(value);
    dumpPrinter(dump, settings.prints);
    // Only the number of recent files is written, not their names.
    dump.number(static_cast<double>(settings.recent.files().size()));
    dump.integer(diagrams.Raster);
    dump.number(carried(settings, "SelHoleCoke", 0));
    dump.integer(diagrams.ManuelScale);
    dump.number(carried(settings, "MScale", 40));
    dump.integer(settings.results.ResPer_m2);
    dump.number(diagrams.Temptyp), dump.number(diagrams.FixTyp);
    for (const int kind : Range<1, 2>{})
        for (const int i : Range<1, 5>{}) dump.number(diagrams.LimitValue(i, kind));
    write(dump.file(), settings.folders);
    dump.integer(settings.NewStart);
    // The format has five sets of these options where the settings know one, so the same set is
    // written five times.
    for (int pass = 0; pass < 5; ++pass)
        for (const int i : Range<0, 10>{}) dump.integer(diagrams.DiagOption_m2(i));
    const WindowPlacement& window = settings.window;
    for (const int value : {window.Grunden_Top, window.Grunden_Left, window.Grunden_Height,
                            window.Grunden_Width, static_cast<int>(window.Grunden_WindowState)})
        dump.number(value);
    // The menu language's number: its place among the language files, as the options list them.
    dump.number(std::max<qsizetype>(
        0, languagesIn(settings.folders.DirName(FileKind::Language)).indexOf(settings.DefinedLanguage)));
    dump.number(settings.OptionTap);
    for (const int i : Range<0, 10>{})
        for (const int j : Range<0, 10>{}) dump.number(diagrams.LineColor(i, j));
    dump.number(diagrams.Partdesk(1));
    // Runs from -1 to 12, which makes the 14 layers, with two numbers and two truth words for
    // each.
    for (int layer = -1; layer < materialLayers - 1; ++layer) {  // no layer is kept between starts
        dump.number(0), dump.number(0);
        dump.truth(false), dump.truth(false);
    }
    dump.number(layerMarker);
    dump.truth(diagrams.HourScale);
    dump.integer(settings.prints.mm_scale);
    const ScheduleTemplates templates = scheduleTemplatesOf(settings);
    dump.number(static_cast<double>(templates.GShema.size()));
    for (const Shema& schedule : templates.GShema) {
        dump.text(schedule.Namn);
        dump.number(schedule.Ntal());
        // Writes all entries of `Mat`, not just as many as the count in front says;
        // readSchedules() likewise expects two pairs beyond its count.
        for (const SchedulePoint& point : schedule.Mat) dump.number(point.time), dump.number(point.level);
    }
    dump.integer(settings.SelectedPrinter);
    dump.truth(settings.coRun.Batch_minne);
    dump.text(settings.coRun.Batch_file_0), dump.text(settings.coRun.Batch_file_1);
    dump.number(settings.coRun.Batch_andel_0), dump.number(settings.coRun.Batch_andel_1);
    for (const int i : Range<0, 20>{})
        dump.text(QString("Count_Form_Max(%1)\t%2").arg(i).arg(settings.Count_Form_Max(i)));
    dump.number(completeMarker);
    dump.number(settings.EkonomiMode), dump.number(settings.EkonomiFärg);
    dump.text("LUvalBase PrintClass");
    const UvalBaseType& slab = settings.UvalBase;
    // Label, tab and value, without the sign column and closing space of number(). With a decimal
    // comma, 0.25 for `ri` gives "ri", a tab and "0,25".
    const auto line = [&](const char* name, double value) {
        dump.text(name + QString('\t') + QString::number(value).replace('.', decimalSign()));
    };
    line("Mode", 0), line("Minne", 0);
    // From here the values follow the order of readOldestSlab(), not that of writeSlab().
    line("golvyta", slab.golvyta), line("golvomkrets", slab.golvomkrets), line("ri", slab.ri),
        line("ry", slab.ry);
    line("rf", slab.rf), line("Rfval", static_cast<int>(slab.Rfval)), line("lamdaval", slab.lamdaval);
    line("lamda", static_cast<int>(slab.lamda)), line("u", slab.u),
        line("Rfinval", static_cast<int>(slab.Rfinval));
    dump.text(settings.DefinedLanguage);
    dump.text(QString::number(settings.ClimatInputMode));
    dump.number(0), dump.number(0), dump.number(0);
    return dump.file().bytes();
}

// Gives false only when an existing file is read-only and `clearReadOnly` is missing or declines;
// nothing is written then. A folder that would make the dump replace the settings file raises a
// FileError before any question is put.
bool progimage_store(const ProgramSettings& settings, const QString& folder,
                     const std::function<bool()>& clearReadOnly) {
    // The dump bears the settings file's name, and would leave the program without its settings.
    const QString path = resolvePath(folder, settingsFileName);
    if (QFileInfo(path) == QFileInfo(resolvePath(settings.folders(FileKind::Ini).Dir, settingsFileName)))
        throw FileError(Strings(10116).arg(path));
    QFile file(path);
    // Existence is asked first because a file that is not there has no write permission either,
    // and would pass for read-only.
    if (file.exists() && !(file.permissions() & QFileDevice::WriteOwner)) {  // the read-only attribute
        if (!clearReadOnly || !clearReadOnly()) return false;
        file.setPermissions(file.permissions() | QFileDevice::WriteUser | QFileDevice::WriteOwner);
    }
    writeFile(path, settingsDump(settings));
    return true;
}

// The settings are handed over even when the end is unknown, so the caller has to look at the
// result to learn whether the tail was read.
ImageEnd Get_ProgramImage(ProgramSettings& target, const QString& path) {
    BinaryReader file(readFile(path));
    ProgramSettings settings = target;
    DiagramSettings& diagrams = settings.diagrams;
    const int version = integer(file);
    carry(settings, "Timbas", integer(file), 5);
    carry(settings, "Tidskonstant", integer(file), 250);
    settings.toolbar = truth(file), settings.AutoCalc = truth(file), settings.AutoView = truth(file);
    settings.CheckChange = truth(file), diagrams.ColorMeny = truth(file);
    readPrinter(file, settings.prints);
    file.next<std::int32_t>();  // how many recent files there were
    diagrams.Raster = truth(file);
    readScales(file, settings);
    for (const FileKind kind : threeFolders) settings.folders(kind).Dir = coded(file);
    for (const FileKind kind : threeFolders) settings.folders(kind).Update = truth(file);
    settings.NewStart = truth(file);
    anyValue(file);
    // One set of options here, where the older layout files five from version 9602 on.
    for (const int i : Range<0, 10>{}) diagrams.DiagOption_m2(i) = truth(file);
    readWindow(file, settings.window, true);
    settings.OptionTap = integer(file);
    readLineColours(file, diagrams);
    diagrams.Partdesk(1) = integer(file);
    for (int layer = 0; layer < materialLayers; ++layer) {  // no layer is kept between starts
        integer(file), single(file), integer(file), integer(file);
    }
    diagrams.HourScale = truth(file);
    integer(file);
    readSchedules(file, settings);
    readCoRun(file, settings);
    readSlab(file, settings.UvalBase);
    ImageEnd end = ImageEnd::Unknown;
    // With the marker found, version 20021 ends behind the two economy values, 20022 to 20030 go
    // on with the language, and 20031 reads the language too but keeps the unknown end.
    if (integer(file) == completeMarker) {
        settings.EkonomiMode = integer(file), settings.EkonomiFärg = integer(file);
        if (version < languageVersion)
            end = ImageEnd::Complete;
        else if ((readLanguage(file, settings), version < lastKnownVersion))
            end = ImageEnd::Complete;
    }
    target = settings;
    return end;
}

// Expects `file` to stand just behind the version code. The version decides which fields exist:
// 9700, for example, has the diagram options, window and menu number, but no line colours,
// schedules or marker, and ends complete.
ImageEnd Get_ProgramImage_OLD(ProgramSettings& target, BinaryReader& file, int version) {
    ProgramSettings settings = target;
    DiagramSettings& diagrams = settings.diagrams;
    carry(settings, "Timbas", integer(file), 5);
    carry(settings, "Tidskonstant", integer(file), 250);
    settings.toolbar = truth(file), settings.AutoCalc = truth(file), settings.AutoView = truth(file);
    settings.CheckChange = truth(file), diagrams.ColorMeny = truth(file);
    settings.prints.FontName = coded(file);
    integer(file);  // font number
    settings.prints.FontSize = integer(file);
    settings.prints.FontBold = truth(file), settings.prints.FontItalic = truth(file);
    // The site, its climate's name and how it was chosen (below) are dropped: climates are chosen by file
    // today, and a project names its own.
    file.spare<float>(2);  // the site number
    settings.prints.Xo = single(file), settings.prints.Yo = single(file);
    settings.prints.Xs = single(file), settings.prints.Ys = single(file);
    QStringList recent;
    // Four names are always filed, so empty ones are read too and only left out of the list. The
    // list replaces the one in the settings, which the newer layout leaves untouched.
    for (int i = 0; i < 4; ++i)
        if (QString name = coded(file); !name.isEmpty()) recent << name;
    settings.recent.setFiles(recent);
    file.next<std::int32_t>();  // how many recent files there were
    integer(file);
    diagrams.Raster = true;  // the grid of these versions is always on
    // Read to keep in step; the folder loop below sets the climate folder again.
    settings.folders(FileKind::Climate).Dir = coded(file);
    readScales(file, settings);
    for (int i = 0; i < 3; ++i) coded(file);
    for (const FileKind kind : threeFolders) settings.folders(kind).Dir = coded(file);
    // Before 9901 no flags are filed: the test stops at the version, reads nothing and turns
    // updating on. Later the flags are texts, so "-1" gives true, while "0" or a text that is no
    // number gives false.
    for (const FileKind kind : threeFolders)
        settings.folders(kind).Update = version < flagsVersion || coded(file).trimmed().toInt() != 0;
    coded(file);  // the name of the climate then in use
    settings.NewStart = truth(file);
    integer(file);  // how its site was chosen
    // Each pass overwrites the one before, so the fifth set is the one that stays.
    if (version >= 9602)
        for (int pass = 0; pass < 5; ++pass)
            for (const int i : Range<0, 10>{}) diagrams.DiagOption_m2(i) = truth(file);
    if (version >= 9604) readWindow(file, settings.window, false);
    // The menu language's number is dropped: the language is the settings' own, named in the language list.
    if (version >= 9605) integer(file);
    if (version >= 9801) {
        settings.OptionTap = integer(file);
        readLineColours(file, diagrams);
        diagrams.Partdesk(1) = integer(file);
        for (int layer = 0; layer < materialLayers; ++layer)
            integer(file), single(file), integer(file), integer(file);
    }
    if (version >= flagsVersion) integer(file);
    if (version >= 9801) diagrams.HourScale = truth(file);
    if (version >= 9806) settings.prints.mm_scale = truth(file);
    // Versions before 9901 have no marker and count as complete once read this far. From 9901 on,
    // the result starts as unknown again and depends on the marker.
    ImageEnd end = ImageEnd::Complete;
    if (version >= flagsVersion) {
        readSchedules(file, settings);
        readCoRun(file, settings);
        readOldestSlab(file, settings.UvalBase);
        end = ImageEnd::Unknown;
        if (integer(file) == completeMarker) {
            settings.EkonomiMode = integer(file), settings.EkonomiFärg = integer(file);
            if (version < languageVersion) {
                end = ImageEnd::Complete;
            } else {
                readLanguage(file, settings);
                // Filed only in this layout, behind the language part; Get_ProgramImage() stops
                // before such a value.
                settings.CheckVersionStatus = integer(file);
                if (version < lastKnownVersion) end = ImageEnd::Complete;
            }
        }
    }
    target = settings;
    return end;
}

ImageEnd Get_ProgramImage_OLD(ProgramSettings& settings, const QString& path) {
    BinaryReader file(readFile(path));
    // Two bytes are enough for the version codes, as 20031 lies below 32767. Reading it here puts
    // the file where the other overload starts.
    const int version = integer(file);
    return Get_ProgramImage_OLD(settings, file, version);
}
