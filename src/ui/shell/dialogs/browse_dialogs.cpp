#include "ui/shell/dialogs/browse_dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/settings/folder_table.h"
#include "core/texts.h"
#include "platform/paths.h"
#include "ui/shell/dialogs/folder_lists.h"

namespace {

/// The two plain dialogs carry their buttons' words in every language, as they have no texts of their own.
QDialogButtonBox* okAndCancel(QDialog* dialog) {
    auto* buttons = new QDialogButtonBox;
    buttons->addButton("ok", QDialogButtonBox::AcceptRole)->setObjectName("ok");
    buttons->addButton("cancel", QDialogButtonBox::RejectRole)->setObjectName("cancel");
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

}  // namespace

FolderBrowser::FolderBrowser(const QString& title, QWidget* parent)
    : QDialog(parent), drives_(new QComboBox), folders_(new QListWidget), files_(new QListWidget) {
    setWindowTitle(title);
    drives_->setObjectName("drives");
    folders_->setObjectName("folders");
    files_->setObjectName("files");
    listDrives(drives_);
    connect(drives_, &QComboBox::textActivated, this, [this](const QString& drive) { showFolder(drive); });
    connect(folders_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { showFolder(QDir(folder_).absoluteFilePath(item->text())); });
}

void FolderBrowser::addLists(const QString& driveCaption, const QString& folderCaption,
                             const QString& fileCaption) {
    auto* lists = new QFormLayout;
    lists->addRow(driveCaption, drives_);
    lists->addRow(folderCaption, folders_);
    lists->addRow(fileCaption, files_);
    static_cast<QVBoxLayout*>(layout())->insertLayout(0, lists);
}

void FolderBrowser::showFolder(const QString& folder) {
    // A folder that cannot be read, such as a drive that is not ready, leaves the lists as they were.
    if (const QFileInfo shown(folder); shown.isDir() && shown.isReadable()) {
        folder_ = listFolders(folder, folders_);
        files_->clear();
        files_->addItems(listFiles(folder_, mask_));
    }
    folderShown();
}

FolderChoiceDialog::FolderChoiceDialog(const QString& start, QWidget* parent)
    : FolderBrowser("Form1", parent) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(okAndCancel(this));
    addLists("Drive", QString(), "Filer");
    showFolder(folderExists(start) ? start : drives_->itemText(0));
}

std::optional<QString> FolderChoiceDialog::choose() {
    if (exec() != Accepted) return std::nullopt;
    return folder();
}

FileBrowserDialog::FileBrowserDialog(QWidget* parent)
    : FolderBrowser("Form1", parent), shown_(new QLineEdit) {
    auto* mask = new QLineEdit("*.*");
    mask->setObjectName("mask");
    shown_->setObjectName("OutPuts");
    shown_->setReadOnly(true);
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    // The browser's lists and boxes carry no captions of their own.
    fields->addRow(mask);
    fields->addRow(shown_);
    layout->addLayout(fields);
    layout->addWidget(okAndCancel(this));
    addLists(QString(), QString(), QString());
    connect(mask, &QLineEdit::textChanged, this, [this](const QString& text) {
        mask_ = text == "*.*" ? "*" : text;
        showFolder(folder());
    });
    showFolder(drives_->itemText(0));
}

void FileBrowserDialog::folderShown() { shown_->setText(QDir::toNativeSeparators(folder())); }

ClimateFolderDialog::ClimateFolderDialog(Adress& folders, QWidget* parent)
    : FolderBrowser(QString(), parent), folders_(folders) {
    // The window has no pictures of its own: its frame and the lists are what it shows.
    auto* filter = new QLineEdit("*.*");
    filter->setObjectName("Filter");
    auto* layout = new QVBoxLayout(this);
    auto* info = new QLabel(Strings(1123));  // Where are the climate files?
    info->setObjectName("infotext");
    layout->addWidget(info);
    auto* fields = new QFormLayout;
    fields->addRow(filter);  // the mask, without a caption
    layout->addLayout(fields);
    auto* buttons = new QDialogButtonBox;
    ok_ = buttons->addButton(Strings(286), QDialogButtonBox::AcceptRole);  // OK
    ok_->setObjectName("Okbutt");
    QPushButton* fresh = buttons->addButton(Strings(1119), QDialogButtonBox::RejectRole);  // New file
    fresh->setObjectName("new");
    QPushButton* quit = buttons->addButton(Strings(1120), QDialogButtonBox::DestructiveRole);  // End QH5
    quit->setObjectName("slutabutt");
    layout->addWidget(buttons);
    addLists(Strings(1124), Strings(1125), Strings(1121));  // Drive, Folder, Files

    connect(filter, &QLineEdit::textChanged, this,
            [this](const QString& text) { mask_ = text == "*.*" ? "*" : text; });
    connect(ok_, &QPushButton::clicked, this, [this] {
        folders_(FileKind::Climate).Dir = folder();
        QDir::setCurrent(folder());
        accept();
    });
    connect(fresh, &QPushButton::clicked, this, &QDialog::reject);
    // Closing the windows asks about unsaved changes as the main window's close does: ending at once would
    // lose them.
    connect(quit, &QPushButton::clicked, this, [this] {
        reject();
        QApplication::closeAllWindows();
    });
    const QString climate = folders.DirName(FileKind::Climate);
    showFolder(folderExists(climate) ? climate : drives_->itemText(0));
}

void ClimateFolderDialog::folderShown() { ok_->setEnabled(files_->count() > 0); }
