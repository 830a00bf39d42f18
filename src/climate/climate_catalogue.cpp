#include "climate/climate_catalogue.h"

#include <QLocale>

#include "climate/text_table.h"
#include "core/rounding.h"
#include "platform/code_page.h"

namespace {

/// The catalogue has room for a thousand climates.
constexpr std::size_t mostEntries = 1000;

/// A date in the standard form or the system's own; a null date where the text is neither. The list that
/// comes with the program writes the standard form, so it names the same climates on every system.
QDate parseDate(const QString& text) {
    const QDate date = QDate::fromString(text, Qt::ISODate);
    return date.isValid() ? date : QLocale().toDate(text, QLocale::ShortFormat);
}

ClimatInfoClass parseCatalogue(const QByteArray& contents) {
    const TextFields lines = splitLines(contents);
    ClimatInfoClass catalogue;
    // The last line closes the list, and only a field that ends in a tab counts. Every line takes a place,
    // an empty one or one without a tab too.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (catalogue.entries.size() == mostEntries) break;  // the climates listed above it keep their names
        const TextFields fields = SplitAtTabs(lines[i]);
        ClimatInfoClass::Entry& entry = catalogue.entries.emplace_back();
        if (fields.size() > 1) entry.IdNr = roundToInt(leadingNumber(fields[0]));
        if (fields.size() > 2) entry.FileName = fromAnsi(fields[1]);
        if (fields.size() > 3) entry.Name = fromAnsi(fields[2]);
        if (fields.size() > 4) entry.Dates = parseDate(fromAnsi(fields[3]).trimmed());
        // A column that is not a date ends the list; the climates listed above it keep their names.
        if (fields.size() > 4 && entry.Dates.isNull()) break;
    }
    return catalogue;
}

}  // namespace

QString ClimatInfoClass::Name(int IdNr) const {
    const auto entry = std::ranges::find(entries, IdNr, &Entry::IdNr);
    return entry == entries.end() ? QString() : entry->Name;
}

ClimatInfoClass readClimateCatalogue(const QString& path) { return parseFile(path, parseCatalogue); }
