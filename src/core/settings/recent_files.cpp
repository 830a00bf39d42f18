#include "core/settings/recent_files.h"

#include "platform/paths.h"

void RecentFiles::setFiles(const QStringList& files) {
    QStringList kept = files;
    kept.removeAll(QString());
    files_ = kept.mid(0, length_);
}

int RecentFiles::SetMemory(const QString& path) {
    const auto former = std::ranges::find_if(
        files_, [&](const QString& file) { return file.compare(path, fileNameCase()) == 0; });
    const int position = former == files_.end() ? -1 : static_cast<int>(former - files_.begin()) + 1;
    if (former != files_.end()) files_.erase(former);
    setFiles(QStringList{path} + files_);
    return position;
}

void RecentFiles::setProjectFileMemoryNrMax(int length) {
    if (length < 1 || length > longestList) return;
    length_ = length;
    files_ = files_.mid(0, length);
}

QString recentFileCaption(const QString& path) {
    constexpr int longestFolder = 60;
    QString name = namePart(path);
    if (name == path) return path;
    if (name.endsWith(".qh5", Qt::CaseInsensitive)) name.chop(4);
    const QString folder = folderPart(path);
    return name + " (" + folder.left(longestFolder) + (folder.size() > longestFolder ? "...)" : ")");
}
