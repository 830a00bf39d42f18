#pragma once

// The names of the project's inputs that an import definition can point at, with their number of indexes.

#include <QList>
#include <QString>
#include <array>
#include <utility>

struct ImportDataName {
    QString name;
    int indexCount = 0;  ///< 0 to 5
    /// Two numbers for each index position 1 to 5, kept with the name; no import reads them yet.
    std::array<std::pair<int, int>, 5> limits{};
};

/// All 231, in the order in which the import definition lists them.
const QList<ImportDataName>& importDataNames();
