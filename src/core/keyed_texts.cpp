#include "core/keyed_texts.h"

#include "core/keyed_text_files.h"
#include "core/language.h"
#include "core/texts.h"
#include "platform/paths.h"
#include "platform/text_files.h"

namespace {

constexpr auto commonTable = "Standard";
constexpr auto forceCapital = "**FCU*";

QString withCurrency(QString text) { return text.replace("#(currency)#", Strings(-5)); }

bool hasWords(const QString& text) {
    return std::ranges::count_if(text, [](QChar character) { return character.isLetter(); }) >= 2;
}

}  // namespace

StdLang_Class::StdLang_Class(QString folder, QString language)
    : folder_(std::move(folder)), language_(language == "swedish" ? swedishLanguage : std::move(language)) {}

const StdLang_Class::Table& StdLang_Class::tableOf(const QString& Menu) {
    if (tables_.contains(Menu)) return tables_[Menu];
    const QString path = resolvePath(folder_, keyedFileName(Menu, language_));
    Table table;
    for (const QString& line : fileExists(path) ? readLines(path) : QStringList())
        if (const auto row = keyedEntry(line); row && !table.contains(row->key))
            table[row->key] = row->translation;
    return tables_[Menu] = table;
}

QString StdLang_Class::S(const QString& text, const QString& Menu, const QString& Gauge, bool asStored) {
    const QString plain =
        QString(text).replace("Facade", "Façade").replace("facade", "façade").remove(forceCapital);
    const QString key = plain.toLower();
    const bool capital = !asStored && (plain != key || text.contains(forceCapital));
    for (const QString& name : {Menu.isEmpty() ? commonTable : Menu, QString(commonTable)})
        if (const Table& table = tableOf(name); table.contains(key))
            return capital ? capitalised(withCurrency(table[key])) : withCurrency(table[key]);

    if (!hasWords(plain) || language_ == englishLanguage) return withCurrency(plain);
    if (!missing_.contains(plain)) missing_ << plain;
    return withCurrency(language_ == swedishLanguage && !Gauge.isEmpty() ? Gauge : plain);
}

QString StdLang_Class::S_FirstLarge(const QString& text, const QString& Menu, const QString& UCASE_TEXT) {
    QString result = capitalised(S(text, Menu));
    return UCASE_TEXT.isEmpty() ? result
                                : result.replace(UCASE_TEXT, UCASE_TEXT.toUpper(), Qt::CaseInsensitive);
}

QString StdLang_Class::S_FirstLarge_Adv(const QString& text, const QString& Menu) {
    QString result = capitalised(S(text, Menu));
    bool newSentence = false;
    for (QChar& character : result) {
        if (character.isLetter() && std::exchange(newSentence, false)) character = character.toUpper();
        if (QStringView(u".?!:").contains(character)) newSentence = true;
    }
    return result;
}
