#pragma once

// What the co-run editor does to its layout: the zone counts, the shares, the areas that follow from them
// and the checks before a run. Every function works on the layout alone, so the editor only shows it.

#include <QStringList>
#include <optional>

#include "project/corun/co_run_layout.h"

/// The area option of an area zone, as the editor offers it.
enum class AreaChoice { Percent = 0, SquareMetres = 1, FileArea = 2 };

/// The option that the stored unit and value of area zone `zone` stand for.
AreaChoice areaChoiceOf(const CoRunLayout& layout, int zone);

/// Sets the number of area zones. New zones take zone 1's unit; see keepFileAreaMode.
void setAreaZoneCount(CoRunLayout& layout, int count);
void setTimeZoneCount(CoRunLayout& layout, int count);

/// Confirms the area of one zone. Every zone takes its unit; in percent, 100 means each file's own area.
void confirmAreaZone(CoRunLayout& layout, int zone, AreaChoice choice, float value);
/// The percentage that makes the zones add up to 100 %, the other zones as stored; none when they exceed it.
std::optional<float> completeTo100(const CoRunLayout& layout, int zone);

void confirmTimeZone(CoRunLayout& layout, int zone, TimeKind kind, float value);

/// Share of the week of a time zone as the editor counts it: nothing for an unknown unit.
float editorTimeShare(const CoRunEntry& zone);
/// The time zones' shares added up, as a fraction of the week.
float timeShareSum(const CoRunLayout& layout);
/// Several time zones whose shares do not make up the week.
bool timeSharesOff(const CoRunLayout& layout);
/// The share of zone `zone` that makes the week whole with the others as they are, in its own unit.
float correctedTimeShare(const CoRunLayout& layout, int zone, float sum);
/// Percent of the week of each time zone, for the share bar.
float timeSharePercent(const CoRunEntry& zone);

/// What the grid shows after the areas have been worked out.
struct GridFigures {
    Array<float, AreaZoneIndex> shares{};  ///< of each area zone, a fraction of the total area
    float total = 1;                       ///< total area, m²
    QString totalText;                     ///< for the total-area field
    bool totalEditable = true;             ///< the user types the total (percent mode, or one area zone)
    int zoneWithoutArea = 0;               ///< in file-area mode, the last zone whose files give no area
    bool unknownKind = false;              ///< area zone 1 has a unit that the editor does not know
};

/// Works out the area of every cell and the total area from the zones' settings, and stores them in the
/// layout. `typedTotal` is what the total-area field reads; below 0.001 it counts as 1.
GridFigures updateGrid(CoRunLayout& layout, float typedTotal);

/// The caption of an area zone's button: "150m²", "30%" or the whole area.
QString areaZoneCaption(const CoRunEntry& zone);
/// The caption of a time zone's button: "5 days" or "40%".
QString timeZoneCaption(const CoRunEntry& zone);
/// The caption of the file box for a cell.
QString fileBoxCaption(const CoRunLayout& layout, int t, int a);

/// The checks before a run, in their order; each gives the message that keeps the editor open, or nothing.
std::optional<QString> missingFileProblem(const CoRunLayout& layout);
std::optional<QString> zoneAreaProblem(const CoRunLayout& layout);
/// The time check's first test: the cells of an area zone name floor areas that differ.
bool cellAreasDiffer(const CoRunLayout& layout);

/// The co-run in words: a line per time zone and per area zone, then one per cell. The lines read in Swedish
/// whatever the language chosen.
struct CoRunSummary {
    QString timeHeading;
    QStringList timeLines;  ///< empty with one time zone
    QString areaHeading;
    QStringList areaLines;  ///< empty with one area zone
    QStringList cellLines;
    QList<bool> cellHasFile;
};
/// `noFile` ends the line of a cell without a file.
CoRunSummary summarise(const CoRunLayout& layout, const QString& noFile);
CoRunSummary summarise(const CoRunLayout& layout);
