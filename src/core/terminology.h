#pragma once

// The user's own names for result items, and further words to replace wherever they occur in the texts.
// useTerminology (language.h) puts a terminology to work.

#include <QString>
#include <cstdint>

#include "core/array.h"

class BinaryReader;
class BinaryWriter;

/// One renamed item or word.
struct BenämningClass {
    static constexpr std::int32_t noText = -9999;

    bool RenameAllWords = true;  ///< also replace the word inside other texts
    QString OrtginalNamn;        ///< a free entry's word to replace; a standard entry's is its text NrInList
    QString MittNamn;            ///< the user's name; "<>" means no replacement
    std::int32_t NrInList = noText;  ///< number of the text that the name stands in for
    Array<std::int32_t, Range<1, 5>> NrInList_Ext{noText, noText, noText, noText,
                                                  noText};  ///< further numbers
    bool operator==(const BenämningClass&) const = default;
};

struct BenämningarClass {
    using Positions = Range<0, 34>;
    static constexpr Range<0, 26> standardEntries{};
    static constexpr Range<27, 34> freeEntries{};

    bool UseThis = false;                      ///< the terminology is switched on
    Array<BenämningClass, Positions> entries;  ///< the standard entries, then the free ones

    /// Switched off, with the standard names.
    BenämningarClass();

    /// The word that the entry at `position` replaces, in the chosen language.
    QString Benämning_Org_Nr(int position) const;

    /// What text number `Nr`, worded `InOrgWord`, becomes. Only entries whose OrtginalNamn is filled in
    /// replace words; useTerminology fills in those of the standard entries.
    QString Benämning(int Nr, const QString& InOrgWord) const;

    /// Takes over the names, numbers and flags of a project that was opened, the free entries' too. A project
    /// file lacks the words of the free entries, so those stay.
    void adopt(const BenämningarClass& ofProject);

    bool operator==(const BenämningarClass&) const = default;
};

/// The block of the project file.
void write(BinaryWriter& file, const BenämningarClass& terminology);
void read(BinaryReader& file, BenämningarClass& terminology);

/// "CustomNames.txt" in the user's folder.
QString terminologyFilePath();

/// The file names the standard entries by their words in the chosen language, so names saved in one language
/// do not come back in another. Without a file the standard names result. Both throw a FileError.
BenämningarClass loadTerminology(const QString& path = terminologyFilePath());
void saveTerminology(const BenämningarClass& terminology, const QString& path = terminologyFilePath());
