#include "core/keyed_texts.h"

#include <QFile>

#include "core/keyed_text_files.h"
#include "core/language.h"
#include "core/messages.h"
#include "core/texts.h"
#include "platform/paths.h"
#include "platform/text_files.h"

namespace {

constexpr auto commonTable = "Standard";
constexpr auto forceCapital = "**FCU*";

QString withCurrency(QString text) { return text.replace("#(currency)#", Strings(-5)); }

/// The first character in capitals, the rest in lower case.
QString firstLarge(const QString& text) { return text.left(1).toUpper() + text.mid(1).toLower(); }

/// Digits, units and signs are no texts to translate.
bool hasWords(const QString& text) {
    static const QString letters = QString::fromUtf8("qwertyuiopåasdfghjklöäzxcvbnm");
    return std::ranges::count_if(text,
                                 [](QChar character) { return letters.contains(character.toLower()); }) >= 2;
}

}  // namespace

StdLang_Class::StdLang_Class(QString folder, QString language, Messages& messages)
    : folder_(std::move(folder)),
      language_(language == "swedish" ? QString("svenska") : std::move(language)),
      messages_(messages) {
    QFile::remove(notSetTextPath());
}

QString StdLang_Class::notSetTextPath() const { return resolvePath(folder_, "NotSetText.txt"); }

void StdLang_Class::recordMissing(const QString& line) const {
    // A folder that cannot be written to loses only the record, never the lookup.
    QFile file(notSetTextPath());
    if (file.open(QIODevice::Append)) file.write(linesToAnsi({line}));
}

const StdLang_Class::Table& StdLang_Class::tableOf(const QString& Menu) {
    if (tables_.contains(Menu)) return tables_[Menu];
    const QString path = resolvePath(folder_, keyedFileName(Menu, language_));
    if (Menu == commonTable && !fileExists(path)) {
        // The common file is looked for again at every lookup, until there is one.
        static const Table none;
        LastMenu.clear();
        return none;
    }
    if (Menu != commonTable) LastMenu = Menu;
    Table table;
    for (const QString& line : fileExists(path) ? readLines(path) : QStringList())
        if (const auto row = keyedEntry(line); row && !table.contains(row->key))
            table[row->key] = row->translation;
    return tables_[Menu] = table;
}

QString StdLang_Class::S(const QString& text, const QString& Menu, const QString& Gauge, bool asStored) {
    if (Gauge == "CASE") messages_.informPlainly("error in stlan");
    // A text with this word is taken for a mistake of the window that asks: it is told, and gets nothing.
    if (text.toLower().contains("sommar")) {
        messages_.informPlainly("sommar in stlan");
        return {};
    }
    const QString marked = QString(text).replace("Facade", "Façade").replace("facade", "façade");
    const QString plain = QString(marked).remove(forceCapital);
    const QString key = plain.toLower();
    const bool capital = !asStored && (plain != key || marked.contains(forceCapital));
    if (const Table& table = tableOf(Menu.isEmpty() ? commonTable : Menu); table.contains(key))
        return withCurrency(capital ? firstLarge(table[key]) : table[key]);
    // What the window's own file lacks comes from the common one, as if asked there without a fallback.
    if (!Menu.isEmpty()) return S(marked);

    if (!hasWords(plain)) return withCurrency(plain);
    if (!Gauge.isEmpty()) {
        if (language_ != swedishLanguage) return withCurrency(plain);
        recordMissing('<' + plain + '>' + Gauge + "</>   New row to language file  " + QString(59, '*'));
        return withCurrency(Gauge);
    }
    if (language_ != englishLanguage)
        recordMissing('<' + plain + "> ActualMenu=0 MenuName=" + commonTable + " LastMenu=" + LastMenu);
    return withCurrency(plain);
}

QString StdLang_Class::S_FirstLarge(const QString& text, const QString& Menu, const QString& UCASE_TEXT) {
    if (UCASE_TEXT.isEmpty()) return firstLarge(S(text, Menu));
    QString result = S(text, Menu).toLower().replace(UCASE_TEXT.toLower(), UCASE_TEXT.toUpper());
    return result.left(1).toUpper() + result.mid(1);
}

QString StdLang_Class::S_FirstLarge_Adv(const QString& text, const QString& Menu) {
    static const QString letters = QString::fromUtf8("abcdefghijklmnopqrstuvwxyzåäö");
    QString result = firstLarge(S(text, Menu));
    bool newSentence = false;
    for (QChar& character : result) {
        if (letters.contains(character) && std::exchange(newSentence, false)) character = character.toUpper();
        if (QStringView(u".?!:").contains(character)) newSentence = true;
    }
    return result;
}

QString StdLang_Class::S_AllLarge(const QString& text, const QString& Menu) {
    return S(text, Menu).toUpper();
}

QString StdLang_Class::S_AllSmall(const QString& text, const QString& Menu) {
    return S(text, Menu).toLower();
}
