#pragma once

// A client of a machine-translation web service, kept beside the numbered texts. Nothing in the program calls
// it yet.

#include <QMap>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <tuple>
#include <vector>

/// Where the service is and the key that it wants. Both are empty until somebody sets them, and then nothing
/// is sent. The registry holds the address; the key has a file of its own that only the user may read.
struct TranslationService {
    QString address;  ///< "https://host", under which the service's path lies
    QString key;      ///< sent as a bearer token; never shown or written anywhere else
    bool operator==(const TranslationService&) const = default;
};
TranslationService translationService();
/// Throws an Error for an address that would send the key in the open, a FileError when the key cannot be
/// stored.
void storeTranslationService(const TranslationService& service);

/// Throws an Error unless `address` is empty, "https:", or "http:" on this computer itself: over a line that
/// others can read, the key would be anybody's.
void checkTranslationAddress(const QString& address);

/// One row of the language table: the service's code, the English name and, in the character-set list, the
/// character sets of the language.
struct TranslationLanguage {
    QString code;
    QString name;
    QString CharSet;
    QString CharSetOpt;
    bool operator==(const TranslationLanguage&) const = default;
};

class MachineTranslation {
public:
    explicit MachineTranslation(TranslationService service = translationService())
        : service_(std::move(service)) {}

    /// Holds either the languages that the service knows or the character sets of some languages; each of the
    /// two fill operations starts the table again.
    const std::vector<TranslationLanguage>& languages() const { return table_; }
    void SetOneLanguage(const QString& code, const QString& name);
    /// The 149 languages of the service, by name from Afrikaans to Zulu.
    void SetAllLanguage();
    /// An empty `CharSetOpt` takes the value of `CharSet`.
    void SetOneCharSet(const QString& name, const QString& code, const QString& CharSet, QString CharSetOpt);
    /// The 47 languages whose character sets are known.
    void SetAllCharSet();

    /// Keeps a translation for later calls; a text that is already kept for its language stays as it was.
    void AddCash(const QString& SourceText, const QString& SelectedLanguage_From, const QString& TargetText,
                 const QString& SelectedLanguage_To);
    /// Puts a kept translation of `SourceText` into it, and tells whether there was one.
    bool TryCash(QString& SourceText, const QString& sourceLang, const QString& targetLang) const;

    /// `SourceText` from the language `sourceLang` into `targetLang`, codes of the language list: the first
    /// translated sentence of the service's answer. A translation made before comes from what is kept. Throws
    /// an Error when no service is set, or when it does not answer.
    QString Translate_Google(const QString& SourceText, const QString& sourceLang, const QString& targetLang);

    /// The address of that request, the key apart.
    QString requestAddress(const QString& SourceText, const QString& sourceLang,
                           const QString& targetLang) const;
    /// The first translated segment of an answer of the service.
    static QString firstSegment(const QString& answer);

    // Number helpers of the client.
    static std::int32_t Ceil(double value);  ///< away from zero to a whole number: 2.1 gives 3, -2.5 gives -3
    static std::int32_t FLOOR(double value);  ///< the fraction dropped: -2.5 gives -2
    static QString AHEX(std::int16_t value);  ///< "A" to "F" for 10 to 15, else the number in decimals
    static QString HEX(std::int16_t value);   ///< two upper-case hexadecimal digits of 0 to 255
    /// Every character as "%" and HEX of its code in the program's code page: "abc" gives "%61%62%63".
    static QString encodeURI(const QString& text);

private:
    TranslationService service_;
    std::vector<TranslationLanguage> table_;
    QMap<std::tuple<QString, QString, QString>, QString> cache_;  ///< by source language, target and text
};
