#include "project/envelope/facade/facade_material_words.h"

#include <QStringList>
#include <map>

#include "climate/text_table.h"

extern const char* const facadeWordTable;

namespace {

/// English words with their Swedish, from data/libraries/facade_words.tsv; a word that stands for itself
/// has itself as its Swedish. Of a word given twice the first counts.
const std::map<QString, QString>& translations() {
    static const std::map<QString, QString> table = [] {
        std::map<QString, QString> words;
        for (const TextFields& row : compiledInRows(facadeWordTable, 2))
            words.emplace(QString::fromUtf8(row[0]), QString::fromUtf8(row[1]));
        return words;
    }();
    return table;
}

}  // namespace

QString Translate_swe_One(const QString& text) {
    const auto& table = translations();
    const auto found = table.find(text);
    return found == table.end() ? text : found->second;
}

QString Translate_swe(const QString& text) {
    if (text.isEmpty()) return {};
    QString result;
    for (const QString& word : text.split(' ')) result += ' ' + Translate_swe_One(word.toLower());
    qsizetype first = 0;
    qsizetype last = result.size();
    while (first < last && result[first] == ' ') ++first;
    while (last > first && result[last - 1] == ' ') --last;
    return result.mid(first, last - first);
}
