#include "project/library/reference_lists.h"

#include "core/number_input.h"
#include "core/text_items.h"
#include "core/texts.h"

using namespace Qt::StringLiterals;

namespace {

void checkLength(qsizetype entries, int most) {
    if (entries > most) throw FileError(Strings(13041).arg(entries).arg(most));  // %1 entries, room for %2
}

}  // namespace

// The window types' table has the rows 0..500 and the persons' 0..100, and the row after the last line
// takes the list's end. A list that leaves no row for it is refused, not read past the table.
QList<WindowType> parseWindowTypes(const QStringList& lines) {
    checkLength(lines.size(), 500);
    QList<WindowType> types;
    for (const QString& line : lines)
        types << WindowType{line.section('\t', 0, 0), line.section('\t', 1, 1), line.section('\t', 2)};
    return types;
}

QList<PeopleEntry> parsePeopleList(const QStringList& lines) {
    checkLength(lines.size(), 100);
    QList<PeopleEntry> people;
    for (const QString& line : lines) people << PeopleEntry{line.section('\t', 0, 0), line.section('\t', 1)};
    return people;
}

AuthoritySections parseAuthorityTexts(const QStringList& lines) {
    AuthoritySections sections;
    int section = 1;
    int row = 0;
    // Each row is written in its place, so a section that comes again is written over from its top. A list
    // closes with "-*-", which the text window shows as its last line, and "§", where the window stops. A
    // section has the rows 0..299, so it holds 298 texts before its close; one more is refused, where it
    // would be written over by the next and by the close, and lost without a word.
    const auto write = [&sections, &section](int at, const QString& text) {
        QStringList& rows = sections(section);
        if (at < rows.size())
            rows[at] = text;
        else
            rows << text;
    };
    const auto close = [&] {
        write(row, "-*-");
        write(row + 1, u"§"_s);
    };
    bool afterHeader = false;
    // Line by line, so that a file far too long is refused at the entry that is one too many.
    for (const QString& line : lines)
        for (const TextItem& item : itemsOfLine(line)) {
            if (!afterHeader && item.text.startsWith(u'§')) {
                close();
                section = static_cast<int>(TextToValue(item.text.mid(1, 1)));
                if (section < 1 || section > 3)
                    throw FileError(Strings(13042).arg(item.text));  // No section %1
                row = 0;
                afterHeader = true;
            } else {
                checkLength(row + 1, 298);
                write(row++, item.text);
                afterHeader = false;
            }
        }
    close();
    return sections;
}
