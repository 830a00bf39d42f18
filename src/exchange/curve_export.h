#pragma once

// Per-class results of a run as curves: a record per outdoor-temperature class for the year or a month, or a
// record per day of the year, with a reference value and up to eight chosen quantities.

#include <QList>
#include <QStringList>
#include <array>

#include "core/indices.h"
#include "exchange/workbook.h"

struct ClimateClass;
struct Project;
struct Run;

inline constexpr int curveColumnCount = 8;
inline constexpr int curveScopeCount = 14;  ///< the year, the days, and the twelve months

/// Week choices of a column: the mean of the week, both apart, working days, weekends; NoSplit where the run
/// did not calculate weekends apart.
enum WeekChoice : int { NoSplit = -1, WeekMean = 0, BothApart = 1, Workdays = 2, Weekends = 3 };

struct CurveChoice {
    std::array<int, curveColumnCount> columns{};  ///< positions in the catalogue; 0 leaves a column out
    std::array<int, curveColumnCount> weeks{};    ///< WeekChoice of each column
    int reference = 0;                            ///< 0 the class's temperature, 1 the mean of its hours
    int referenceWeek = 0;  ///< the week period that the older export shows the reference in
    std::array<bool, 4> dayParts{false, false, false, true};  ///< whole day, day, night, day and night
    std::array<bool, curveScopeCount> scopes{true};
    bool energy = false;  ///< energies in place of powers

    int chosenColumns() const;
    bool present(DayPart part) const;
};

/// The value of catalogue position 3 to 12 or 15 and beyond for a day type, a day part and a class: the
/// tables of the run, the supply units' powers in W/m² and, from `hotWaterFirst`, the hot water; -1000 where
/// there is no source.
float curveSource(const Run& run, const Project& project, int hotWaterFirst, int position, DayType type,
                  DayPart part, int c);
/// A weekday and a weekend value by a week choice; -9999 for both apart.
float combineWeek(float weekday, float weekend, int week);

/// The list texts of the quantities, position 0 being "none"; the supply units of `project` and the hot
/// water follow the fixed entries. `hotWaterFirst` receives the position of the first hot-water entry.
QStringList curveCatalogue(const Project& project, int* hotWaterFirst = nullptr);
/// The column heading of a position, with the energy unit where energies are chosen.
QString curveHeading(const Project& project, int position, bool energy, int month);
/// The caption of a scope: "Årsdata", "Dagar", "Januari" …
QString curveScopeCaption(int scope);

/// One record of the export, and whether its fields are texts in a workbook.
struct CurveRecord {
    QStringList fields;
    bool text = false;       ///< a title or heading record
    bool daysScope = false;  ///< its second field is a date
};

/// The records of the chosen scopes in their order. Without detailed day temperatures the days scope has its
/// title and headings but no days, and `noDays` is set.
QList<CurveRecord> curveRecords(const Run& run, const Project& project, const ClimateClass& climate,
                                const CurveChoice& choice, bool* noDays = nullptr);

/// The records as text: each field followed by the separator, each record by `lineEnd`.
QString curveText(const QList<CurveRecord>& records, const QString& separator, const QString& lineEnd);
/// The records turned a quarter: record r in column r, field f in row f.
Sheet curveSheet(const QList<CurveRecord>& records);

/// One scope for the diagram: the day group and then the night group, whatever the day parts chosen.
struct CurvePreview {
    QStringList headings;         ///< a series each
    QList<QList<double>> series;  ///< the values of each series, a class or day each
    QString axis, title;
};
CurvePreview curvePreview(const Run& run, const Project& project, const ClimateClass& climate,
                          const CurveChoice& choice, int scope);
