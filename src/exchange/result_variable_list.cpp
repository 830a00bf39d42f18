/*
 * Stores a list of result variables as tagged text lines and reads it back. Saving and loading
 * both go through the same tag list and field accessor, so a field is written and read under the
 * same tag.
 */
#include "exchange/result_variable_list.h"

#include "platform/text_files.h"

namespace {

// A tag's position is the index given to field, so <Index_1> at position 3 reaches indexes[0].
const QStringList fieldTags{"<Groupe>",  "<Variable>", "<Index_Nr>", "<Index_1>", "<Index_2>",
                            "<Index_3>", "<Index_4>",  "<Index_5>",  "<Index_6>"};

std::int16_t& field(ExcelData_Class& entry, int index) {
    switch (index) {
        case 0: return entry.Groupe;
        case 1: return entry.variable;
        case 2: return entry.Index_Nr;
        default: return entry.indexes[static_cast<std::size_t>(index - 3)];
    }
}

/// The number between the tag and "</>".
std::int16_t valueOf(const QString& line) {
    QString text = line;
    text.remove("</>");
    const int end = static_cast<int>(text.indexOf('>'));
    bool ok = false;
    const int value = text.mid(end + 1).trimmed().toInt(&ok);
    // A number that cannot be read gives 0, and one beyond 16 bits is held at the limit: 40000
    // becomes 32767.
    return ok ? static_cast<std::int16_t>(std::clamp(value, -32768, 32767)) : 0;
}

}  // namespace

QStringList ExcelDatas_Class::Save() const {
    QStringList lines{"<DSN>" + QString::number(DS.size()) + "</>"};
    for (std::size_t i = 0; i < DS.size(); ++i) {
        lines << "<DS(" + QString::number(i + 1) + ")>";
        // A copy, because field hands out a writable reference and this method is const.
        ExcelData_Class entry = DS[i];
        for (int f = 0; f < fieldTags.size(); ++f)
            lines << fieldTags[f] + QString::number(field(entry, f)) + "</>";
    }
    return lines;
}

void ExcelDatas_Class::Save(const QString& FullFileName) const { writeLines(FullFileName, Save()); }

ExcelDatas_Class ExcelDatas_Class::load(const QStringList& lines) {
    ExcelDatas_Class list;
    ExcelData_Class* current = nullptr;
    for (const QString& line : lines) {
        if (line.startsWith("<DS(") && static_cast<int>(list.DS.size()) < capacity) {
            list.DS.emplace_back();
            current = &list.DS.back();
            continue;
        }
        // Skips the count line and anything else before the first entry heading; the headings
        // alone decide how many entries arise.
        if (!current) continue;
        for (int f = 0; f < fieldTags.size(); ++f)
            if (line.startsWith(fieldTags[f])) field(*current, f) = valueOf(line);
    }
    return list;
}
