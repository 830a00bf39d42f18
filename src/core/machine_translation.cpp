/*
 * Translates texts through a web service and keeps the answers in a cache. Translate_Google asks
 * the cache first; on a miss it checks the address of the service, builds the request, downloads
 * the answer, cuts the translation out of it and caches that. The address is kept among the
 * settings and the key in a file of its own, which translationService and storeTranslationService
 * read and write together. Apart from this, the class fills table_ with either the languages of
 * the service or a list of character sets, and each filling replaces the other.
 */
#include "core/machine_translation.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QUrl>
#include <cmath>

#include "core/texts.h"
#include "platform/code_page.h"
#include "platform/download.h"
#include "platform/error.h"
#include "platform/paths.h"
#include "platform/registry.h"

namespace {

/// Code and English name, by name. The qualified names keep their blanks as the service gives them.
constexpr std::pair<const char*, const char*> serviceLanguages[] = {
    {"af", "Afrikaans"},
    {"ak", "Akan"},
    {"sq", "Albanian"},
    {"am", "Amharic"},
    {"ar", "Arabic"},
    {"hy", "Armenian"},
    {"az", "Azerbaijani"},
    {"eu", "Basque"},
    {"be", "Belarusian"},
    {"bem", "Bemba"},
    {"bn", "Bengali"},
    {"bh", "Bihari"},
    {"xx-bork", "Bork, bork, bork!"},
    {"bs", "Bosnian"},
    {"br", "Breton"},
    {"bg", "Bulgarian"},
    {"km", "Cambodian"},
    {"ca", "Catalan"},
    {"chr", "Cherokee"},
    {"ny", "Chichewa"},
    {"zh-CN", "Chinese  Simplified "},
    {"zh-TW", "Chinese  Traditional "},
    {"co", "Corsican"},
    {"hr", "Croatian"},
    {"cs", "Czech"},
    {"da", "Danish"},
    {"nl", "Dutch"},
    {"xx-elmer", "Elmer Fudd"},
    {"en", "English"},
    {"eo", "Esperanto"},
    {"et", "Estonian"},
    {"ee", "Ewe"},
    {"fo", "Faroese"},
    {"tl", "Filipino"},
    {"fi", "Finnish"},
    {"fr", "French"},
    {"fy", "Frisian"},
    {"gaa", "Ga"},
    {"gl", "Galician"},
    {"ka", "Georgian"},
    {"de", "German"},
    {"el", "Greek"},
    {"gn", "Guarani"},
    {"gu", "Gujarati"},
    {"xx-hacker", "Hacker"},
    {"ht", "Haitian Creole"},
    {"ha", "Hausa"},
    {"haw", "Hawaiian"},
    {"iw", "Hebrew"},
    {"hi", "Hindi"},
    {"hu", "Hungarian"},
    {"is", "Icelandic"},
    {"ig", "Igbo"},
    {"id", "Indonesian"},
    {"ia", "Interlingua"},
    {"ga", "Irish"},
    {"it", "Italian"},
    {"ja", "Japanese"},
    {"jw", "Javanese"},
    {"kn", "Kannada"},
    {"kk", "Kazakh"},
    {"rw", "Kinyarwanda"},
    {"rn", "Kirundi"},
    {"xx-klingon", "Klingon"},
    {"kg", "Kongo"},
    {"ko", "Korean"},
    {"kri", "Krio  Sierra Leone "},
    {"ku", "Kurdish"},
    {"ckb", "Kurdish  Soranî "},
    {"ky", "Kyrgyz"},
    {"lo", "Laothian"},
    {"la", "Latin"},
    {"lv", "Latvian"},
    {"ln", "Lingala"},
    {"lt", "Lithuanian"},
    {"loz", "Lozi"},
    {"lg", "Luganda"},
    {"ach", "Luo"},
    {"mk", "Macedonian"},
    {"mg", "Malagasy"},
    {"ms", "Malay"},
    {"ml", "Malayalam"},
    {"mt", "Maltese"},
    {"mi", "Maori"},
    {"mr", "Marathi"},
    {"mfe", "Mauritian Creole"},
    {"mo", "Moldavian"},
    {"mn", "Mongolian"},
    {"sr-ME", "Montenegrin"},
    {"ne", "Nepali"},
    {"pcm", "Nigerian Pidgin"},
    {"nso", "Northern Sotho"},
    {"no", "Norwegian"},
    {"nn", "Norwegian  Nynorsk "},
    {"oc", "Occitan"},
    {"or", "Oriya"},
    {"om", "Oromo"},
    {"ps", "Pashto"},
    {"fa", "Persian"},
    {"xx-pirate", "Pirate"},
    {"pl", "Polish"},
    {"pt-BR", "Portuguese  Brazil "},
    {"pt-PT", "Portuguese  Portugal "},
    {"pa", "Punjabi"},
    {"qu", "Quechua"},
    {"ro", "Romanian"},
    {"rm", "Romansh"},
    {"nyn", "Runyakitara"},
    {"ru", "Russian"},
    {"gd", "Scots Gaelic"},
    {"sr", "Serbian"},
    {"sh", "Serbo-Croatian"},
    {"st", "Sesotho"},
    {"tn", "Setswana"},
    {"crs", "Seychellois Creole"},
    {"sn", "Shona"},
    {"sd", "Sindhi"},
    {"si", "Sinhalese"},
    {"sk", "Slovak"},
    {"sl", "Slovenian"},
    {"so", "Somali"},
    {"es", "Spanish"},
    {"es-419", "Spanish  Latin American "},
    {"su", "Sundanese"},
    {"sw", "Swahili"},
    {"sv", "Swedish"},
    {"tg", "Tajik"},
    {"ta", "Tamil"},
    {"tt", "Tatar"},
    {"te", "Telugu"},
    {"th", "Thai"},
    {"ti", "Tigrinya"},
    {"to", "Tonga"},
    {"lua", "Tshiluba"},
    {"tum", "Tumbuka"},
    {"tr", "Turkish"},
    {"tk", "Turkmen"},
    {"tw", "Twi"},
    {"ug", "Uighur"},
    {"uk", "Ukrainian"},
    {"ur", "Urdu"},
    {"uz", "Uzbek"},
    {"vi", "Vietnamese"},
    {"cy", "Welsh"},
    {"wo", "Wolof"},
    {"xh", "Xhosa"},
    {"yi", "Yiddish"},
    {"yo", "Yoruba"},
    {"zu", "Zulu"},
};

// One row of the table below, in the order code, name. SetOneCharSet takes the name first, so
// SetAllCharSet has to swap the two.
struct CharSetRow {
    const char* code;
    const char* name;
    const char* CharSet;
    const char* CharSetOpt;  ///< empty: the same
};

constexpr auto latin1 = "iso-8859-1";
constexpr auto western = "windows-1252";

// The cells are notes for a reader rather than bare character set names: some hold several names
// with commas between, some end in asterisks or blanks. The codes do not all match those of
// serviceLanguages ("pt" here, "pt-BR" and "pt-PT" there), and "Serbian" stands twice, so a name
// alone does not pick out one row.
constexpr CharSetRow characterSets[] = {
    {"af", "Afrikaans", latin1, western},
    {"sq", "Albanian", latin1, western},
    {"ar", "Arabic", "iso-8859-6", ""},
    {"eu", "Basque", latin1, western},
    {"bg", "Bulgarian", "iso-8859-5", ""},
    {"be", "Byelorussian", "iso-8859-5", ""},
    {"ca", "Catalan", latin1, western},
    {"hr", "Croatian", "iso-8859-2", "windows-1250"},
    {"cs", "Czech", "iso-8859-2", ""},
    {"da", "Danish", latin1, western},
    {"nl", "Dutch", latin1, western},
    {"en", "English", latin1, western},
    {"eo", "Esperanto", "iso-8859-3*", ""},
    {"et", "Estonian", "iso-8859-15", ""},
    {"fo", "Faroese", latin1, western},
    {"fi", "Finnish", latin1, western},
    {"fr", "French", latin1, western},
    {"gl", "Galician", latin1, western},
    {"de", "German", latin1, western},
    {"el", "Greek", "iso-8859-7", ""},
    {"iw", "Hebrew", "iso-8859-8", ""},
    {"hu", "Hungarian", "iso-8859-2", ""},
    {"is", "Icelandic", latin1, western},
    {"Eskimo languages", "Inuit", "iso-8859-10*", ""},
    {"ga", "Irish", latin1, western},
    {"it", "Italian", latin1, western},
    {"ja", "Japanese", "shift_jis, iso-2022-jp, euc-jp", ""},
    {"ko", "Korean", "euc-kr", ""},
    {"Lapp", "Lapp", "iso-8859-10", ""},
    {"lv", "Latvian", "iso-8859-13, windows-1257", ""},
    {"lt", "Lithuanian", "iso-8859-13, windows-1257", ""},
    {"mk", "Macedonian", "iso-8859-5", "windows-1251"},
    {"mt", "Maltese", "iso-8859-3*", ""},
    {"no", "Norwegian", latin1, western},
    {"pl", "Polish", "iso-8859-2", ""},
    {"pt", "Portuguese", latin1, western},
    {"ro", "Romanian", "iso-8859-2", ""},
    {"ru", "Russian", "koi8-r, iso-8859-5", ""},
    {"gd", "Scottish", latin1, western},
    {"sr cyrillic", "Serbian", "windows-1251", "iso-8859-5***"},
    {"sr latin", "Serbian", "iso-8859-2", "windows-1250"},
    {"sk", "Slovak", "iso-8859-2", ""},
    {"sl", "Slovenian", "iso-8859-2", "windows-1250"},
    {"es", "Spanish", latin1, western},
    {"sv", "Swedish", latin1, western},
    {"tr", "Turkish", "iso-8859-9, windows-1254", ""},
    {"uk", "Ukrainian", "iso-8859-5  ", ""},
};

constexpr auto servicePath = "/translate_a/single";
constexpr auto userAgent = "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.0)";

}  // namespace

/// The key lives apart from the other settings, in a file that only its owner may read.
QString keyPath() { return userFolder() + "/translation.key"; }

TranslationService translationService() {
    QFile file(keyPath());
    // A key file that is missing or cannot be opened gives an empty key, and Translate_Google then
    // sends no Authorization header. The address is handed on as stored, without a check.
    const QString key =
        file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
    return {RegReadString("TranslationService"), key};
}

void storeTranslationService(const TranslationService& service) {
    // Comes first because it throws: a refused address leaves both the stored address and the old
    // key as they were.
    checkTranslationAddress(service.address);
    RegWriteString("TranslationService", service.address.trimmed());
    // The old file has to go before the new one is made, since NewOnly refuses to open a file that
    // exists. Making it anew also lets the owner-only permissions take effect, as they are applied
    // when a file is created. With an empty key the removal is all that is needed.
    QFile::remove(keyPath());
    if (service.key.trimmed().isEmpty()) return;
    QFile file(keyPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write(service.key.trimmed().toUtf8()) < 0)
        throw FileError(Strings(24465).arg(QDir::toNativeSeparators(keyPath())));  // Could not store the key
}

// Throws unless the address is empty, uses https, or uses http to this same computer. Empty passes
// because it means that no service is set, so a caller that needs one must test for that itself.
void checkTranslationAddress(const QString& address) {
    const QUrl url(address.trimmed());
    if (url.isEmpty() || url.scheme() == "https") return;
    if (url.scheme() == "http" && (url.host() == "localhost" || QHostAddress(url.host()).isLoopback()))
        return;
    throw Error(Strings(24462).arg(address.trimmed()));  // The translation service must begin with https://
}

// Leaves both character set fields empty; only SetOneCharSet fills them.
void MachineTranslation::SetOneLanguage(const QString& code, const QString& name) {
    table_.push_back({code, name, {}, {}});
}

void MachineTranslation::SetAllLanguage() {
    table_.clear();
    for (const auto& [code, name] : serviceLanguages) SetOneLanguage(code, QString::fromUtf8(name));
}

// Name before code, the other way round from SetOneLanguage. Both are strings, so a mix-up would
// compile.
void MachineTranslation::SetOneCharSet(const QString& name, const QString& code, const QString& CharSet,
                                       QString CharSetOpt) {
    // An empty second set means the same as the first: the row for Arabic ends up with
    // "iso-8859-6" in both fields.
    if (CharSetOpt.isEmpty()) CharSetOpt = CharSet;
    table_.push_back({code, name, CharSet, CharSetOpt});
}

void MachineTranslation::SetAllCharSet() {
    table_.clear();
    for (const CharSetRow& row : characterSets)
        SetOneCharSet(row.name, row.code, row.CharSet, row.CharSetOpt);
}

void MachineTranslation::AddCash(const QString& SourceText, const QString& SelectedLanguage_From,
                                 const QString& TargetText, const QString& SelectedLanguage_To) {
    const std::tuple key{SelectedLanguage_From, SelectedLanguage_To, SourceText};
    // The first translation kept for a text and pair of languages stays; a later one is ignored.
    if (!cache_.contains(key)) cache_.insert(key, TargetText);
}

// On a hit `SourceText` is overwritten with the translation; on a miss it is left alone. The text
// must match exactly, capitals and blanks included.
bool MachineTranslation::TryCash(QString& SourceText, const QString& sourceLang,
                                 const QString& targetLang) const {
    // The parts must stand in the order that AddCash uses, source language, target language, text.
    // All three are strings, so another order would compile and simply never match what was meant.
    const auto kept = cache_.constFind({sourceLang, targetLang, SourceText});
    if (kept == cache_.cend()) return false;
    SourceText = *kept;
    return true;
}

QString MachineTranslation::requestAddress(const QString& SourceText, const QString& sourceLang,
                                           const QString& targetLang) const {
    QString base = service_.address.trimmed();
    // servicePath brings its own slash, so one at the end of the address would be doubled.
    if (base.endsWith('/')) base.chop(1);
    // All that varies in the query is percent-encoded, so that an "&" or "#" in the text cannot
    // end its field. The language codes go through Qt as UTF-8, the text through encodeURI in the
    // ANSI code page.
    return base + servicePath + "?client=gtx&sl=" + QUrl::toPercentEncoding(sourceLang) +
           "&tl=" + QUrl::toPercentEncoding(targetLang) + "&dt=t&q=" + encodeURI(SourceText);
}

// Cuts by plain search, without parsing the answer: [[["Hej","Hello"]]] loses its opening marks
// and then everything from the next quote on, which leaves Hej. An answer without any quote comes
// back whole, apart from such marks.
QString MachineTranslation::firstSegment(const QString& answer) {
    QString text = answer;
    text.remove(QStringLiteral("[[[\""));
    const qsizetype quote = text.indexOf('"');
    return quote < 0 ? text : text.left(quote);
}

QString MachineTranslation::Translate_Google(const QString& SourceText, const QString& sourceLang,
                                             const QString& targetLang) {
    // TryCash writes into its argument, so it gets a copy; the untouched `SourceText` is still
    // needed for the request and as the cache key. A cached text is answered even when no service
    // is set.
    QString kept = SourceText;
    if (TryCash(kept, sourceLang, targetLang)) return kept;
    if (service_.address.trimmed().isEmpty()) throw Error(Strings(24460));  // No translation service is set
    // Has to follow the test for an empty address, which this check lets through, and to precede
    // the request, which carries the text and the key. It is repeated here because
    // translationService does not check what it reads.
    checkTranslationAddress(service_.address);

    QList<QPair<QByteArray, QByteArray>> headers{{"User-Agent", userAgent}};
    if (!service_.key.isEmpty()) headers.append({"Authorization", "Bearer " + service_.key.toUtf8()});
    const QUrl address(requestAddress(SourceText, sourceLang, targetLang), QUrl::StrictMode);
    const auto answer = download(address, headers);
    // The service did not answer
    if (!answer) throw Error(Strings(24461).arg(address.adjusted(QUrl::RemoveQuery).toString()));
    const QString translation = firstSegment(QString::fromUtf8(*answer));
    // Reached only after an answer, so a failed download leaves nothing in the cache and the next
    // call tries again.
    AddCash(SourceText, sourceLang, translation, targetLang);
    return translation;
}

// Rounds away from zero, also below it: 2.1 gives 3 and -2.1 gives -3. The result must fit in 32
// bits.
std::int32_t MachineTranslation::Ceil(double value) {
    return static_cast<std::int32_t>(value >= 0 ? std::ceil(value) : std::floor(value));
}

// Drops the decimals, so it rounds towards zero: 2.9 gives 2, and -2.9 gives -2 rather than -3.
std::int32_t MachineTranslation::FLOOR(double value) { return static_cast<std::int32_t>(std::trunc(value)); }

// One hexadecimal digit for 0 to 15; any other value comes back in decimal.
QString MachineTranslation::AHEX(std::int16_t value) {
    return value >= 10 && value <= 15 ? QString(QChar('A' + value - 10)) : QString::number(value);
}

// Two digits for 0 to 255, with a leading zero where needed: 122 is 7 times 16 plus 10, so "7A",
// and 5 gives "05". Above that AHEX falls back to decimal, and 256 would give "160".
QString MachineTranslation::HEX(std::int16_t value) {
    return AHEX(static_cast<std::int16_t>(value / 16)) + AHEX(static_cast<std::int16_t>(value % 16));
}

QString MachineTranslation::encodeURI(const QString& text) {
    QString encoded;
    // Letters and digits are encoded like any other byte, "z" as "%7A". Without the cast a byte
    // above 127 would be negative where char is signed, and HEX would put minus signs into the
    // address.
    for (const char byte : toAnsi(text)) encoded += '%' + HEX(static_cast<unsigned char>(byte));
    return encoded;
}
