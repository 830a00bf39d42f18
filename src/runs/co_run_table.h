#pragma once

// The co-run's building as its result window, clipboard text, workbook and sheets show it: sixteen terms in
// three groups, energies by day, night and the whole day, and peak powers the same way.

#include <QStringList>

#include "results/result_set.h"

/// A row of the two tables.
struct CoRunTableRow {
    Term term;
    int name;        ///< text number of the term's short name
    int energyHelp;  ///< text number of the help of its energy row
    int powerHelp;   ///< and of its power row
    bool systemRow;  ///< shown only with a climate-control system
    bool waterRow;   ///< shown only with water-borne cooling
    bool peakNote;   ///< its help goes on to say which peak power is shown
};

enum class TermGroup { Heat, Electricity, Cooling };

struct CoRunTableGroup {
    TermGroup group;
    int name;  ///< text number
    std::span<const CoRunTableRow> rows;
};

/// Heat, electricity and cooling, each with its rows in the order shown.
std::span<const CoRunTableGroup> coRunTableGroups();

/// How the figures are shown.
struct CoRunTableFormat {
    bool wholeBuilding = false;  ///< not per m²
    int decimals = 0;            ///< above 0 so many decimals, below 0 so many significant digits
    bool autoPrefix = false;     ///< the units read "?W" and "?Wh"
    float area = 0;              ///< m², for the whole building
};

/// One row's texts: day, night and the whole day (energies) or the peak (powers).
QStringList energyCells(const FysikalClass& term, const CoRunTableFormat& format);
QStringList powerCells(const FysikalClass& term, const CoRunTableFormat& format);

QString energyUnit(const CoRunTableFormat& format);
QString powerUnit(const CoRunTableFormat& format);

/// The help of a row's energy or power figures.
QString rowHelp(const CoRunTableRow& row, bool energy);

/// Which rows a climate-control system of this type shows; any other type shows all.
bool rowShown(const CoRunTableRow& row, int systemType);

/// Both tables as tab-separated lines, hidden rows included. `changeTime` is the loaded project's stamp.
QString coRunClipboardText(const ResultatClass& set, const CoRunTableFormat& format,
                           const QString& changeTime);
