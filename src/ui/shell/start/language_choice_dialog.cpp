/*
 * Lets the user pick a language by the names of the ".cod" files in a folder, or point to another
 * folder when it has none. The constructor fills the list through activate(), while a typed or
 * browsed folder goes through listFolder(); both end by showing either the list or the folder
 * panel. Selecting a row changes the flag and puts the whole window into that language at once.
 * The folder box and the list's current row hold the answer, which choice() reads after the dialog
 * closes.
 */
#include "ui/shell/start/language_choice_dialog.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/start_up_texts.h"
#include "platform/paths.h"
#include "ui/kit/language_flag.h"
#include "ui/kit/prompts.h"
#include "ui/shell/emblem.h"
#include "ui/shell/start/missing_file_dialog.h"

namespace {

/// "Text (*.a)|*.a|All (*.*)|*.*" as the file dialog takes it.
QString dialogFilter(const QString& pairs) {
    // Descriptions stand at the even places and their patterns at the odd ones, so the example
    // gives "Text (*.a);;All (*.*)". Qt takes the patterns from the parentheses, and a last
    // description without a pattern is dropped.
    const QStringList parts = pairs.split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) filters << parts[i];
    return filters.join(";;");
}

QStringList languageFiles(const QString& folder) {
    QStringList names = listFiles(folder, "*.cod");
    // Cut at the last dot, so "A.B.cod" is listed as "A.B".
    for (QString& name : names) name.truncate(name.lastIndexOf('.'));
    return names;
}

}  // namespace

LanguageChoiceDialog::LanguageChoiceDialog(const QString& folder, const QString& systemLanguage,
                                           const QString& current, QWidget* parent)
    : QDialog(parent),
      systemLanguage_(systemLanguage),
      current_(current),
      welcome_(new QLabel),
      heading_(new QLabel),
      languages_(new QListWidget),
      flag_(new LanguageFlag(nullptr, false)),
      panel_(new QWidget),
      explanation_(new QLabel),
      folder_(new QLineEdit(folder)),
      change_(new QPushButton),
      ok_(new QPushButton),
      cancel_(new QPushButton) {
    heading_->setObjectName("Label1");
    languages_->setObjectName("LanguageList");
    flag_->setObjectName("flag");
    panel_->setObjectName("Picture1");
    folder_->setObjectName("DirPath");
    change_->setObjectName("Change");
    ok_->setObjectName("ok");
    cancel_->setObjectName("endkn");
    auto* more = new QPushButton("...");
    more->setObjectName("chdir");
    explanation_->setWordWrap(true);

    auto* panelLayout = new QVBoxLayout(panel_);
    panelLayout->setContentsMargins({});
    panelLayout->addWidget(explanation_);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(folder_, 1);
    folderRow->addWidget(change_);
    panelLayout->addLayout(folderRow);
    panelLayout->addStretch();

    auto* choice = new QHBoxLayout;
    choice->addWidget(languages_, 1);
    choice->addWidget(panel_, 1);
    auto* side = new QVBoxLayout;
    side->addWidget(flag_);
    side->addStretch();
    side->addWidget(more);
    choice->addLayout(side);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* picture = new QLabel;
    picture->setObjectName("Image1");
    picture->setPixmap(programIcon().pixmap(32, 32));
    auto* top = new QHBoxLayout;
    top->addWidget(picture);
    top->addWidget(welcome_, 1);
    // The widgets were made without a parent; hanging their layouts under this one makes the
    // dialog their owner.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(heading_);
    layout->addLayout(choice, 1);
    layout->addLayout(buttons);
    setMinimumWidth(fontMetrics().averageCharWidth() * 70);

    connect(languages_, &QListWidget::currentRowChanged, this, &LanguageChoiceDialog::select);
    connect(more, &QPushButton::clicked, this, [this] {
        folderPanel_ = true;
        activate();
    });
    // textEdited reports typing only, so the setText calls in folderChanged() and browse() don't
    // start another listing.
    connect(folder_, &QLineEdit::textEdited, this, &LanguageChoiceDialog::folderChanged);
    connect(change_, &QPushButton::clicked, this, &LanguageChoiceDialog::browse);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    // A result of its own tells this button from the close box and Escape, which give Rejected.
    connect(cancel_, &QPushButton::clicked, this, [this] { done(endProgram); });
    // Needed before activate(), which selects no row in a folder without language files and would
    // leave the labels blank.
    showTexts(systemLanguage);
    activate();
}

// The language is empty while no row is current, as when the folder has no language files.
LanguageChoice LanguageChoiceDialog::choice() const {
    const QListWidgetItem* selected = languages_->currentItem();
    return {selected ? selected->text() : QString(), folder_->text()};
}

void LanguageChoiceDialog::activate() {
    // Clearing and refilling would report row changes midway. With the signals held back, select()
    // has to be called by hand at the end.
    const QSignalBlocker quiet(languages_);
    languages_->clear();
    languages_->addItems(languageFiles(folder_->text()));
    if (folderPanel_ || languages_->count() == 0) return showPanel(true);
    // Case counts: "svenska" does not find "Svenska", and the first row is taken instead.
    const QList<QListWidgetItem*> system =
        languages_->findItems(systemLanguage_, Qt::MatchExactly | Qt::MatchCaseSensitive);
    languages_->setCurrentRow(system.isEmpty() ? 0 : languages_->row(system.front()));
    showPanel(false);
    select(languages_->currentRow());
}

void LanguageChoiceDialog::listFolder(const QString& select) {
    const QSignalBlocker quiet(languages_);
    languages_->clear();
    languages_->addItems(languageFiles(folder_->text()));
    if (languages_->count() == 0) return showPanel(true);
    const QList<QListWidgetItem*> found =
        languages_->findItems(select, Qt::MatchExactly | Qt::MatchCaseSensitive);
    languages_->setCurrentRow(found.isEmpty() ? 0 : languages_->row(found.front()));
    // Finding files ends the request made with "..."; in a folder without any, the panel stays.
    folderPanel_ = false;
    showPanel(false);
    // The parameter hides the method of the same name, hence this->.
    this->select(languages_->currentRow());
}

// Runs at each edit, so the panel gives way to the list as soon as the text names a folder with
// language files.
void LanguageChoiceDialog::folderChanged() {
    // The full name of a file stands for its folder.
    const QFileInfo typed(folder_->text());
    if (typed.isFile()) folder_->setText(typed.absolutePath());
    listFolder(current_);
}

void LanguageChoiceDialog::browse() {
    folderPanel_ = false;
    const QString path =
        Prompts(this, LStrings(7, choice().DefinedLanguage))
            .fileToOpen(folder_->text(), dialogFilter(LStrings(9, choice().DefinedLanguage)));
    QString chosen;
    if (!path.isEmpty()) {
        folder_->setText(folderPart(path));
        // Drops only the last suffix, as languageFiles() does, so the name matches its row. After
        // a cancelled dialog it stays empty, and the unchanged folder is listed again.
        chosen = QFileInfo(path).completeBaseName();
    }
    listFolder(chosen);
}

void LanguageChoiceDialog::select(int row) {
    // The row is -1 when the list has no current item.
    if (row < 0) return;
    const QString language = languages_->item(row)->text();
    // The cast is unchecked and relies on the constructor having made flag_ a LanguageFlag.
    static_cast<LanguageFlag*>(flag_)->setLanguage(language);
    showTexts(language);
}

void LanguageChoiceDialog::showTexts(const QString& language) {
    welcome_->setText(LStrings(10, language));     // Welcome to QH5
    heading_->setText(LStrings(4, language));      // Select setup language
    ok_->setText(LStrings(5, language));           // Ok
    cancel_->setText(LStrings(6, language));       // Cancel
    explanation_->setText(LStrings(7, language));  // Select the folder of the language files
    change_->setText(LStrings(8, language));       // Change
}

void LanguageChoiceDialog::showPanel(bool folderPanel) {
    panel_->setVisible(folderPanel);
    languages_->setVisible(!folderPanel);
}

std::optional<LanguageChoice> chooseInstallationLanguage(QWidget* parent, const QString& folder,
                                                         const QString& systemLanguage) {
    // The system language serves as the current one too, so it is also looked for first after a
    // folder is typed.
    LanguageChoiceDialog dialog(folder, systemLanguage, systemLanguage, parent);
    const int result = dialog.exec();
    if (result == LanguageChoiceDialog::endProgram) throw StartAbandoned{};
    return result == QDialog::Accepted ? std::optional(dialog.choice()) : std::nullopt;
}
