// The two stored forms of a terminology: the block of the project file, and the user's own text file.

#include "core/binary_filing.h"
#include "core/terminology.h"
#include "platform/paths.h"
#include "platform/text_files.h"

namespace {

/// Written at the head of the file and of the project's block. Nothing depends on the version read, so it is
/// not kept; nor is the file's count of standard entries, since each line names its own entry.
constexpr auto FileVersion = "1:0:0";
constexpr auto endTag = "</>";
constexpr int numberFields = 6;  ///< NrInList and the five further numbers

template <class Filer>
void fields(Filer& file, Filed<Filer, BenämningarClass> terminology) {
    constexpr std::int16_t positions = BenämningarClass::Positions::size;
    file.spare(1, QString(FileVersion));
    std::int16_t count = positions;
    file.bounded(count, 0, positions, "number of terminology entries");
    file(terminology.UseThis);
    for (int position = 0; position < count; ++position) {
        auto& entry = terminology.entries(position);
        file(entry.NrInList, entry.NrInList_Ext, entry.MittNamn, entry.RenameAllWords);
    }
}

QString tagged(const QString& tag, const QString& value) { return '<' + tag + '>' + value + endTag; }

QString entryText(const BenämningClass& entry) {
    QStringList values{QString::number(entry.NrInList)};
    for (const int number : entry.NrInList_Ext) values << QString::number(number);
    values << entry.MittNamn << (entry.RenameAllWords ? "1" : "0");
    return values.join(';') + ';';
}

void readEntry(const QString& text, BenämningClass& entry) {
    QStringList values = text.split(';');
    if (values.last().isEmpty()) values.removeLast();
    if (values.size() < numberFields + 2) return;
    entry.RenameAllWords = values.takeLast() == "1";
    entry.NrInList = values.takeFirst().toInt();
    for (std::int32_t& number : entry.NrInList_Ext) number = values.takeFirst().toInt();
    entry.MittNamn = values.join(';');
}

/// The standard entry called `word`, or -1. Several share a word, so the one at the line's place goes first.
int standardPosition(const BenämningarClass& terminology, const QString& word, int place) {
    constexpr auto standard = BenämningarClass::standardEntries;
    if (standard.contains(place) && terminology.Benämning_Org_Nr(place) == word) return place;
    for (const int position : standard)
        if (terminology.Benämning_Org_Nr(position) == word) return position;
    return -1;
}

}  // namespace

void write(BinaryWriter& file, const BenämningarClass& terminology) { fields(file, terminology); }
void read(BinaryReader& file, BenämningarClass& terminology) { fields(file, terminology); }

QString terminologyFilePath() { return resolvePath(userFolder(), "CustomNames.txt"); }

BenämningarClass loadTerminology(const QString& path) {
    BenämningarClass terminology;
    if (!fileExists(path)) return terminology;
    int place = 0;
    for (QString line : readLines(path)) {
        // The word runs from the leading "<" to the first ">", so that a name "<>" reads back as written.
        const qsizetype tagEnd = line.remove(endTag).indexOf('>');
        if (!line.startsWith('<') || tagEnd < 0) continue;
        const QString tag = line.mid(1, tagEnd - 1);
        const QString value = line.mid(tagEnd + 1);
        if (tag == "UseThis") terminology.UseThis = value == "1";
        if (!value.contains(';')) continue;

        if (BenämningarClass::freeEntries.contains(place)) {
            terminology.entries(place).OrtginalNamn = tag;
            readEntry(value, terminology.entries(place));
        } else if (const int position = standardPosition(terminology, tag, place); position >= 0) {
            readEntry(value, terminology.entries(position));
        }
        ++place;
    }
    return terminology;
}

void saveTerminology(const BenämningarClass& terminology, const QString& path) {
    QStringList lines{tagged("FileVersion", FileVersion),
                      tagged("NrOfData", QString::number(BenämningarClass::standardEntries.size)),
                      tagged("UseThis", terminology.UseThis ? "1" : "0")};
    for (const int position : BenämningarClass::Positions{})
        lines << tagged(terminology.Benämning_Org_Nr(position), entryText(terminology.entries(position)));
    writeLines(path, lines);
}
