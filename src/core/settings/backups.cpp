#include "core/settings/backups.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

#include "core/number_input.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/text_files.h"

namespace {

constexpr auto optionsName = "BackUp.ini";
constexpr QStringView backupEnding = u".qhb";

QString optionLine(const QString& key, const QString& value) { return "\"<" + key + '>' + value + "</>\""; }
QString flagText(bool flag) { return flag ? "True" : "False"; }

std::optional<QString> optionIn(const QStringList& lines, const QString& key) {
    const QString tag = '<' + key + '>';
    for (const QString& line : lines)
        if (line.contains(tag)) return line.section(tag, 1).section("</>", 0, 0);
    return std::nullopt;
}

/// What is missing or garbled keeps its default. Taken as 0 days, it would cost the user every backup.
void readOption(const QStringList& lines, const QString& key, int& value) {
    const std::optional<double> number = parseNumber(optionIn(lines, key).value_or(""));
    if (number && *number >= 0 && *number <= 1e9) value = static_cast<int>(*number);
}

void readOption(const QStringList& lines, const QString& key, bool& value) {
    if (const auto text = optionIn(lines, key))
        value = text->compare("True", Qt::CaseInsensitive) == 0 || leadingNumber(*text) != 0;
}

}  // namespace

bool ProgramBackup_Class::StartProgram() {
    makeFolder(area_);
    crashed_ = fileExists(markerPath());
    if (!crashed_) writeFile(markerPath(), {});
    readOptions();
    if (!crashed_) removeExpired();
    return crashed_ && !BackUpList().isEmpty();
}

void ProgramBackup_Class::QuitSafe() const { QFile::remove(markerPath()); }

void ProgramBackup_Class::Option_Set(const BackupOptions& options) {
    // All four lines, so that a free-space minimum kept in the file is not lost when the days are set.
    writeLines(resolvePath(area_, optionsName),
               {optionLine("NumberOfDaysToStore", QString::number(options.NumberOfDays)),
                optionLine("DeleteWhenStart", flagText(options.DeleteWhenStart)),
                optionLine("DeleteWhenEnd", flagText(options.DeleteWhenEnd)),
                optionLine("MinimumFreeStorage", QString::number(options.MinimumFreeStorage))});
    options_ = options;
}

// Asked when a copy is made; no step before a run prepares the area, since no file of a fixed name
// ("Latest_Backup.qh5") is written there.
bool ProgramBackup_Class::hasRoom() const { return FreeDiskSpace(area_) > options_.MinimumFreeStorage * 1e6; }

QStringList ProgramBackup_Class::BackUpList() const {
    QStringList paths;
    for (const QString& name : listFiles(area_))  // The names begin with the time, so they sort by it.
        if (name.endsWith(backupEnding)) paths << resolvePath(area_, name);
    return paths;
}

void ProgramBackup_Class::DeleteSomeList(const QStringList& paths) const {
    for (const QString& path : BackUpList())
        // A backup that stays is said to stay; a quiet failure would look like a deleted backup.
        if (QFile file(path); paths.contains(path) && !file.remove())
            throw FileError(fileFaultMessage(FileFault::Unremovable, path, file.errorString()));
    removeLeftBackupNotes(area_);
}

QString ProgramBackup_Class::markerPath() const { return resolvePath(area_, "QH5_RUNNING.tmp"); }

void ProgramBackup_Class::readOptions() {
    const QString path = resolvePath(area_, optionsName);
    if (!fileExists(path)) {
        // A new file holds the days to keep alone; the other options keep their defaults until set.
        options_ = {};
        writeLines(path, {optionLine("NumberOfDaysToStore", QString::number(options_.NumberOfDays))});
        return;
    }
    const QStringList lines = readLines(path);
    readOption(lines, "NumberOfDaysToStore", options_.NumberOfDays);
    readOption(lines, "DeleteWhenStart", options_.DeleteWhenStart);
    readOption(lines, "DeleteWhenEnd", options_.DeleteWhenEnd);
    readOption(lines, "MinimumFreeStorage", options_.MinimumFreeStorage);
}

void ProgramBackup_Class::removeExpired() const {
    for (const QString& path : BackUpList()) {
        const qint64 age = QFileInfo(path).lastModified().date().daysTo(QDate::currentDate());
        if (options_.NumberOfDays == 0 || age > options_.NumberOfDays) QFile::remove(path);
    }
    removeLeftBackupNotes(area_);
}

void removeLeftBackupNotes(const QString& area) {
    // The automatic backups take turns in three generations and one on its way in, each with notes of its
    // own at most: of notes made later the newest four are all that they can name. A copy's notes bear its
    // name; those of later backups within the same second, a number after it.
    constexpr int namedByGenerations = 4;
    const QFileInfoList notes = QDir(area).entryInfoList({"QH5_*.rtf"}, QDir::Files, QDir::Time);
    for (const QFileInfo& file : notes.mid(namedByGenerations))
        if (!fileExists(resolvePath(area, file.completeBaseName() + backupEnding.toString())))
            QFile::remove(file.filePath());
}

QString backupCaption(const QString& path) {
    const QString name = namePart(path);  // QH5_yyyymmdd-hhnnss<rest>.qhb
    const QDate date = QDate::fromString(name.mid(4, 8), "yyyyMMdd");
    const QTime time = QTime::fromString(name.mid(13, 6), "HHmmss");
    if (!date.isValid() || !time.isValid()) return name;
    // What follows the stamp is the project and the last action, after "_" (or "&" in older copies).
    QString rest = name.chopped(backupEnding.size()).mid(19);
    if (rest.startsWith('_') || rest.startsWith('&')) rest.remove(0, 1);
    return date.toString("d/M yyyy") + " - " + time.toString("HH:mm:ss") + ' ' + rest.replace('&', ", ");
}

QString SetAux_One(const QString& note, const QString& longText, const QString& shortText) {
    if (note.isEmpty()) return longText;
    // The note begins with the long text of its first action, so that action is not added again by its short
    // text.
    return note.contains(shortText) || note.contains(longText) ? note : note + ',' + shortText;
}
