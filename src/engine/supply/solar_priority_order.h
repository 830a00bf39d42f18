#pragma once

// A second way of ordering the consumers of solar electricity: for each field, the levels from 0 upwards with
// the consumers whose priority is that level. The year is handed out by the levels of `SetPriorytilevels`;
// this ordering stands beside it and nothing in the year reads it.

#include <vector>

class Messages;
struct Primärenergi;
struct PrimärEnergiUnits;

/// The consumers (the hourly tables' numbering) whose priority is each level, from level 0, and one level
/// more than the last one met: the number of levels looked at.
struct PriorityMarks {
    std::vector<std::vector<int>> levels;
};

/// Orders field after field, at most ten in the life of one sorter: the eleventh and later are refused with a
/// message.
class SolarPrioritySorter {
public:
    static constexpr int mostFields = 10;

    /// Orders every solar-cell field of `system`, in its order. A field refused leaves no marks.
    std::vector<PriorityMarks> GetPrioryty(const Primärenergi& system, Messages& messages);
    /// Orders one field, or gives false once the sorter has ordered `mostFields` of them.
    bool SortAll_AfterPrior(const PrimärEnergiUnits& cells, const Primärenergi& system, Messages& messages,
                            PriorityMarks& marks);

private:
    int SortedUnitCount = 0;  ///< fields ordered so far; never reset
};

/// Marks, on level `Prior`, each consumer whose setting equals it, and gives how many are left unmarked.
int SortOnePrior(const PrimärEnergiUnits& cells, const Primärenergi& system, int Prior, int NrLeft,
                 PriorityMarks& marks);
