#pragma once

// Translation by the text itself, for texts that have no number. A window's file "<window>_<language>.txt" in
// the language folder has lines of the form "<key>translation</>"; "Standard_<language>.txt" serves them all.

#include <QHash>
#include <QStringList>

class Messages;

class StdLang_Class {
public:
    /// Starts a fresh record of missing texts: "NotSetText.txt" in `folder` covers one run of the program.
    StdLang_Class(QString folder, QString language, Messages& messages);

    /// The translation of `text` for the window `Menu`, or else the common one, or else `Gauge` in Swedish,
    /// or else the text itself. A text with a capital gets a capitalised answer, unless `asStored`.
    QString S(const QString& text, const QString& Menu = {}, const QString& Gauge = {},
              bool asStored = false);

    /// Capitalised, with the word `UCASE_TEXT` in capitals.
    QString S_FirstLarge(const QString& text, const QString& Menu = {}, const QString& UCASE_TEXT = {});
    /// With a capital at the start of every sentence.
    QString S_FirstLarge_Adv(const QString& text, const QString& Menu = {});
    QString S_AllLarge(const QString& text, const QString& Menu = {});
    QString S_AllSmall(const QString& text, const QString& Menu = {});

    /// The file where the texts that had no translation are written, one line each: what a translator has
    /// left to do.
    QString notSetTextPath() const;

private:
    using Table = QHash<QString, QString>;
    /// Each file is read once.
    const Table& tableOf(const QString& Menu);
    void recordMissing(const QString& line) const;

    QString folder_;
    QString language_;
    Messages& messages_;
    QHash<QString, Table> tables_;
    /// The window whose file was looked for last, or empty when that was the common file and it is missing.
    QString LastMenu;
};
