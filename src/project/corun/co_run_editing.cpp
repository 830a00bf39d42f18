/*
 * Applies the user's edits to a co-run layout, derives the cells' areas and the total from them,
 * and reports what stands in the way of a run. The functions share no state beyond the layout
 * passed in. The confirm and count functions store settings, updateGrid turns the area settings
 * into cell areas, and the checks, captions and summaries read the result, so updateGrid has to
 * run after an area edit. An area of exactly 100 in percent is a mark, not a share: it means that
 * each file's own area counts.
 */
#include "project/corun/co_run_editing.h"

#include <cmath>

#include "core/number_format.h"
#include "core/texts.h"

namespace {

// The entries store their units as numbers, so the enumerators are cast once here for the
// comparisons below.
constexpr auto percent = static_cast<std::int16_t>(AreaKind::Percent);
constexpr auto squareMetres = static_cast<std::int16_t>(AreaKind::SquareMetres);
constexpr auto days = static_cast<std::int16_t>(TimeKind::DaysPerWeek);
constexpr auto timePercent = static_cast<std::int16_t>(TimeKind::Percent);

/// A whole number, halves away from zero.
QString whole(float value) { return QString::number(std::round(static_cast<double>(value)), 'f', 0); }

/// The text of a single-precision number, with the user's decimal sign.
QString single(float value) { return numberText(value); }

/// Zone `zone` follows zone `model`'s unit; in percent a 100 is either spread to all or turned into 99.
void followUnit(CoRunLayout& layout, int zone, const CoRunEntry& model) {
    CoRunEntry& entry = layout.areaZone(zone);
    entry.AreaSort = model.AreaSort;
    // In square metres only the unit is taken over and the number stays: a zone at 30 % becomes 30
    // m².
    if (model.AreaSort != percent) return;
    // Keeps the mark 100 on all zones or on none. With a model at 40 %, a zone at 100 drops to 99,
    // while one at 50 keeps its value.
    if (model.Area == 100)
        entry.Area = 100;
    else if (entry.Area == 100)
        entry.Area = 99;
}

}  // namespace

// An unknown unit is offered as percent.
AreaChoice areaChoiceOf(const CoRunLayout& layout, int zone) {
    const CoRunEntry& entry = layout.areaZone(zone);
    if (entry.AreaSort == percent && entry.Area == 100) return AreaChoice::FileArea;
    return entry.AreaSort == squareMetres ? AreaChoice::SquareMetres : AreaChoice::Percent;
}

// Going from 2 zones to 4 gives zones 3 and 4 the unit of zone 1 before the count is raised, so
// areaZone is asked for zones beyond the old count. A lower count runs no loop and leaves the
// dropped zones' entries as they were.
void setAreaZoneCount(CoRunLayout& layout, int count) {
    const CoRunEntry first = layout.areaZone(1);
    for (int zone = layout.areaZones() + 1; zone <= count; ++zone) followUnit(layout, zone, first);
    layout.Bv_ZonAntalArea = static_cast<float>(count);
}

void setTimeZoneCount(CoRunLayout& layout, int count) {
    layout.Bv_ZonAntalTime = static_cast<std::int16_t>(count);
}

void confirmAreaZone(CoRunLayout& layout, int zone, AreaChoice choice, float value) {
    CoRunEntry& entry = layout.areaZone(zone);
    if (choice == AreaChoice::FileArea) {
        entry.AreaSort = percent;
        // Typing 100 with the percent option stores the same state, so the two can't be told apart
        // afterwards.
        entry.Area = 100;
    } else {
        entry.Area = value;
        entry.AreaSort = choice == AreaChoice::Percent ? percent : squareMetres;
    }
    const CoRunEntry model = entry;
    // The confirmed zone is passed over too and comes out unchanged. If both zones hold 100 and
    // zone 2 is confirmed at 40 %, zone 1 becomes 99.
    for (int other = 1; other <= layout.areaZones(); ++other) followUnit(layout, other, model);
}

// Others of 30 and 50 give 20, others of exactly 100 give 0, and 60 and 50 give none. The unit
// isn't tested, so the answer has a meaning in percent mode only.
std::optional<float> completeTo100(const CoRunLayout& layout, int zone) {
    float others = 0;
    for (int other = 1; other <= layout.areaZones(); ++other)
        if (other != zone) others += layout.areaZone(other).Area;
    if (others > 100) return std::nullopt;
    return 100 - others;
}

void confirmTimeZone(CoRunLayout& layout, int zone, TimeKind kind, float value) {
    layout.timeZone(zone).Time = value;
    layout.timeZone(zone).TimeSort = static_cast<std::int16_t>(kind);
}

// A fraction of the week: 3.5 days and 50 % both give 0.5.
float editorTimeShare(const CoRunEntry& zone) {
    if (zone.TimeSort == days) return zone.Time / 7;
    if (zone.TimeSort == timePercent) return zone.Time / 100;
    return 0;
}

float timeShareSum(const CoRunLayout& layout) {
    float sum = 0;
    for (int t = 1; t <= layout.timeZones(); ++t) sum += editorTimeShare(layout.timeZone(t));
    return sum;
}

// The tolerance is half a percent of the week. Three zones of 33.3 % pass at 0.999, while three of
// 33 % are off at 0.99. A single time zone is not tested, whatever its share.
bool timeSharesOff(const CoRunLayout& layout) {
    return layout.timeZones() > 1 && std::abs(timeShareSum(layout) - 1) > 0.005f;
}

// `sum` must include this zone's own share, as timeShareSum gives it. With zones of 60 % and 30 %
// the sum is 0.9, and zone 2 gets 100 * (0.3 + 1 - 0.9) = 40. The result is negative when the
// other zones already exceed the week.
float correctedTimeShare(const CoRunLayout& layout, int zone, float sum) {
    const CoRunEntry& entry = layout.timeZone(zone);
    if (entry.TimeSort == timePercent) return 100 * (entry.Time / 100 + 1 - sum);
    return 7 * (entry.Time / 7 + 1 - sum);
}

float timeSharePercent(const CoRunEntry& zone) {
    if (zone.TimeSort == days) return zone.Time * 100 / 7;
    if (zone.TimeSort == timePercent) return zone.Time;
    return 0;
}

// Zone 1's unit picks the branch for all zones, which relies on the edits above keeping them in
// one unit. With a single area zone no branch runs: the cells keep their areas, the shares stay 0
// and the typed total is stored.
GridFigures updateGrid(CoRunLayout& layout, float typedTotal) {
    GridFigures grid;
    grid.total = typedTotal < 0.001f ? 1 : typedTotal;
    grid.totalText = typedTotal < 0.001f ? QString("1") : single(typedTotal);
    const int A = layout.areaZones();
    const int T = layout.timeZones();
    if (A > 1) {
        const CoRunEntry& first = layout.areaZone(1);
        float sum = 0;
        if (first.AreaSort == percent && first.Area == 100) {
            // The files' areas replace the typed total: 150 and 50 m² give a total of 200 and
            // shares of 0.75 and 0.25. A later zone with neither area nor file overwrites an
            // earlier one in zoneWithoutArea.
            for (int a = 1; a <= A; ++a) {
                const CoRunEntry& zone = layout.areaZone(a);
                sum += zone.TotArea;
                for (int t = 1; t <= T; ++t)
                    if (zone.TotArea != 0)
                        layout.entry(t, a).Area = zone.TotArea;
                    else if (zone.Filname.isEmpty())
                        grid.zoneWithoutArea = a;
            }
            // Keeps the divisions below defined when no zone has an area; the total then becomes
            // 1.
            if (sum == 0) sum = 1;
            grid.total = sum;
            // No area in zone %1
            grid.totalText =
                grid.zoneWithoutArea ? Strings(23310) + QString::number(grid.zoneWithoutArea) : single(sum);
            for (int a = 1; a <= A; ++a) grid.shares(a) = layout.entry(1, a).Area / sum;
            grid.totalEditable = false;
        } else if (first.AreaSort == percent) {
            // The typed total is split by the percentages: 30 % of 200 m² gives each cell of the
            // zone 60 m² and a share of 0.3. The shares are not scaled, so zones of 30 % and 50 %
            // add up to 0.8.
            for (int a = 1; a <= A; ++a) {
                const float area = layout.areaZone(a).Area * grid.total / 100;
                grid.shares(a) = layout.areaZone(a).Area / 100;
                for (int t = 1; t <= T; ++t) layout.entry(t, a).Area = area;
            }
        } else if (first.AreaSort == squareMetres) {
            // Here the zones' own areas make the total: 100 and 300 m² give 400 and shares of 0.25
            // and 0.75.
            for (int a = 1; a <= A; ++a) {
                sum += layout.areaZone(a).Area;
                for (int t = 1; t <= T; ++t) layout.entry(t, a).Area = layout.areaZone(a).Area;
            }
            if (sum == 0) sum = 1;
            for (int a = 1; a <= A; ++a) grid.shares(a) = layout.areaZone(a).Area / sum;
            grid.total = sum;
            grid.totalText = single(sum);
            grid.totalEditable = false;
        } else {
            grid.unknownKind = true;
        }
    }
    // Cell (0, 0) lies outside the zones, which count from 1, and holds the total for the whole
    // layout.
    layout.entry(0, 0).TotArea = grid.total;
    return grid;
}

// The test is on the stored value and not on the rounded one: 99.6 % reads "100%", and just an
// exact 100 gets the words for the whole area.
QString areaZoneCaption(const CoRunEntry& zone) {
    if (zone.AreaSort == squareMetres) return whole(zone.Area) + "m²";
    if (zone.Area != 100) return whole(zone.Area) + "%";
    return Strings(23311);  // the whole area
}

QString timeZoneCaption(const CoRunEntry& zone) {
    if (zone.TimeSort == timePercent) return whole(zone.Time) + "%";
    return whole(zone.Time) + Strings(290);  // days
}

QString fileBoxCaption(const CoRunLayout& layout, int t, int a) {
    const bool oneTime = layout.timeZones() <= 1;
    const bool oneArea = layout.areaZones() <= 1;
    if (oneTime && oneArea) return Strings(291);
    if (oneArea) return Strings(292) + whole(t);
    if (oneTime) return Strings(293) + whole(a);
    // The area zone's number comes before the time zone's, the reverse of the parameters.
    return Strings(294) + whole(a) + Strings(295) + whole(t);
}

std::optional<QString> missingFileProblem(const CoRunLayout& layout) {
    // A time index above 0 means that a cell was found.
    if (const auto [t, a] = layout.firstCellWithoutFile(); t > 0) return Strings(23306).arg(t).arg(a);
    return std::nullopt;
}

// Gives the first problem met: file areas that differ within a zone, then zones without a share,
// then too small a total. With one area zone none of these is tested, the total included.
std::optional<QString> zoneAreaProblem(const CoRunLayout& layout) {
    const int A = layout.areaZones();
    if (A <= 1) return std::nullopt;
    for (int a = 1; a <= A; ++a) {
        const CoRunEntry& zone = layout.areaZone(a);
        // updateGrid gives all cells of such a zone the one area of the zone, so the files of its
        // other time zones must have exactly that area.
        if (zone.AreaSort == percent && zone.Area == 100 && layout.timeZones() > 1)
            for (int t = 1; t <= layout.timeZones(); ++t)
                if (layout.entry(t, a).TotArea != zone.TotArea) return Strings(23312) + whole(a);
    }
    // A zone without area would weigh nothing and leave its building-rule figures without a floor.
    for (int a = 1; a <= A; ++a) {
        const CoRunEntry& zone = layout.areaZone(a);
        // Zones in file-area mode are passed over because their 100 is the mark. The negated test
        // also catches a value that is not a number.
        if (areaChoiceOf(layout, a) != AreaChoice::FileArea && !(zone.Area > 0))
            return Strings(20400).arg(a).arg(
                areaZoneCaption(zone));  // Area zone %1 has no share (%2): set one
    }
    // Too small a total area (%1)
    if (layout.totalArea() < 0.5f) return Strings(23304).arg(single(layout.totalArea()));
    return std::nullopt;
}

// Compares each cell with the first time zone's, whatever the area unit, so a single time zone
// always gives false.
bool cellAreasDiffer(const CoRunLayout& layout) {
    for (int a = 1; a <= layout.areaZones(); ++a)
        for (int t = 2; t <= layout.timeZones(); ++t)
            if (layout.entry(t, a).TotArea != layout.entry(1, a).TotArea) return true;
    return false;
}

CoRunSummary summarise(const CoRunLayout& layout) { return summarise(layout, " *  Ingen fil vald !  *"); }

// cellLines and cellHasFile grow together and share an index, with the area zone as the outer
// loop: cell (t, a) stands at (a - 1) * T + t - 1. With three time zones, time 2 of area 2 is at
// index 4.
CoRunSummary summarise(const CoRunLayout& layout, const QString& noFile) {
    CoRunSummary summary;
    const int T = layout.timeZones();
    const int A = layout.areaZones();
    summary.timeHeading = "Tidszoner, Antal = " + QString::number(T);
    if (T > 1)
        for (int t = 1; t <= T; ++t) {
            const CoRunEntry& zone = layout.timeZone(t);
            const QString unit = zone.TimeSort == days          ? QString(" dagar/vecka")
                                 : zone.TimeSort == timePercent ? QString(" %")
                                                                : QString();
            summary.timeLines << "Tidszon " + QString::number(t) + " Tid = " + single(zone.Time) + unit;
        }
    summary.areaHeading = "Areazoner, Antal = " + single(layout.Bv_ZonAntalArea);
    if (A > 1)
        for (int a = 1; a <= A; ++a) {
            const CoRunEntry& zone = layout.areaZone(a);
            const QString unit = zone.AreaSort == percent        ? QString(" %")
                                 : zone.AreaSort == squareMetres ? QString(" m²")
                                                                 : QString();
            summary.areaLines << "Areazon " + QString::number(a) + " Area = " + single(zone.Area) + unit;
        }
    for (int a = 1; a <= A; ++a)
        for (int t = 1; t <= T; ++t) {
            QString line;
            // A zone number is named only where there are several to tell apart, so with one zone
            // of each kind the line holds just the file.
            if (T > 1) line += " Tid=" + QString::number(t);
            if (A > 1) line += " Area=" + QString::number(a);
            const QString& file = layout.entry(t, a).Filname;
            line += file.isEmpty() ? noFile : " Fil: " + file;
            summary.cellLines << line;
            summary.cellHasFile << !file.isEmpty();
        }
    return summary;
}
