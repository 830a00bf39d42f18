#include "ui/shell/start/start_menu.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "project/defaults/typical_buildings.h"
#include "project/file/auto_backup.h"
#include "ui/kit/widgets.h"
#include "ui/shell/emblem.h"
#include "ui/shell/program_workspace.h"
#include "ui/shell/project_commands.h"
#include "ui/shell/start/reset_question.h"

namespace {

constexpr auto choiceStyle = R"(
    QPushButton { text-align: left; padding: 8px 14px; background: white; border: 1px solid #c5cad3; border-radius: 4px }
    QPushButton:hover, QPushButton:focus { background: #e6effa; border-color: #266ab0; outline: none }
    QPushButton:disabled { background: transparent; border-color: #dcdfe4 })";

}  // namespace

StartMenu::StartMenu(ProgramWorkspace& workspace, bool interrupted, const UpdateNotice& update)
    : workspace_(workspace), column_(new QVBoxLayout) {
    setWindowTitle(Strings(18100).arg(runningVersion.year));  // QH5 … Start
    column_->setContentsMargins(24, 14, 24, 16);
    column_->addLayout(languageLine());
    addUpdateNotice(update);
    if (interrupted) addRestoreChoice(true);
    addNewProjectChoices();
    addSavedProjectChoices();
    if (!interrupted) addRestoreChoice(false);
    column_->addSpacing(16);
    column_->addStretch();
    column_->addLayout(footer());

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(emblemPanel());
    layout->addLayout(column_, 1);
    column_->setSpacing(6);
    findChild<QPushButton*>(interrupted ? "restore" : "new1")->setFocus();
}

QPushButton* StartMenu::button(const QString& caption, const QString& name, Outcome outcome,
                               std::function<bool()> choice) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    connect(button, &QPushButton::clicked, this, [this, outcome, choice = std::move(choice)] {
        if (!choice()) return;
        outcome_ = outcome;
        accept();
    });
    return button;
}

QPushButton* StartMenu::addChoice(const QString& caption, const QString& name, std::function<bool()> choice) {
    QPushButton* added = button(literalCaption(caption), name, Outcome::ProjectReady, std::move(choice));
    added->setStyleSheet(choiceStyle);
    added->setCursor(Qt::PointingHandCursor);
    column_->addWidget(added);
    return added;
}

void StartMenu::addHeading(const QString& text) {
    column_->addSpacing(8);
    column_->addWidget(headingLabel(text));
}

void StartMenu::addRestoreChoice(bool interrupted) {
    if (interrupted) addHeading(Strings(18101));  // QH5 did not end normally
    // Resume the interrupted project, Restore the latest backup
    addChoice(Strings(interrupted ? 18102 : 18103), "restore", [this] {
        return workspace_.restoreLatestBackup();
    })->setEnabled(!backupsNewestFirst(userFolder()).isEmpty());
}

void StartMenu::addUpdateNotice(const UpdateNotice& update) {
    auto* line = new QHBoxLayout;
    // What the update check found, or else when this version was made.
    const QString text = update.text.isEmpty() ? releaseCaption(runningVersion, releaseDate) : update.text;
    line->addWidget(noteLabel(text), 1);
    const auto install = [this] { return installUpdate(this, workspace_, UpdateServer::newestInstaller()); };
    if (update.newer) line->addWidget(button(Strings(18436), "update", Outcome::Exit, install));  // Update
    column_->addLayout(line);
}

void StartMenu::addNewProjectChoices() {
    addHeading(Strings(4357));                      // New project
    column_->addWidget(plainLabel(Strings(4367)));  // Choose a typical building to start from
    const StartTypes types = startTypes(workspace_.settings().folders);
    for (const DefaultBuilding building : TypicalBuildings{})
        addChoice(types(building).name, "new" + QString::number(static_cast<int>(building)),
                  [this, building] { return newProject(this, workspace_, building); });
}

void StartMenu::addSavedProjectChoices() {
    addHeading(Strings(18104));  // Earlier project
    const QString latest = workspace_.settings().recent.files().value(0);
    const QString name = fontMetrics().elidedText(namePart(latest), Qt::ElideMiddle, 260);
    QPushButton* last =
        addChoice(Strings(4364) + (latest.isEmpty() ? "" : ": " + name), "latest",  // Last saved
                  [this, latest] { return openProject(this, workspace_, latest); });
    last->setEnabled(!latest.isEmpty());
    last->setToolTip(latest);
    addChoice(Strings(4366), "open",
              [this] { return chooseAndOpenProject(this, workspace_); });  // Open project
}

QLayout* StartMenu::languageLine() {
    auto* line = new QHBoxLayout;
    line->addStretch();
    for (const QString& name : languagesIn(workspace_.settings().folders.DirName(FileKind::Language))) {
        QPushButton* choice =
            button(name, name, Outcome::ShowAgain, [this, name] { return workspace_.changeLanguage(name); });
        choice->setFlat(true);
        choice->setCheckable(true);
        choice->setChecked(name.compare(currentLanguage(), Qt::CaseInsensitive) == 0);
        line->addWidget(choice);
    }
    return line;
}

QLayout* StartMenu::footer() {
    auto* skip = new QCheckBox(Strings(4356));  // Do not show this menu at the start
    skip->setObjectName("skip");
    skip->setChecked(workspace_.settings().WorkingMode != 0);
    connect(skip, &QCheckBox::clicked, this, [this](bool on) { workspace_.settings().WorkingMode = on; });

    auto* line = new QHBoxLayout;
    line->addWidget(skip);
    line->addSpacing(16);
    line->addStretch();
    // Reset the settings, Exit QH5
    line->addWidget(
        button(Strings(18105), "reset", Outcome::SettingsDeleted, [this] { return resetSettings(this); }));
    line->addWidget(button(Strings(4354), "exit", Outcome::Exit, [] { return true; }));
    return line;
}
