#include "project/library/reference_lists.h"

#include "core/number_input.h"
#include "core/text_items.h"
#include "core/texts.h"

namespace {

void checkLength(qsizetype entries, int most) {
    if (entries > most) throw FileError(Strings(13041).arg(entries).arg(most));  // %1 entries, room for %2
}

}  // namespace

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
    for (const QString& line : lines)
        if (!line.isEmpty()) people << PeopleEntry{line.section('\t', 0, 0), line.section('\t', 1)};
    return people;
}

AuthoritySections parseAuthorityTexts(const QStringList& lines) {
    AuthoritySections sections;
    int section = 1;
    bool afterHeader = false;
    // Line by line, so that a file far too long is refused at the entry that is one too many.
    for (const QString& line : lines)
        for (const TextItem& item : itemsOfLine(line)) {
            if (!afterHeader && item.text.startsWith(u'§')) {
                section = static_cast<int>(TextToValue(item.text.mid(1, 1)));
                if (section < 1 || section > 3)
                    throw FileError(Strings(13042).arg(item.text));  // No section %1
                sections(section).clear();
                afterHeader = true;
            } else {
                sections(section) << item.text;
                checkLength(sections(section).size(), 99);
                afterHeader = false;
            }
        }
    return sections;
}
