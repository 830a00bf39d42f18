#pragma once

#include <QDate>
#include <QString>
#include <vector>

inline constexpr char climateCatalogueName[] = "ClimateFiles.qhi";

/// The list of the numbered climate files that belong in a climate folder.
struct ClimatInfoClass {
    struct Entry {
        int IdNr = 0;      ///< the climate's number
        QString FileName;  ///< its ".clm" file
        QString Name;      ///< its site
        QDate Dates;       ///< when the file was made; null where the list does not say
    };
    /// Every line read takes one, that of the line that ends the list too. A climate is found by its number,
    /// never by its place, and nothing asks how many there are.
    std::vector<Entry> entries;

    /// The site of the climate `IdNr`, or an empty text.
    QString Name(int IdNr) const;
};

/// Throws a FileError that names the file.
ClimatInfoClass readClimateCatalogue(const QString& path);
