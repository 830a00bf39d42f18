/*
 * Keeps the choices of an export template in one object and moves them between memory and a text
 * file. Each item table has its count at index -1 and the order numbers of its items from 0, and
 * copying, comparing and saving walk the tables by that count. Save writes one tagged line per
 * value, and load tests for the tags in that same order, so both and the tag list must change
 * together. Order, Group and setOrder check their indexes and report a bad one through
 * reportIncomplete, which may set Break_Local.
 */
#include "exchange/export_template.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include "core/messages.h"
#include "core/rounding.h"
#include "platform/paths.h"

namespace {

const std::array<const char*, exportBlockCount> blockFields{"Energyneed",  "Powerneed",      "BoughtEnergy",
                                                            "HeatBalance", "SpecificEnergy", "BuildingParam"};
// These names are part of the file format: with another spelling here, the tables in existing
// files would no longer be recognised.
const std::array<const char*, exportBlockCount> tableNames{"EnergyNeed_Sub",     "PowerNeed_Sub",
                                                           "BoughtEnergy_Sub",   "HeatBalance_Sub",
                                                           "SpecificEnergy_Sub", "BuildingParam_Sub"};

/// The last entry that CopyOf, Different and the file touch of a table whose count is `count`.
int lastEntry(int count) { return std::clamp(count, -1, 25); }

bool itemIndexFits(int index) { return index >= -2 && index <= 25; }

/// The text between the tag and the closing of a template line.
QString tagValue(QString line) {
    // Without its closing, "<FastRun>1</>" splits at ">" into "<FastRun" and "1", and the second
    // piece is the value. A line with no ">" gives an empty text.
    line.remove("</>");
    const QStringList pieces = line.split('>');
    return pieces.value(1);
}

// Only the front of the text is read: "12 st" gives 12, while "abc", an empty text or a lone sign
// gives 0, so an unreadable number does not stop the loading.
std::int16_t integerValue(const QString& text) {
    // The leading number; what does not begin with one gives 0.
    int end = 0;
    const QString trimmed = text.trimmed();
    if (end < trimmed.size() && (trimmed[end] == '-' || trimmed[end] == '+')) ++end;
    bool point = false;  // one decimal point at most: "1.5.3" reads as 1.5
    while (end < trimmed.size() && (trimmed[end].isDigit() || (trimmed[end] == '.' && !point))) {
        point = point || trimmed[end] == '.';
        ++end;
    }
    bool ok = false;
    const double value = trimmed.left(end).toDouble(&ok);
    if (!ok) return 0;
    // The inner limit keeps the value within what an int can hold before rounding, the outer one
    // within 16 bits: 40000 is stored as 32767 instead of wrapping to a negative number.
    return static_cast<std::int16_t>(std::clamp(roundToInt(std::clamp(value, -1e9, 1e9)), -32768, 32767));
}

QString defaultFile(const QString& name) {
    return QDir(documentsFolder()).filePath("QH5/Simulation/" + name);
}

}  // namespace

// A block outside 0 to 5 throws std::out_of_range, as at() checks the index.
QString itemTableName(int block) { return tableNames.at(block); }

// Without messages nothing is asked and Break_Local stays as it was. The title is set for this
// question only, then cleared. Any answer but 0 sets Break_Local to -1.
void reportIncomplete(ExcelResults_Class& layout, Messages* messages, const QString& text) {
    if (!messages) return;
    messages->setTitle("Ofullständigt");
    const auto answer = messages->choosePlainly(text, {"OK", "Cancel"});
    messages->setTitle({});
    if (answer != 0) layout.Break_Local = -1;
}

// Blocks and items get 1, 2, 3 and on in list order, so everything is chosen. Cells past a table's
// count keep their old content, since the loops stop at exportItemCounts.
void ExcelResults_Class::reset() {
    Orientation = "Portrait";
    FastRun = 0;
    MakeExcelSheet = 0;
    TemplateName = "Ny mall för export av data";
    AddProjectId = 1;
    AddSort = 1;
    AddHeader = 1;
    AddDescription = 1;
    KeepExcelOpen = 1;
    DayAndNightValue = 1;
    for (int block = 0; block < exportBlockCount; ++block)
        blockOrder(block) = static_cast<std::int16_t>(block + 1);
    TotalOrPerM2 = 1;
    HeatBalance_Option = 0;
    AddMultiInfo = 1;
    QH5Fil = defaultFile("Proj.qh5");
    Exceldok = defaultFile("Proj.xlsx");
    KörningsID = "ID";
    Kommentar = "abc";
    Act_NrOfRun = 0;
    NextFreeColumn = 0;
    for (int block = 0; block < exportBlockCount; ++block) {
        ExportItems& table = items[block];
        table(-2) = 1;
        table(-1) = exportItemCounts[block];
        for (int item = 0; item < exportItemCounts[block]; ++item)
            table(item) = static_cast<std::int16_t>(item + 1);
    }
}

// Returns a reference, so the same switch serves reading and writing. Any index outside 0 to 4
// lands on BuildingParam, so callers must check the range first, as Order does.
std::int16_t& ExcelResults_Class::blockOrder(int block) {
    switch (block) {
        case 0: return Energyneed;
        case 1: return Powerneed;
        case 2: return BoughtEnergy;
        case 3: return HeatBalance;
        case 4: return SpecificEnergy;
        default: return BuildingParam;
    }
}

// The cast lets the const version share the switch above; only a copy of the number leaves the
// method, so nothing is changed through it.
std::int16_t ExcelResults_Class::blockOrder(int block) const {
    return const_cast<ExcelResults_Class*>(this)->blockOrder(block);
}

// Subindex 0 reads a block's number, 1 to 6 an item table at subindex - 1, where index -1 gives
// the count. The result -9999 means a bad index and differs from the 0 of an entry left out.
std::int16_t ExcelResults_Class::Order(int subindex, int index, Messages* messages) {
    if (subindex == 0) {
        if (index >= 0 && index < exportBlockCount) return blockOrder(index);
        reportIncomplete(
            *this, messages,
            "Can't find order(0) in Class ExcelResults_Class with index " + QString::number(index));
        return -9999;
    }
    if (subindex >= 1 && subindex <= exportBlockCount && itemIndexFits(index))
        return items[subindex - 1](index);
    reportIncomplete(
        *this, messages,
        "Can't find order(1-6) in Class ExcelResults_Class with subindex " + QString::number(subindex));
    return -9999;
}

// Gives 1 for a chosen entry and 0 for one left out. The indexes are checked here first because a
// -9999 from Order would otherwise come out of the last test as 0.
std::int16_t ExcelResults_Class::Group(int subindex, int index, Messages* messages) {
    if (subindex == 0 && (index < 0 || index >= exportBlockCount)) {
        reportIncomplete(
            *this, messages,
            "Can't find Group(0) in Class ExcelResults_Class with index " + QString::number(index));
        return -9999;
    }
    if (subindex < 0 || subindex > exportBlockCount || (subindex > 0 && !itemIndexFits(index))) {
        reportIncomplete(
            *this, messages,
            "Can't find Group(1-6) in Class ExcelResults_Class with index " + QString::number(index));
        return -9999;
    }
    return Order(subindex, index) > 0 ? 1 : 0;
}

void ExcelResults_Class::setOrder(int subindex, int index, std::int16_t value, Messages* messages) {
    setOrderChecked(subindex, index, value, messages,
                    "Can't set order(0) in Class ExcelResults_Class with index ",
                    "Can't set order(1-6) in Class ExcelResults_Class with subindex ");
}

void ExcelResults_Class::setOrderChecked(int subindex, int index, std::int16_t value, Messages* messages,
                                         const char* blockText, const char* itemText) {
    if (subindex == 0) {
        if (index >= 0 && index < exportBlockCount)
            blockOrder(index) = value;
        else
            reportIncomplete(*this, messages, blockText + QString::number(index));
        return;
    }
    if (subindex >= 1 && subindex <= exportBlockCount && itemIndexFits(index))
        items[subindex - 1](index) = value;
    else
        reportIncomplete(*this, messages, itemText + QString::number(subindex));
}

// The cells at -2 and Break_Local are not carried over, so the target keeps its own.
void ExcelResults_Class::CopyOf(const ExcelResults_Class& source) {
    Orientation = source.Orientation;
    MakeExcelSheet = source.MakeExcelSheet;
    TemplateName = source.TemplateName;
    FastRun = source.FastRun;
    AddProjectId = source.AddProjectId;
    AddSort = source.AddSort;
    AddHeader = source.AddHeader;
    AddDescription = source.AddDescription;
    KeepExcelOpen = source.KeepExcelOpen;
    DayAndNightValue = source.DayAndNightValue;
    for (int block = 0; block < exportBlockCount; ++block) blockOrder(block) = source.blockOrder(block);
    TotalOrPerM2 = source.TotalOrPerM2;
    for (int block = 0; block < exportBlockCount; ++block) {
        // The count must be copied first, because the loop below takes its limit from this table.
        items[block](-1) = source.items[block](-1);
        // A count of 5 copies entries 0 to 5, a count of 40 stops at 25, and -1 copies none.
        for (int entry = 0; entry <= lastEntry(items[block](-1)); ++entry)
            items[block](entry) = source.items[block](entry);
    }
    AddMultiInfo = source.AddMultiInfo;
    QH5Fil = source.QH5Fil;
    Exceldok = source.Exceldok;
    KörningsID = source.KörningsID;
    Kommentar = source.Kommentar;
    Act_NrOfRun = source.Act_NrOfRun;
    NextFreeColumn = source.NextFreeColumn;
}

// Returns the name of the first field found to differ, in the order of the checks, or "EQUAL".
// Orientation is not compared, so settings that differ in it alone give "EQUAL".
QString ExcelResults_Class::Different(const ExcelResults_Class& other) const {
    if (MakeExcelSheet != other.MakeExcelSheet) return "MakeExcelSheet";
    if (TemplateName != other.TemplateName) return "TemplateName ";
    const std::array<std::pair<const char*, std::int16_t ExcelResults_Class::*>, 14> fields{{
        {"FastRun", &ExcelResults_Class::FastRun},
        {"AddProjectId", &ExcelResults_Class::AddProjectId},
        {"AddSort", &ExcelResults_Class::AddSort},
        {"AddHeader", &ExcelResults_Class::AddHeader},
        {"AddDescription", &ExcelResults_Class::AddDescription},
        {"KeepExcelOpen", &ExcelResults_Class::KeepExcelOpen},
        {"DayAndNightValue", &ExcelResults_Class::DayAndNightValue},
        {"Energyneed", &ExcelResults_Class::Energyneed},
        {"Powerneed", &ExcelResults_Class::Powerneed},
        {"BoughtEnergy", &ExcelResults_Class::BoughtEnergy},
        {"HeatBalance", &ExcelResults_Class::HeatBalance},
        {"SpecificEnergy", &ExcelResults_Class::SpecificEnergy},
        {"TotalOrPerM2", &ExcelResults_Class::TotalOrPerM2},
        {"BuildingParam", &ExcelResults_Class::BuildingParam},
    }};
    for (const auto& [name, field] : fields)
        if (this->*field != other.*field) return name;
    for (int block = 0; block < exportBlockCount; ++block) {
        const QString name = tableNames[block] + QString("_(");
        // Unequal counts return at once, so the entries are compared only over a length both
        // tables share. A difference in entry 3 of the first table gives "EnergyNeed_Sub_(3)".
        if (items[block](-1) != other.items[block](-1)) return name + "-1)";
        for (int entry = 0; entry <= lastEntry(items[block](-1)); ++entry)
            if (items[block](entry) != other.items[block](entry)) return name + QString::number(entry) + ")";
    }
    if (AddMultiInfo != other.AddMultiInfo) return "AddMultiInfo";
    if (QH5Fil != other.QH5Fil) return "QH5Fil";
    if (Exceldok != other.Exceldok) return "Exceldok";
    if (KörningsID != other.KörningsID) return "KörningsID";
    if (Kommentar != other.Kommentar) return "Kommentar";
    if (Act_NrOfRun != other.Act_NrOfRun) return "Act_NrOfRun";
    if (NextFreeColumn != other.NextFreeColumn) return "NextFreeColumn";
    return "EQUAL";
}

QStringList ExcelResults_Class::Save() const {
    QStringList lines;
    const auto put = [&lines](const QString& tag, const QString& value) {
        lines << "<" + tag + ">" + value + "</>";
    };
    const auto number = [&put](const QString& tag, int value) { put(tag, QString::number(value)); };
    put("Orientation", Orientation);
    put("TemplateName", TemplateName);
    number("FastRun", FastRun);
    number("MakeExcelSheet", MakeExcelSheet);
    number("AddProjectId", AddProjectId);
    number("AddSort", AddSort);
    number("AddHeader", AddHeader);
    number("AddDescription", AddDescription);
    number("KeepExcelOpen", KeepExcelOpen);
    number("DayAndNightValue", DayAndNightValue);
    for (int block = 0; block < 5; ++block) number(blockFields[block], blockOrder(block));
    number("TotalOrPerM2", TotalOrPerM2);
    number("BuildingParam", BuildingParam);
    for (int block = 0; block < exportBlockCount; ++block) {
        const QString name = tableNames[block];
        // The lines -2 and -1 of every table after the first carry the block order of the building data, as
        // the files that exist do.
        number(name + "_(-2)", block == 0 ? items[block](-2) : BuildingParam);
        number(name + "_(-1)", block == 0 ? items[block](-1) : BuildingParam);
        // Writes as many entries as the count says, 0 to 4 for a count of 5, and at most the 26
        // that have tags.
        for (int entry = 0; entry < std::clamp<int>(items[block](-1), 0, 26); ++entry)
            number(name + "_(" + QString::number(entry) + ")", items[block](entry));
    }
    number("AddMultiInfo", AddMultiInfo);
    put("QH5Fil", QH5Fil);
    put("Exceldok", Exceldok);
    put("KörningsID", KörningsID);
    put("Kommentar", Kommentar);
    number("Act_NrOfRun", Act_NrOfRun);
    number("NextFreeColumn", NextFreeColumn);
    return lines;
}

namespace {

/// The tags of a template file, built once.
struct TemplateTags {
    using Flag = std::pair<QString, std::int16_t ExcelResults_Class::*>;
    using Text = std::pair<QString, QString ExcelResults_Class::*>;
    QString orientation = "<Orientation>", templateName = "<TemplateName>";
    std::array<Flag, 8> flags{{
        {"<FastRun>", &ExcelResults_Class::FastRun},
        {"<MakeExcelSheet>", &ExcelResults_Class::MakeExcelSheet},
        {"<AddProjectId>", &ExcelResults_Class::AddProjectId},
        {"<AddSort>", &ExcelResults_Class::AddSort},
        {"<AddHeader>", &ExcelResults_Class::AddHeader},
        {"<AddDescription>", &ExcelResults_Class::AddDescription},
        {"<KeepExcelOpen>", &ExcelResults_Class::KeepExcelOpen},
        {"<DayAndNightValue>", &ExcelResults_Class::DayAndNightValue},
    }};
    std::array<QString, 5> blocks;
    QString totalOrPerM2 = "<TotalOrPerM2>", buildingParam = "<BuildingParam>";
    // The tags for -2 and -1 include the closing ">", those of the entries stop at ")", so tagsIn
    // has to try both endings.
    struct Table {
        QString count, first;
        std::array<QString, 26> entries;
    };
    std::array<Table, exportBlockCount> tables;
    QString addMultiInfo = "<AddMultiInfo>";
    std::array<Text, 4> texts{{
        {"<QH5Fil>", &ExcelResults_Class::QH5Fil},
        {"<Exceldok>", &ExcelResults_Class::Exceldok},
        {"<KörningsID>", &ExcelResults_Class::KörningsID},
        {"<Kommentar>", &ExcelResults_Class::Kommentar},
    }};
    QString act = "<Act_NrOfRun>", nextFree = "<NextFreeColumn>";
    QSet<QString> all;  ///< every tag above
    qsizetype longest = 0;

    TemplateTags() {
        for (int block = 0; block < 5; ++block) blocks[block] = QString("<") + blockFields[block] + ">";
        for (int block = 0; block < exportBlockCount; ++block) {
            const QString name = QString("<") + tableNames[block] + "_(";
            tables[block].first = name + "-2)>";
            tables[block].count = name + "-1)>";
            for (int entry = 0; entry < 26; ++entry)
                tables[block].entries[entry] = name + QString::number(entry) + ")";
        }
        // The first table gives "<EnergyNeed_Sub_(-2)>" with 21 characters, so the limit is 29;
        // the longest tag, from SpecificEnergy_Sub, has 25. A tag beyond the limit would not be
        // found.
        longest = tables[0].first.size() + 8;  // the longest table name, with room to spare
        // A tag that is missing from this set is never found by tagsIn, so its field would keep
        // its old value on loading.
        all = {orientation, templateName, totalOrPerM2, buildingParam, addMultiInfo, act, nextFree};
        for (const auto& [tag, field] : flags) all.insert(tag);
        for (const auto& [tag, field] : texts) all.insert(tag);
        for (const QString& tag : blocks) all.insert(tag);
        for (const Table& table : tables) {
            all << table.count << table.first;
            for (const QString& tag : table.entries) all.insert(tag);
        }
    }
};

/// The tags that `line` holds, each once. A tag begins with "<" and ends at its first ")" or ">", or at the
/// ">" right after that ")", so the text from each "<" up to there is all that can be one.
QList<QString> tagsIn(const QString& line, const TemplateTags& tags) {
    QList<QString> found;
    const auto take = [&](qsizetype from, qsizetype length) {
        const QString tag = line.mid(from, length);
        if (tags.all.contains(tag) && !found.contains(tag)) found.append(tag);
    };
    for (qsizetype at = line.indexOf('<'); at >= 0; at = line.indexOf('<', at + 1)) {
        const qsizetype last = std::min(line.size(), at + tags.longest);
        for (qsizetype end = at + 1; end < last && line[end] != '<'; ++end)
            if (line[end] == '>' || line[end] == ')') {
                take(at, end + 1 - at);
                // In "<EnergyNeed_Sub_(3)>5</>" the text up to ")" is a tag; in
                // "<EnergyNeed_Sub_(-1)>5</>" only the text that includes the ">" is one.
                if (line[end] == ')' && end + 1 < line.size() && line[end + 1] == '>') take(at, end + 2 - at);
                break;
            }
    }
    return found;
}

}  // namespace

void ExcelResults_Class::load(const QStringList& lines) {
    static const TemplateTags tags;
    // Each line is tested against every tag in the order of the file, and a match takes the next line as the
    // one that the following tags see, so a file in that order is taken in one pass. Every line read is given
    // two passes; the line in hand after them is dropped when the next one is read.
    int next = 0;
    QString line;
    QList<QString> inLine;  ///< a few at most
    const auto atEnd = [&] { return next >= lines.size(); };
    // At the end of the file the last line stays in hand.
    const auto advance = [&] {
        if (atEnd()) return;
        line = lines[next++];
        inLine = tagsIn(line, tags);
    };
    const auto text = [&] {
        // The value is taken before advance replaces the line in hand; the tests that follow then
        // see the next line.
        const QString value = tagValue(line);
        advance();
        return value;
    };
    const auto integer = [&] { return integerValue(text()); };
    const auto has = [&](const QString& tag) { return inLine.contains(tag); };
    const auto chain = [&] {
        if (inLine.isEmpty()) return;
        if (has(tags.orientation)) Orientation = text();
        if (has(tags.templateName)) TemplateName = text();
        for (const auto& [tag, field] : tags.flags)
            if (has(tag)) this->*field = integer();
        for (int block = 0; block < 5; ++block)
            if (has(tags.blocks[block])) blockOrder(block) = integer();
        if (has(tags.totalOrPerM2)) TotalOrPerM2 = integer();
        if (has(tags.buildingParam)) BuildingParam = integer();
        for (int block = 0; block < exportBlockCount; ++block) {
            const TemplateTags::Table& names = tags.tables[block];
            ExportItems& table = items[block];
            if (has(names.first)) {
                const std::int16_t value = integer();
                (block == 0 ? table(-2) : BuildingParam) = value;
            }
            if (has(names.count)) {
                // Only the first table takes its count from the file: 40 becomes 26 and -3 becomes
                // 0. The others keep the count they had before loading, so it must already be set,
                // as reset does, for their entries to be read.
                const std::int16_t value = integer();
                // A count beyond the table's entries is kept within them.
                (block == 0 ? table(-1) : BuildingParam) =
                    block == 0 ? std::clamp<std::int16_t>(value, 0, 26) : value;
            }
            // In the first table the count line has to come before the entries: with a count of 5
            // only entries 0 to 4 are read.
            for (int entry = 0; entry < std::min<int>(table(-1), 26); ++entry)
                if (has(names.entries[entry])) table(entry) = integer();
        }
        if (has(tags.addMultiInfo)) AddMultiInfo = integer();
        for (const auto& [tag, field] : tags.texts)
            if (has(tag)) this->*field = text();
        if (has(tags.act)) Act_NrOfRun = integer();
        if (has(tags.nextFree)) NextFreeColumn = integer();
    };
    while (!atEnd()) {
        advance();
        chain();
        // The second pass starts again from the top, for a line whose tag comes earlier than the
        // last match. If NextFreeColumn is followed by Orientation, the first pass takes the
        // former and the second the latter. When the last line of the file was already taken, it
        // sets the same value again.
        chain();
    }
}

// Keeps project file and workbook in one folder: the named one gets the path, the other keeps its
// name and moves to that folder. With "D:/Hus/A.qh5" for QH5Fil, a workbook "Proj.xlsx" becomes
// "D:/Hus/Proj.xlsx". Another field name changes nothing.
void ExcelResults_Class::SetProjektFiles(const QString& fieldName, const QString& path) {
    const auto joined = [](const QString& folder, const QString& name) {
        return folder.isEmpty() ? name : folder + "/" + name;
    };
    if (fieldName == "QH5Fil") {
        QH5Fil = path;
        Exceldok = joined(folderPart(path), namePart(Exceldok));
    } else if (fieldName == "Exceldok") {
        Exceldok = path;
        QH5Fil = joined(folderPart(path), namePart(QH5Fil));
    }
}

// For QH5Fil "Proj.qh5", n = 3 and a workbook in "D:/Hus" this gives "D:/Hus/Proj_3.qh5": the name
// comes from the project file, the folder from the workbook.
QString ExcelResults_Class::runFileName(int n) const {
    const QFileInfo project(namePart(QH5Fil));
    const QString suffix = project.suffix().isEmpty() ? QString("qh5") : project.suffix();
    // completeBaseName drops only the last suffix, so "Hus.v2.qh5" becomes "Hus.v2_3.qh5" for run
    // 3.
    const QString name = project.completeBaseName() + "_" + QString::number(n) + "." + suffix;
    const QString folder = folderPart(Exceldok);
    return folder.isEmpty() ? name : folder + "/" + name;
}

// Looks one run ahead without raising Act_NrOfRun, and drops the folder.
QString ExcelResults_Class::nextRunCaption() const { return namePart(runFileName(Act_NrOfRun + 1)); }
