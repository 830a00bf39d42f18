#pragma once

// A building calculated as a co-run: split into area zones and time zones, each combination (a zone cell)
// described by a project file of its own. The layout says which files and which shares.

#include <QByteArray>
#include <QString>
#include <cstdint>

#include "core/array.h"

/// How an area zone's `Area` is given.
enum class AreaKind : std::int16_t {
    Percent = 0,  ///< of the co-run's total area; exactly 100 stands for each file's own area
    SquareMetres = 1,
};

/// How a time zone's `Time` is given.
enum class TimeKind : std::int16_t {
    DaysPerWeek = 0,
    Percent = 1,
};

/// One entry of the co-run table. Which fields mean what depends on where the entry stands; see CoRunLayout.
struct CoRunEntry {
    QString Filname;            ///< zone cell: full path of its project file, empty when none is chosen
    std::int16_t AreaSort = 0;  ///< area zone: an AreaKind
    float Area = 0;             ///< area zone: its share in that unit; zone cell: its area, m²
    std::int16_t TimeSort = 0;  ///< time zone: a TimeKind
    float Time = 0;             ///< time zone: its share in that unit
    std::int16_t Satt = 0;      ///< carried in the table and its file only
    QString FileId;             ///< zone cell: the change stamp of its file when it was last run
    float TotArea = 0;          ///< floor area read from the zone's file, m²; entry (0, 0): the total area
    bool operator==(const CoRunEntry&) const = default;
};

inline constexpr int mostTimeZones = 7;
inline constexpr int mostAreaZones = 10;
using TimeZoneIndex = Range<0, mostTimeZones>;
using AreaZoneIndex = Range<0, mostAreaZones>;

/// The co-run table with its two zone counts. Entry (0, 0) holds the total area, (0, a) the settings of area
/// zone a, (t, 0) those of time zone t, and the entries with both indexes 1 or more are the zone cells.
struct CoRunLayout {
    Array<CoRunEntry, TimeZoneIndex, AreaZoneIndex> Bv_BatchFiler;  ///< (time zone, area zone)
    float Bv_ZonAntalArea = 0;         ///< number of area zones, a whole number; 0 until a co-run is defined
    std::int16_t Bv_ZonAntalTime = 0;  ///< number of time zones; 0 until a co-run is defined

    int areaZones() const { return static_cast<int>(Bv_ZonAntalArea); }
    int timeZones() const { return Bv_ZonAntalTime; }
    CoRunEntry& entry(int t, int a) { return Bv_BatchFiler(t, a); }
    const CoRunEntry& entry(int t, int a) const { return Bv_BatchFiler(t, a); }
    CoRunEntry& areaZone(int a) { return Bv_BatchFiler(0, a); }
    const CoRunEntry& areaZone(int a) const { return Bv_BatchFiler(0, a); }
    CoRunEntry& timeZone(int t) { return Bv_BatchFiler(t, 0); }
    const CoRunEntry& timeZone(int t) const { return Bv_BatchFiler(t, 0); }
    float totalArea() const { return Bv_BatchFiler(0, 0).TotArea; }

    /// Every zone area takes each file's own area (percent, exactly 100, in area zone 1).
    bool usesFileAreas() const {
        return areaZone(1).AreaSort == static_cast<std::int16_t>(AreaKind::Percent) &&
               areaZone(1).Area == 100;
    }
    /// The first zone cell without a file, as (time zone, area zone); (0, 0) when every cell has one.
    std::pair<int, int> firstCellWithoutFile() const;

    bool operator==(const CoRunLayout&) const = default;
};

/// The table a new project starts with: two time zones, weekdays (5 days a week) and weekend (2), and one
/// area zone in which every file keeps its own area (100 %). Zone 7 and the zone cells stay empty.
CoRunLayout newProjectCoRunLayout();
/// Brings the table back to that start as a new project does: the zone counts, time zones 1 to
/// `lastTimeZone` and the area zones' shares. The file names, the total area and the zone cells stay.
void startCoRunAfresh(CoRunLayout& layout, int lastTimeZone);

/// The contents of a co-run description file (".qhs", a text file of field lines).
QByteArray coRunLayoutBytes(const CoRunLayout& layout);

/// The layout in `bytes`, read over `base`: entries beyond the file's zone counts keep their values. A file
/// that is damaged, ends early or counts more zones than the table holds is refused with a FileError that
/// names `path`.
CoRunLayout coRunLayoutFromBytes(const QByteArray& bytes, const QString& path, const CoRunLayout& base = {});

/// Writes the layout; on failure the old file stays.
void WriteCoRunLayout(const CoRunLayout& layout, const QString& path);
CoRunLayout ReadCoRunLayout(const QString& path, const CoRunLayout& base = {});
