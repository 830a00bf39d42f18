#include "ui/shell/dialogs/recent_files_dialog.h"

#include <QLineEdit>
#include <QTreeWidget>

#include "core/number_input.h"
#include "core/texts.h"
#include "ui/kit/list_view.h"

namespace {

/// The menu could take one more, but a list edited here stays within this.
constexpr int longestEditedList = 14;

/// What an added entry reads until it is edited.
const QString newEntry = "++++++";

}  // namespace

RecentFilesDialog::RecentFilesDialog(const RecentFiles& recent, QWidget* parent)
    : DraftDialog(Strings(10510), recent, parent),  // Edit fast file memory
      entries_(recent.files()),
      length_(QString::number(recent.ProjectFileMemoryNrMax())),
      count_(QString::number(recent.files().size())) {
    const auto rows = [this] {
        QList<QStringList> rows;
        for (const QString& entry : entries_) rows << QStringList{entry};
        return rows;
    };
    const Bound<int> current{[this] { return current_; },
                             [this](int row) {
                                 current_ = row;
                                 editing_ = true;
                             }};
    QTreeWidget* list = boundList(bindings(), {{}}, rows, current);
    list->setMinimumWidth(520);
    setCaptions(Strings(596));      // &Ok
    form().heading(Strings(3519));  // Recent files
    form().add(list, 1).named("files");
    QPushButton* add = bindings().button("+", [this] { addEntry(); });
    QPushButton* sub = bindings().button("-", [this] { removeEntry(); });
    add->setObjectName("add"), sub->setObjectName("sub");
    form().line({add, sub});

    Form frame = form().group(Strings(3522));  // Edit
    QLineEdit* edited = bindings().text(edited_);
    edited->setObjectName("entry");
    QPushButton* take = bindings().button(">", [this] {
        if (chosen()) edited_ = entries_[current_];
    });
    QPushButton* putBack = bindings().button("<", [this] {
        if (!edited_.isEmpty() && chosen()) entries_[current_] = edited_;
    });
    take->setObjectName("Edit"), putBack->setObjectName("ChangeIt");
    frame.line({take, edited, putBack});
    frame.visibleIf([this] { return editing_; });

    // Most files in the menu
    auto* length = qobject_cast<QLineEdit*>(form().text(Strings(3520), length_).named("length").control());
    QObject::connect(length, &QLineEdit::editingFinished, length, [this] {
        if (leadingNumber(QString(length_).replace(',', '.')) > longestEditedList) {
            length_ = QString::number(longestEditedList);
            refresh();
        }
    });
    form().text(Strings(3521), count_).named("count");  // Files in the menu
}

void RecentFilesDialog::addEntry() {
    entries_ << newEntry;
    editing_ = true;
    count_ = QString::number(entries_.size());
}

void RecentFilesDialog::removeEntry() {
    if (!chosen()) return;
    entries_.removeAt(current_);
    if (entries_.isEmpty()) editing_ = false;
    if (current_ >= entries_.size()) current_ = -1;
    count_ = QString::number(entries_.size());
}

bool RecentFilesDialog::confirm() {
    if (const int length = LONGCHECK(length_, 1, longestEditedList); length != 0)
        draft().setProjectFileMemoryNrMax(length);
    // Each entry stored beyond the count in use raises the count to its place, and the count ends at the
    // number of entries stored: so the count typed leaves no mark, and the menu shows every entry kept.
    QStringList stored = entries_;
    stored.removeAll(QString());
    draft().setFiles(stored);
    return true;
}
