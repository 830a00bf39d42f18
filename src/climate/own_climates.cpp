/*
 * Writes a climate and the text that tells how it was made as two files with a common stem, and
 * reads that text back. Saving takes a number above those found in the given folders and the
 * user's own, writes the record, then the climate. Looking up starts from the climate's file name,
 * finds the companion beside it and hands its contents to the parser; a miss on the way gives no
 * record. The writer and the parser share a format of key=value lines, so a key or the order of
 * the monthly values must change in both.
 */
#include "climate/own_climates.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "climate/built_in_sites.h"
#include "climate/climate_file.h"
#include "climate/climate_folders.h"
#include "core/texts.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/paths.h"

QString ownClimateFolder() { return userFolder() + "/Climate"; }

namespace {

/// A climate's name as part of a file name: no characters that a folder would read otherwise.
QString fileNamePart(const QString& name) {
    // The characters become spaces and simplified() then joins the runs, so "A/B: C" gives "A B
    // C".
    static const QRegularExpression unsafe(R"([\\/:*?"<>|\x00-\x1f])");
    return QString(name).replace(unsafe, " ").simplified().left(80);
}

// Goes one above the highest number found, so gaps are not filled again: 990001 and 990003 give
// 990004. With no file numbered that high, the result is firstOwnClimateNr.
int freeNumber(const QStringList& folders) {
    int number = firstOwnClimateNr;
    for (const QString& folder : folders)
        for (const QString& name : listFiles(folder, "*.clm"))
            number = std::max(number, CheckSiteNr(name) + 1);
    return number;
}

}  // namespace

ClimateIdentity saveOwnClimate(const ClimateClass& climate, const OwnClimateRecord& record,
                               const QStringList& folders) {
    // The user's folder is added because the new file goes there. A folder listed twice does no
    // harm, as only the highest number counts.
    QStringList all = folders;
    all << ownClimateFolder();
    const int number = freeNumber(all);
    if (!QDir().mkpath(ownClimateFolder()))
        throw FileError(Strings(27523).arg(ownClimateFolder()));  // Cannot make the folder %1
    const QString stem =
        ownClimateFolder() + '/' + QString::number(number) + ' ' + fileNamePart(climate.Name);
    // The record first: a climate file without it would pass for a climate as measured. Both are written or
    // neither: a record left alone would hold its number while the next climate took the same one.
    writeFile(stem + ownClimateEnding, formatOwnClimateRecord(record));
    try {
        writeFile(stem + ".clm", formatClmFile(climate));
    } catch (const Error&) {
        // The bare throw passes the first error on unchanged after the record is gone.
        QFile::remove(stem + ownClimateEnding);
        throw;
    }
    return {.Kl_SiteNr = number};
}

void foldRadiationCorrection(ClimateClass& climate) {
    for (GlassReflection set : reflections)
        for (Radiation kind : radiationKinds)
            for (Direction direction : directions) {
                // A reference, so that the scaling reaches the climate itself. Both levels and all
                // five coefficients take the same factor.
                SolarCurve& curve = climate.Kv_SolarCurve(set, kind, direction);
                const float factor = climate.RadCorrection(kind);
                curve.lowLevel *= factor;
                curve.highLevel *= factor;
                for (int k = 0; k <= 4; ++k) curve.coefficients(k) *= factor;
            }
    // Reset only after the loops, since each kind's factor is read again for every set and
    // direction. With factors of 1, a second call changes nothing.
    climate.RadCorrection = {1, 1};
}

std::optional<OwnClimateRecord> ownClimateRecord(const ClimateClass& climate) {
    if (climate.FilenameFull.isEmpty() || climate.identity.isSveby()) return std::nullopt;
    const QString path = findCompanion(climate.FilenameFull, ownClimateEnding);
    if (path.isEmpty()) return std::nullopt;
    try {
        return parseOwnClimateRecord(readFile(path, 100'000));
    } catch (const FileError&) {
        // A companion that cannot be read counts as no record, so the climate itself stays usable.
        return std::nullopt;
    }
}

QByteArray formatOwnClimateRecord(const OwnClimateRecord& record) {
    QStringList months;
    // Column 1 with its twelve months comes first, then column 2, 48 values in all. The global
    // months range needs its :: because the local list has the same name.
    for (int column = 1; column <= 4; ++column)
        for (int month : ::months) months << QString::number(record.Kv_MonthTable(column, month));
    const ClimateIdentity& base = record.base;
    const QStringList lines{
        "mode=" + QString::number(record.Kl_OwnClimateMode),
        "shift=" + QString::number(record.shift),
        "base=" + QString::number(base.Kl_SiteNr),
        "sveby=" + QString::number(base.SVEBY16),
        "generation=" + QString::number(static_cast<int>(base.SVEBY16_Generation)),
        "svebyName=" + base.SVEBY16_SiteName,
        "months=" + months.join(';'),
    };
    return (lines.join('\n') + '\n').toUtf8();
}

// Keys may come in any order, and unknown keys and empty lines are passed over. One bad value
// under a known key rejects the whole text.
std::optional<OwnClimateRecord> parseOwnClimateRecord(const QByteArray& text) {
    OwnClimateRecord record;
    bool sawMode = false;
    for (const QString& line : QString::fromUtf8(text).split('\n')) {
        const QString key = line.section('=', 0, 0).trimmed();
        // Takes everything after the first equals sign, so a name that holds one itself comes back
        // whole.
        const QString value = line.section('=', 1).trimmed();
        bool ok = true;
        if (key == "mode") {
            record.Kl_OwnClimateMode = static_cast<std::int16_t>(value.toShort(&ok));
            sawMode = ok;
        } else if (key == "shift") {
            record.shift = value.toFloat(&ok);
        } else if (key == "base") {
            record.base.Kl_SiteNr = value.toInt(&ok);
        } else if (key == "sveby") {
            record.base.SVEBY16 = value.toShort(&ok);
        } else if (key == "generation") {
            const int generation = value.toInt(&ok);
            // Checked before the cast, so that no number outside -1 to 2 becomes an enum value.
            ok = ok && generation >= -1 && generation <= 2;
            if (ok) record.base.SVEBY16_Generation = static_cast<SvebyGeneration>(generation);
        } else if (key == "svebyName") {
            record.base.SVEBY16_SiteName = value;
        } else if (key == "months") {
            const QStringList values = value.split(';');
            ok = values.size() == 48;
            // Undoes the writer's order: i = 13 gives column 2, month 2. The loop does not start
            // on a wrong count and stops at the first value that is no number.
            for (int i = 0; ok && i < 48; ++i)
                record.Kv_MonthTable(1 + i / 12, 1 + i % 12) = values[i].toFloat(&ok);
        }
        if (!ok) return std::nullopt;
    }
    // The mode is the one line that must be there; other absent keys keep their defaults.
    if (!sawMode) return std::nullopt;
    return record;
}
