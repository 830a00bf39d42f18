#pragma once

#include <QByteArray>
#include <QString>

#include "core/array.h"
#include "core/stored_flag.h"

/// The texts that head the printed sheets.
enum class IdText {
    AssignmentNumber = 0,
    ProjectName,
    Customer,
    CustomerReference,
    OurReference,
    Description,
    Date,
    Id1,
    Id2,
    Id3,
    Id4,
};
using IdTexts = Range<IdText::AssignmentNumber, IdText::Id4>;

struct Identification {
    Array<QString, IdTexts> Bs_beskriv;
    Array<StoredFlag, IdTexts> Bl_beskriv;  ///< the text is locked, and so passes on to a new project
    bool operator==(const Identification&) const = default;
};

/// The user's notes: plain text inside the project file, or rich text in an ".rtf" file beside it.
struct Notes {
    StoredFlag Bv_NoteMode = false;  ///< the rich text is the one in use
    QString Ps_Notes;                ///< the plain text
    QByteArray richText;             ///< the contents of the ".rtf" file
    /// The ".rtf" file that was there on opening but could not be read. It is never written over, so that
    /// what it holds is not lost for notes that were never shown.
    QString unreadFile;
    bool operator==(const Notes&) const = default;
};
