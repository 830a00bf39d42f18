#pragma once

// The names of the project's inputs that an import definition can point at, with their number of indexes.

#include <QList>
#include <QString>

struct ImportDataName {
    QString name;
    int indexCount = 0;  ///< 0 to 5
};

/// All 231, in the order in which the import definition lists them.
const QList<ImportDataName>& importDataNames();
