#include "core/texts.h"

#include <mutex>
#include <shared_mutex>

#include "core/language.h"
#include "core/terminology.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace {

constexpr auto languageEnding = ".cod";
constexpr int untitledText = 222;  ///< marks a project without a name, so the terminology must leave it alone

struct Language {
    QString name;
    TextTable table;
    QString currency = "kr";
    BenämningarClass terminology;
    bool showNumbers = false;
    bool fileRead = false;  ///< whether a language file has been read

    QString lookUp(int number) const {
        switch (number) {
            case -4: return table.text(711);
            case -5: return currency;
            case -6: return currency + "/kWh";
            case -7: return currency + '/';
            case TextTable::emptyText: return {};
        }
        if (number < 0) return "No string data!";
        const QString text = table.text(number);
        return terminology.UseThis && number != untitledText ? terminology.Benämning(number, text) : text;
    }

    void takeStandardWords() {
        for (const int position : BenämningarClass::standardEntries) {
            BenämningClass& entry = terminology.entries(position);
            entry.OrtginalNamn = table.text(entry.NrInList);
        }
    }
};

std::shared_mutex languageMutex;

Language& language() {
    static Language instance;
    return instance;
}

}  // namespace

QString Strings(int number) {
    const std::shared_lock lock(languageMutex);
    if (language().showNumbers) return QString("|%1|").arg(number);
    return language().lookUp(number).replace(QLatin1String("##currency##"), language().currency);
}

QString plainText(const QString& caption) {
    QString text = caption;
    // An "&" before a blank or at the end is no mnemonic but the word "and".
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '&' && !text[i + 1].isSpace()) text.remove(i, 1);
    return text;
}

QString withinSentence(const QString& text) {
    return currentLanguage() == germanLanguage ? text : text.toLower();
}

QString yearWord() {
    {
        const std::shared_lock lock(languageMutex);
        if (!language().fileRead) return "Year";
    }
    return Strings(735);  // year
}

QStringList numberedTexts(int first, int last) {
    QStringList texts;
    for (int number = first; number <= last; ++number) texts << Strings(number);
    return texts;
}

QString joinedTexts(int first, int last) { return numberedTexts(first, last).join('\n'); }

QString shippedLanguageFolder() { return resolvePath(programFolder(), "Language"); }

QStringList languagesIn(const QString& folder) {
    QStringList names = listFiles(folder, QString("*") + languageEnding);
    for (QString& name : names)
        name.truncate(name.indexOf(QLatin1Char('.')));  // "Svenska.old.cod" is Svenska
    return names;
}

namespace {

QString fileWording(FileFault fault, const QString& path, const QString& detail) {
    const QString reason = detail.isEmpty() ? QString() : " (" + detail + ")";  // the system's own words
    switch (fault) {
        case FileFault::Unreadable: return Strings(20302).arg(path) + reason;    // cannot be read
        case FileFault::Unwritable: return Strings(20303).arg(path) + reason;    // cannot be saved
        case FileFault::Unmovable: return Strings(20307).arg(path) + reason;     // cannot be moved
        case FileFault::Unremovable: return Strings(20308).arg(path) + reason;   // cannot be removed
        case FileFault::FolderUnmade: return Strings(20305).arg(path) + reason;  // the folder cannot be made
        case FileFault::Exists: return Strings(20306).arg(path);                 // already exists
        case FileFault::TooLarge: return Strings(20304).arg(path, detail);       // larger than %2 MB
        case FileFault::DiskFull:
            return Strings(22260).arg(path);  // the disk is full
        // These say why themselves; the system's words would say it again, in the system's language.
        case FileFault::ReadOnlyDrive: return Strings(20309).arg(path);    // the drive is read-only
        case FileFault::NoPermission: return Strings(20310).arg(path);     // no permission
        case FileFault::NotAFolder: return Strings(20311).arg(path);       // a part is not a folder
        case FileFault::NoFolder: return Strings(20312).arg(path);         // no such folder
        case FileFault::NameTooLong: return Strings(20314).arg(path);      // the name is too long
        case FileFault::ReadOnlyFile: return Strings(20315).arg(path);     // the file is read-only
        case FileFault::BeyondSizeLimit: return Strings(20343).arg(path);  // larger than the system allows
        case FileFault::FolderInTheWay: return Strings(20344).arg(path);   // a folder of that name
    }
    return path;
}

}  // namespace

void SetLanguage(const QString& name, const QString& folder) {
    const QString path = resolvePath(folder, name + languageEnding);
    TextTable table = readLanguageFile(path);
    const std::unique_lock lock(languageMutex);
    language().name = namePart(path).section('.', 0, -2);
    language().table = std::move(table);
    language().fileRead = true;
    language().takeStandardWords();
    setFileWording(&fileWording);
}

QString currentLanguage() {
    const std::shared_lock lock(languageMutex);
    return language().name;
}

void renameLanguage(const QString& name) {
    const std::unique_lock lock(languageMutex);
    language().name = name;
}

QString tableText(int number) {
    const std::shared_lock lock(languageMutex);
    return language().table.text(number);
}

QStringList shippedWordings(int number) {
    static const std::vector<TextTable> tables = [] {
        std::vector<TextTable> read;
        for (const char* name : shippedLanguages) try {
                read.push_back(
                    readLanguageFile(resolvePath(shippedLanguageFolder(), name + QString(languageEnding))));
            } catch (const Error&) {
                // A language that is not installed has no wording to recognise.
            }
        return read;
    }();
    QStringList wordings;
    for (const TextTable& table : tables)
        if (const auto found = table.texts.find(number); found != table.texts.end())
            wordings << found->second;
    return wordings;
}

void fillMissingText(int number, const QString& text) {
    const std::unique_lock lock(languageMutex);
    // Above the placeholders a missing text is the empty text, and that stays.
    if (language().table.holdsPlaceholder(number)) language().table.texts.emplace(number, text);
}

void setCurrencySymbol(const QString& symbol) {
    const std::unique_lock lock(languageMutex);
    language().currency = symbol;
}

void useTerminology(const BenämningarClass& terminology) {
    const std::unique_lock lock(languageMutex);
    language().terminology = terminology;
    language().takeStandardWords();
}

QString startUpTextInTerminology(int number, const QString& text) {
    const std::shared_lock lock(languageMutex);
    const BenämningarClass& terminology = language().terminology;
    return terminology.UseThis ? terminology.Benämning(number, text) : text;
}

void setViewTextCodes(bool on) {
    const std::unique_lock lock(languageMutex);
    language().showNumbers = on;
}

bool viewTextCodes() {
    const std::shared_lock lock(languageMutex);
    return language().showNumbers;
}
