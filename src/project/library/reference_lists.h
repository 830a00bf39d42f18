#pragma once

// The small reference libraries. Their values stay as the files write them, since one may be a range.

#include <QList>
#include <QStringList>

#include "core/array.h"

struct WindowType {
    QString Name;
    QString UValueText;       ///< W/m²K
    QString SolarFactorText;  ///< share of the radiation that reaches the room
    bool operator==(const WindowType&) const = default;
};

struct PeopleEntry {
    QString Name;      ///< a kind of person or activity
    QString HeatText;  ///< sensible heat from one such person, W
    bool operator==(const PeopleEntry&) const = default;
};

/// Three sections of lines about what the authorities require.
using AuthoritySections = Array<QStringList, Range<1, 3>>;

// Each takes the lines of a library file, and throws a FileError when there are more entries than there is
// room for.
QList<WindowType> parseWindowTypes(const QStringList& lines);
QList<PeopleEntry> parsePeopleList(const QStringList& lines);
AuthoritySections parseAuthorityTexts(const QStringList& lines);
