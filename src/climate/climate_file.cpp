/*
 * Reads and writes a climate as a sequence of binary fields: an optional header, class hours and
 * extreme temperatures, one set of solar curves between two markers, and an optional tail. The
 * field templates serve both the reader and the writer, so their order of statements is the file
 * layout. Reading goes through readClimate, which fills in what depends on the header and reports
 * odd markers once the parse has succeeded. Writing builds the bytes in memory from the same
 * pieces.
 */
#include "climate/climate_file.h"

#include <QFileInfo>

#include "climate/temperature_statistics.h"
#include "climate/text_table.h"
#include "core/binary_filing.h"
#include "core/messages.h"
#include "core/rounding.h"
#include "core/texts.h"

namespace {

// These values are stored in the files, so changing one makes existing files fail to match.
constexpr std::int16_t curvesBegin = 1111;
constexpr std::int16_t curvesEnd = 2222;
constexpr std::int16_t noReflectionTag = 20061;
constexpr std::int16_t solarProtectionTag = 20062;
// formatClmFile writes this after the last set; readTail returns before reaching it and leaves it
// unread.
constexpr std::int16_t closingTag = 20063;
constexpr std::int16_t zoneTag = 20101;

// Any field added, removed or moved here shifts what follows it, in files already written too.
template <class Filer>
void headerFields(Filer& file, Filed<Filer, ClimateClass> climate) {
    file(climate.Name, climate.Latitude, climate.Longitude, climate.AverageTemperature, climate.SiteName,
         climate.Description, climate.TypeCode, climate.Altitude, climate.Humidity, climate.Station);
    // Spare places keep the fields after them at their positions in the file.
    file.template spare<std::int32_t>(2);
    file(climate.SiteArea);
    file.template spare<std::int16_t>(4);
    file.template spare<QString>(5);
}

// Stored as a whole number of tenths in 16 bits, so finer detail is lost: 27.34 is written as 273
// and comes back as 27.3. The type of the file picks the overload.
void tenths(BinaryWriter& file, float value) { file(roundToInt16(10 * value)); }
void tenths(BinaryReader& file, float& value) {
    value = static_cast<float>(file.next<std::int16_t>() / 10.0);
}

template <class Filer>
void temperatureFields(Filer& file, Filed<Filer, ClimateClass> climate) {
    file(climate.Kv_BodyHead);
    // The file runs by class first, then day part, then series, whereas the array is indexed by
    // part, series and class; filing the array in its own index order would change the format.
    for (int c : tempClasses)
        for (DayPart part : dayParts)
            for (int series : heavinessSeries) file(climate.Kl_ClassHoursHeavy(part, series, c));
    for (int fine : fineSeries)
        for (DayPart part : dayParts) {
            tenths(file, climate.Kv_HeavyTempLimits(part, fine).highest);
            tenths(file, climate.Kv_HeavyTempLimits(part, fine).lowest);
        }
}

// Files one set, direction within radiation kind. The caller names the set, as the curves
// themselves do not tell which glass they belong to.
template <class Filer>
void curveFields(Filer& file, Filed<Filer, ClimateClass> climate, GlassReflection set) {
    for (Radiation kind : radiationKinds)
        for (Direction direction : directions) {
            auto& curve = climate.Kv_SolarCurve(set, kind, direction);
            file(curve.lowBreak, curve.lowLevel, curve.highBreak, curve.highLevel, curve.coefficients);
        }
}

void writePlainBody(BinaryWriter& file, const ClimateClass& climate, GlassReflection set) {
    temperatureFields(file, climate);
    file(curvesBegin);
    curveFields(file, climate, set);
    file(curvesEnd);
}

/// The next word, or 0 where the file has ended.
std::int16_t optionalWord(BinaryReader& file) {
    // A missing word becomes 0, which equals none of the tags, so callers treat the end of the
    // file like an absent section. A single leftover byte also counts as the end.
    return file.remaining() >= 2 ? file.next<std::int16_t>() : std::int16_t{0};
}

/// After the curves a file may hold either further sets of them or the site's climate zones. Without further
/// sets, the word after the tag is taken in place of the closing marker `end`, as the check of the markers
/// has always read it.
void readTail(BinaryReader& file, ClimateClass& climate, std::int16_t& end, QStringList& oddities) {
    // The copies come first so that the sets read below overwrite them, and a file without those
    // sets still has curves for each glass.
    for (Radiation kind : radiationKinds)
        for (Direction direction : directions)
            for (GlassReflection set : {GlassReflection::None, GlassReflection::SolarProtectionGlass})
                climate.Kv_SolarCurve(set, kind, direction) =
                    climate.Kv_SolarCurve(GlassReflection::OrdinaryGlass, kind, direction);

    // The word is consumed even when it is not this tag, so the branch below starts at the word
    // after it.
    if (optionalWord(file) == noReflectionTag) {
        curveFields(file, climate, GlassReflection::None);
        // The count starts at 10 for ordinary glass, becomes 11 here and 111 with solar-protection
        // glass as well.
        climate.Kl_ReflectionSets += 1;
        if (optionalWord(file) != solarProtectionTag) return;
        curveFields(file, climate, GlassReflection::SolarProtectionGlass);
        climate.Kl_ReflectionSets += 100;
    } else if (file.remaining() >= 2) {
        end = file.next<std::int16_t>();
        if (end != zoneTag) return;
        file.bounded(climate.Kl_BBRZone2006, 0, 2, "Kl_BBRZone2006");
        file.bounded(climate.Kl_BBRZone2008, 0, 3, "Kl_BBRZone2008");
        if (optionalWord(file) != zoneTag) oddities << Strings(12221);  // error last part of 2010
    }
}

void readBody(BinaryReader& file, ClimateClass& climate, QStringList& oddities) {
    const qsizetype hoursStart = file.position();
    temperatureFields(file, climate);
    try {
        checkClassHours(climate.Kl_ClassHoursHeavy);
    } catch (const Error& error) {
        // Where the block of the hours begins, as the reader's own refusals tell where they were.
        throw FileError(Strings(22203).arg(error.message(), QString::number(hoursStart)));  // … (at byte …)
    }
    const auto begin = file.next<std::int16_t>();
    curveFields(file, climate, GlassReflection::OrdinaryGlass);
    auto end = file.next<std::int16_t>();
    readTail(file, climate, end, oddities);
    // Both markers must be wrong for a message. In a file with climate zones, readTail has
    // replaced the end by the zone tag, so a right opening marker has to be enough.
    if (begin != curvesBegin && end != curvesEnd)  // The climate file's check values are wrong
        oddities << Strings(1252) + QString("\n<%1> -< %2>").arg(begin).arg(end);
}

ClimateClass readClimate(const QString& path, bool hasHeader, Messages* messages) {
    ClimateClass climate;
    // Gathered during the parse and shown after it, so a file that is refused with an exception
    // gives no such messages.
    QStringList oddities;
    parseFile(path, [&](const QByteArray& contents) {
        BinaryReader file(contents);
        if (hasHeader) headerFields(file, climate);
        readBody(file, climate, oddities);
    });
    // Without a header the mean comes from the class hours, while the latent cooling factor, names
    // and position keep the defaults of ClimateClass.
    if (hasHeader)
        climate.Fuktkompensering = climate.Humidity;
    else
        climate.AverageTemperature = meanTemperature(climate.Kl_ClassHoursHeavy);
    climate.FileName = QFileInfo(path).fileName();
    climate.FilenameFull = path;
    if (messages)
        for (const QString& oddity : oddities) messages->informPlainly(oddity);
    return climate;
}

}  // namespace

ClimateClass readClmFile(const QString& path, Messages* messages) {
    return readClimate(path, true, messages);
}

ClimateClass readKlmFile(const QString& path, Messages* messages) {
    return readClimate(path, false, messages);
}

// Ordinary glass goes first because readBody takes the first set as that. The tail holds further
// sets of curves, so the climate zones are not written.
QByteArray formatClmFile(const ClimateClass& climate) {
    BinaryWriter file;
    headerFields(file, climate);
    writePlainBody(file, climate, GlassReflection::OrdinaryGlass);
    file(noReflectionTag);
    curveFields(file, climate, GlassReflection::None);
    file(solarProtectionTag);
    curveFields(file, climate, GlassReflection::SolarProtectionGlass);
    file(closingTag);
    return file.bytes();
}

// The file does not record which glass was chosen: readKlmFile takes the curves as ordinary glass
// and copies them to the other two sets.
void SaveClimateTables(const QString& path, const ClimateClass& climate, GlassReflection reflection) {
    BinaryWriter file;
    writePlainBody(file, climate, reflection);
    writeFile(path, file.bytes());
}
