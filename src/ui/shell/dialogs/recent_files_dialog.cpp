#include "ui/shell/dialogs/recent_files_dialog.h"

#include <QTreeWidget>

#include "core/texts.h"
#include "platform/paths.h"
#include "ui/kit/list_view.h"

namespace {

/// The menu could take one more, but a list edited here stays within this.
constexpr int longestEditedList = 14;

}  // namespace

RecentFilesDialog::RecentFilesDialog(const RecentFiles& recent, QWidget* parent)
    : DraftDialog(Strings(10510), recent, parent),  // Edit fast file memory
      files_(recent.files()),
      length_(recent.ProjectFileMemoryNrMax()),
      count_(static_cast<int>(files_.size())) {
    const auto rows = [this] {
        QList<QStringList> rows;
        for (const QString& path : files_) rows << QStringList{namePart(path), folderPart(path)};
        return rows;
    };
    const auto chosen = [this] { return current_ >= 0 && current_ < files_.size(); };
    QTreeWidget* list =
        boundList(bindings(), {{Strings(10051)}, {Strings(7555)}}, rows, current_);  // Name, Folder
    list->setMinimumWidth(520);
    form().heading(Strings(3519));  // Recent files
    form().add(list, 1).named("files");

    QPushButton* remove = bindings().button(Strings(4014), [this] {  // Remove
        files_.removeAt(current_);
        current_ = std::min<int>(current_, files_.size() - 1);
        count_ = static_cast<int>(files_.size());
    });
    bindings().enableIf(remove, chosen);
    form().line({bindings().button(Strings(4012) + "…", [this] { addFile(); }), remove});  // Add
    form()
        .text(Strings(3522), {[this] { return files_.value(current_); },
                              [this](const QString& path) { files_[current_] = path; }})
        .named("path")  // Path
        .enabledIf(chosen);
    // Most files in the menu
    form()
        .number(Strings(3520), length_, {.min = 1, .max = longestEditedList, .clamp = true})
        .named("length");
    form().number(Strings(3521), count_).named("count");  // Files in the menu
}

void RecentFilesDialog::addFile() {
    const QString path =
        prompts().fileToOpen(folderPart(files_.value(current_)), Strings(215));  // QH5 projects
    if (path.isEmpty()) return;
    files_ << path;
    current_ = static_cast<int>(files_.size()) - 1;
    length_ = std::clamp(current_ + 1, length_, longestEditedList);
    count_ = static_cast<int>(files_.size());
}

bool RecentFilesDialog::confirm() {
    draft().setProjectFileMemoryNrMax(length_);
    // A count outside 1 to the length keeps the one that there was; the menu never shows more than it has.
    const auto kept = static_cast<int>(draft().files().size());
    const int count = count_ >= 1 && count_ <= length_ ? count_ : kept;
    QStringList files = files_;
    files.removeAll(QString());
    draft().setFiles(files.mid(0, count));
    return true;
}
