#pragma once

// Translation by the text itself, for texts that have no number. A window's file "<window>_<language>.txt" in
// the language folder has lines of the form "<key>translation</>"; "Standard_<language>.txt" serves them all.

#include <QHash>
#include <QStringList>

class StdLang_Class {
public:
    StdLang_Class(QString folder, QString language);

    /// The translation of `text` for the window `Menu`, or else the common one, or else `Gauge` in Swedish,
    /// or else the text itself. A text with a capital gets a capitalised answer, unless `asStored`.
    QString S(const QString& text, const QString& Menu = {}, const QString& Gauge = {},
              bool asStored = false);

    /// Capitalised, with the word `UCASE_TEXT` in capitals.
    QString S_FirstLarge(const QString& text, const QString& Menu = {}, const QString& UCASE_TEXT = {});
    /// With a capital at the start of every sentence.
    QString S_FirstLarge_Adv(const QString& text, const QString& Menu = {});

    /// The texts so far that had no translation: what a translator has left to do.
    const QStringList& NotSetText() const { return missing_; }

private:
    using Table = QHash<QString, QString>;
    /// Each file is read once.
    const Table& tableOf(const QString& Menu);

    QString folder_;
    QString language_;
    QHash<QString, Table> tables_;
    QStringList missing_;
};
