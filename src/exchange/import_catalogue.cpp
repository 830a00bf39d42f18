#include "exchange/import_catalogue.h"

#include "climate/text_table.h"

extern const char* const importNameTable;

// data/exchange/import_names.tsv: each name, its number of indexes and, for index positions 1 to 5, two
// numbers apart by a blank where they are not 0 and 0.
const QList<ImportDataName>& importDataNames() {
    static const QList<ImportDataName> names = [] {
        QList<ImportDataName> read;
        for (const TextFields& row : compiledInRows(importNameTable, 7)) {
            ImportDataName entry{.name = QString::fromUtf8(row[0]),
                                 .indexCount = static_cast<int>(fieldFloat(row[1]))};
            for (std::size_t k = 0; k < entry.limits.size(); ++k) {
                TextFields pair;
                splitFields(row[k + 2], ' ', pair);
                if (pair.size() == 2)
                    entry.limits[k] = {static_cast<int>(fieldFloat(pair[0])),
                                       static_cast<int>(fieldFloat(pair[1]))};
            }
            read << entry;
        }
        return read;
    }();
    return names;
}
