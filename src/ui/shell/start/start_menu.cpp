#include "ui/shell/start/start_menu.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "project/defaults/typical_buildings.h"
#include "ui/kit/widgets.h"
#include "ui/shell/emblem.h"
#include "ui/shell/program_workspace.h"
#include "ui/shell/project_commands.h"
#include "ui/shell/start/reset_question.h"

namespace {

/// A choice of the menu in its colours.
QString choiceStyle(const QColor& background, const QColor& text) {
    return QString(
               "QPushButton { text-align: left; padding: 3px 8px; border: none; background: %1; color: %2 }")
        .arg(background.name(), text.name());
}

const QColor white(255, 255, 255), black(0, 0, 0);
const QColor restoreRed(255, 0, 0), restoreLit(128, 0, 0);

}  // namespace

StartMenu::StartMenu(ProgramWorkspace& workspace, bool interrupted, const UpdateNotice& update,
                     QRgb choiceColour)
    : workspace_(workspace), column_(new QVBoxLayout), choiceColour_(choiceColour) {
    setWindowTitle(Strings(18100).arg(runningVersion.year));  // QH5 … Start
    column_->setContentsMargins(24, 14, 24, 16);
    addUpdateNotice(update);
    column_->addSpacing(8);
    addChoices(interrupted);
    // Choose a typical building to start the simulation with by clicking one of the choices above
    QLabel* instruction = plainLabel(Strings(4367));
    instruction->setWordWrap(true);
    column_->addSpacing(8);
    column_->addWidget(instruction);
    // The sequence line: the step of the start that waits for the choice.
    QLabel* step = plainLabel(Strings(4355) + " III:6339");  // Step in sequence
    step->setObjectName("Label2Programstart_step_2");
    column_->addSpacing(8);
    column_->addWidget(step);
    column_->addSpacing(16);
    column_->addStretch();
    column_->addLayout(footer());

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(emblemPanel());
    layout->addLayout(column_, 1);
    column_->setSpacing(6);
    highlight(nullptr);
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

QPushButton* StartMenu::addChoice(const QString& caption, const QString& name, std::function<bool()> choice,
                                  Outcome outcome) {
    QPushButton* added = button(literalCaption(caption), name, outcome, std::move(choice));
    added->setCursor(Qt::PointingHandCursor);
    added->setMinimumSize(241, 23);
    added->installEventFilter(this);
    column_->addWidget(added);
    choices_ << added;
    return added;
}

void StartMenu::addChoices(bool interrupted) {
    // Resume the interrupted project, or restore the latest backup. Its words are the same in every language.
    addChoice(interrupted ? "Återuppta avbrutet projekt" : "ÅTERSTÄLL SENASTE", "restore",
              [this] { return workspace_.restoreLatestBackup(); });
    const QString latest = workspace_.settings().recent.files().value(0);
    addChoice(Strings(4364), "latest", [this, latest] {
        return openProject(this, workspace_, latest, {}, openedAtStart);
    });  // Last saved
    const StartTypes types = startTypes(workspace_.settings().folders);
    for (const DefaultBuilding building : TypicalBuildings{})
        addChoice(types(building).name, "new" + QString::number(static_cast<int>(building)),
                  [this, building] { return newProject(this, workspace_, building, startingNote); });
    addChoice(Strings(4366), "open",
              [this] { return openFromTheOpenEntry(this, workspace_, openedAtStart); });  // Open project
    // The user chose to remove the settings, so nothing asks again; the command line's reset asks first.
    addChoice(
        "Reset", "reset",
        [this] {
            deleteSettings(this);
            return true;
        },
        Outcome::SettingsDeleted);
}

void StartMenu::highlight(const QPushButton* lit) {
    for (QPushButton* choice : choices_) {
        if (choice->objectName() == "restore")
            choice->setStyleSheet(choiceStyle(choice == lit ? restoreLit : restoreRed, white));
        else if (choice->objectName() != "reset" || !lit)
            choice->setStyleSheet(choice == lit ? choiceStyle(white, black)
                                                : choiceStyle(choiceColour_, white));
    }
}

bool StartMenu::eventFilter(QObject* watched, QEvent* event) {
    // The light stays on the last choice that the pointer or the keyboard came to. The focus that the menu
    // opens with lights nothing: no choice is lit before the pointer or a key moves. The choices themselves
    // are what the pointer lights and presses; the emblem beside them holds no picture of a choice. The menu
    // offers nothing to delete the program's paths, open a web page or the last project by a key, or show an
    // address.
    if (event->type() == QEvent::KeyPress) keyed_ = true;
    if (event->type() == QEvent::Enter || (event->type() == QEvent::FocusIn && keyed_))
        if (auto* choice = qobject_cast<QPushButton*>(watched); choice && choices_.contains(choice))
            highlight(choice->objectName() == "reset" ? nullptr : choice);
    return QDialog::eventFilter(watched, event);
}

void StartMenu::mousePressEvent(QMouseEvent* event) {
    // A press on the menu's own ground closes it. Its notes, words and pictures have no action: a press on
    // the note of the update check would otherwise end the program without a word.
    if (childAt(event->position().toPoint()) == nullptr) reject();
}

void StartMenu::addUpdateNotice(const UpdateNotice& update) {
    // What the update check found, or else when this version was made; a test or internal issue always says
    // what it is. A newer version is told on a panel of its own, and the line below still says when this one
    // was made.
    QLabel* released =
        noteLabel(releaseCaption(runningVersion, releaseDate, update.newer ? QString() : update.text));
    released->setObjectName("Released");
    if (update.newer) {
        // Rust red, with the button that fetches the new version.
        auto* panel = new QWidget;
        panel->setObjectName("NewVersionSquar");
        panel->setAttribute(Qt::WA_StyledBackground);
        panel->setStyleSheet("#NewVersionSquar { background: rgb(192, 64, 0) }");
        auto* line = new QHBoxLayout(panel);
        line->setContentsMargins(6, 4, 6, 4);
        QLabel* note = noteLabel(update.text);
        note->setStyleSheet("color: white");
        line->addWidget(note, 1);
        // The installer replaces the program's files: once it has started, the program ends 300 ms later.
        const auto install = [this, year = update.year] {
            if (installUpdate(this, workspace_, UpdateServer::newestInstaller(year), year,
                              MissingInstaller::Told))
                QTimer::singleShot(300, this, [this] {
                    outcome_ = Outcome::Exit;
                    accept();
                });
            return false;
        };
        line->addWidget(button("UPPDATERA", "update", Outcome::Exit, install));
        column_->addWidget(panel);
    }
    column_->addWidget(released);
}

QLayout* StartMenu::footer() {
    // Only the tick of the same words in the about box keeps the menu away; this one is for show.
    auto* skip = new QCheckBox(Strings(4356));  // Do not show this menu at the start
    skip->setObjectName("skip");

    auto* line = new QHBoxLayout;
    line->addWidget(skip);
    line->addSpacing(16);
    line->addStretch();
    line->addWidget(button(Strings(4354), "exit", Outcome::Exit, [] { return true; }));  // Exit QH5
    return line;
}
