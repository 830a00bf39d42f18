/*
 * Turns the names in a backup folder into the list of earlier runs, keeps the number of days in a
 * small options file, and opens project files beside the open project. The time stamp inside a
 * backup's name supplies both the text of its line and its place in the order, so the list is
 * built from names alone. The writer and the reader of the options file share one tag and must
 * change together. A project file has the version code in its first four bytes checked before the
 * parser gets it.
 */
#include "runs/earlier_runs.h"

#include <QDir>
#include <QFileInfo>
#include <cstring>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text_files.h"
#include "project/file/project_file.h"

namespace {

constexpr auto backupOptionsName = "BackUp.ini";
constexpr auto daysTag = "<NumberOfDaysToStore>";

}  // namespace

QString earlierRunLine(const QString& fileName) {
    // The stamp is the 15 characters after a four-character prefix: year, month, day, one
    // separator, hour, minute, second. With 20190212_083005 the date becomes "12/2 2019", while
    // the time keeps its zeros as 08:30:05.
    const QString stamp = fileName.mid(4, 15);
    const auto withoutZero = [](QString text) { return text.startsWith('0') ? text.mid(1) : text; };
    QString line = withoutZero(stamp.mid(6, 2)) + "/" + withoutZero(stamp.mid(4, 2)) + " " + stamp.left(4) +
                   " - " + stamp.mid(9, 2) + ":" + stamp.mid(11, 2) + ":" + stamp.mid(13, 2);
    // Backups written by earlier builds of this program put "_" after the time where it now puts "&"; their
    // lines name the project as well.
    qsizetype first = fileName.indexOf('&');
    // Position 19 is the character right after the stamp (4 + 15). The underscore counts only when
    // the name holds no "&" at all.
    if (first < 0 && fileName.mid(19, 1) == "_") first = 19;
    if (first < 0) return line + " ";
    QString rest = fileName.mid(first + 1).remove(".qhb");
    const qsizetype second = rest.indexOf('&');
    if (second >= 0) return line + " - Fil : " + rest.left(second) + " - Åtgärd : " + rest.mid(second + 1);
    return line + " - " + rest;
}

QStringList earlierRuns(const QString& folder) {
    QStringList names;
    for (const QString& name : listFiles(folder, "*.qhb"))
        if (name.endsWith(".qhb", Qt::CaseSensitive)) names << name;
    // Newest first, so that the run just before stands at the top of a long list and is the first choice.
    std::ranges::sort(
        names, [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) > 0; });
    return names;
}

std::optional<int> storedBackupDays(const QString& folder) {
    const QString path = resolvePath(folder, backupOptionsName);
    if (!fileExists(path)) return std::nullopt;
    const QStringList lines = readLines(path);
    if (lines.isEmpty() || !lines.front().contains(daysTag)) return std::nullopt;
    const QString days = lines.front().section(daysTag, 1).section("</>", 0, 0).trimmed();
    bool read = false;
    const double value = days.toDouble(&read);
    // The bounds are those that still round, halves to even, into -32768 to 32767: -32768.5
    // becomes -32768, while 32767.5 would become 32768. Written as a negation, the test also
    // refuses NaN.
    if (!read || !(value >= -32768.5 && value < 32767.5)) return std::nullopt;
    return static_cast<int>(std::nearbyint(value));
}

void storeBackupDays(const QString& folder, const QString& days) {
    writeLines(resolvePath(folder, backupOptionsName), {"\"" + QString(daysTag) + days + "</>\""});
}

const QList<int>& readableVersions() {
    static const QList<int> versions{200001, 200101, 200201, 200301, 200401, 200501, 200601, 200701,
                                     200801, 200901, 200902, 200903, 200904, 200905, 200906, 200907,
                                     200908, 200909, 200910, 201001, 201101, 201201, 201202, 201203,
                                     201204, 201205, 201301, 201401, 201501, 201601, 201701};
    return versions;
}

std::optional<int> versionEntry(float storedCode) {
    const QList<int>& versions = readableVersions();
    // Comparing floats for equality is exact here: the listed codes are whole numbers far below
    // 2^24, which single precision holds without rounding.
    for (qsizetype i = 0; i < versions.size(); ++i)
        if (static_cast<float>(versions[i]) == storedCode) return static_cast<int>(i);
    return std::nullopt;
}

float storedVersionCode(const QString& path) {
    const QByteArray head = readFile(path).left(4);
    if (head.size() < 4)
        throw FileError("Kan ej tolka " + QDir::toNativeSeparators(path) + " som en QH5 projektfil!");
    float code = 0;
    std::memcpy(&code, head.constData(), sizeof code);  // little-endian, as the files are written
    return code;
}

ReadOptions readOptionsFor(EarlierLayout layout) {
    ReadOptions options;
    if (layout == EarlierLayout::February2016) options.Pl_LayoutOverride = LayoutOverride::EarlierBuild;
    if (layout == EarlierLayout::December2016) options.Pl_LayoutOverride = LayoutOverride::LaterBuild;
    return options;
}

Project readScratchCopy(const QString& path, const PrimEnergyData& catalogue, const ReadOptions& options) {
    const float code = storedVersionCode(path);
    // The negated range also refuses NaN, which four arbitrary bytes can form.
    if (!(code >= 199500 && code <= 300000))
        throw FileError("Kan ej tolka " + QDir::toNativeSeparators(path) + " som en QH5 projektfil!");
    // Works on a copy, so the caller's layout choice is kept and only the stopping point is
    // forced.
    ReadOptions upToParts = options;
    upToParts.Pl_UpToCavChoice = true;
    Project copy = ReadProjectFile(path, catalogue, upToParts);
    // An untouched project supplies the values that replace what the file holds beside the
    // building.
    const Project fresh;
    copy.storedRuns = fresh.storedRuns;
    copy.measurePackage = fresh.measurePackage;
    copy.schedules = fresh.schedules;
    copy.Partdesk = fresh.Partdesk;
    return copy;
}
