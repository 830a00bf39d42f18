/*
 * Turns typed text into developer settings. Each change in the command line goes in upper case
 * through run() to RunCommand(), which acts on the word's place in developerCommands(), and the
 * result list then holds just the latest answer. A right click swaps the command line for the help
 * box, whose text is run without the change to upper case. Settings change while typing, so
 * closing the window takes nothing back.
 */
#include "ui/shell/devtools/command_window.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/language.h"
#include "core/settings/program_settings.h"

namespace {

/// The words that the help list offers: the first five.
constexpr int HelpLast = 4;

}  // namespace

// A word's position is its case number in RunCommand(), and the first five are the help list.
// Moving or inserting a word means changing both.
const QStringList& developerCommands() {
    static const QStringList Commands{"DEBUG",
                                      "NO DEBUG",
                                      "SHOW PRIMHEAT DURATION",
                                      "SHOW PRIMHEAT OUTDOOR TEMP",
                                      "DONT SHOW PRIMHEAT",
                                      "NUMERICAL PRESENTATION",
                                      "NORMAL PRESENTATION"};
    return Commands;
}

QString RunCommand(const QString& command, ProgramSettings& settings) {
    // The whole text must match. "NO DEBUG" gives 1, while the unfinished "NO DEBU" and an empty
    // text give -1 and land in the default.
    switch (developerCommands().indexOf(command)) {
        case 0: settings.DebugFlag = -1; return "DebugFlag is set";
        case 1: settings.DebugFlag = 0; return "DebugFlag is unset";
        case 2: settings.ShowPrimHeatTemp = 1; return "ShowPrimHeatTemp is set to DURATION";
        case 3: settings.ShowPrimHeatTemp = 2; return "ShowPrimHeatTemp is set to OUTDOOR TEMP";
        case 4: settings.ShowPrimHeatTemp = 0; return "ShowPrimHeatTemp is unset";
        case 5: setViewTextCodes(true); return "popt.NumericalPresentation = 1";
        case 6: setViewTextCodes(false); return "popt.NumericalPresentation = 0";
        default: return "Do not understand";
    }
}

CommandWindow::CommandWindow(ProgramSettings& settings, std::function<void()> recalculate, QWidget* parent)
    : QDialog(parent),
      settings_(settings),
      command_(new QLineEdit),
      help_(new QComboBox),
      result_(new QListWidget) {
    setWindowTitle("Kommandotolk");
    command_->setObjectName("Kommando");
    help_->setObjectName("Help");
    result_->setObjectName("Result");
    help_->setEditable(true);
    help_->hide();
    command_->setMinimumWidth(fontMetrics().averageCharWidth() * 60);

    auto* entry = new QHBoxLayout;
    entry->addWidget(new QLabel("Kommando"));
    entry->addWidget(command_, 1);
    entry->addWidget(help_, 1);
    auto* send = new QPushButton("Send");  // The command runs as it is typed.
    send->setObjectName("Send");
    entry->addWidget(send);

    auto* frame = new QGroupBox("Resultat");
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(result_);
    result_->setMinimumHeight(fontMetrics().height() * 4);

    auto* buttons = new QDialogButtonBox;
    auto* close = buttons->addButton("Stäng fönster", QDialogButtonBox::AcceptRole);
    close->setObjectName("Cancel");
    // Only this button recalculates, and does so before the dialog closes; Escape rejects the
    // dialog without it. The function may be empty.
    connect(close, &QPushButton::clicked, this, [this, recalculate = std::move(recalculate)] {
        if (recalculate) recalculate();
        accept();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(entry);
    layout->addWidget(frame, 1);
    layout->addWidget(buttons);

    // Typing "debug" runs "DEBUG", so letter case does not matter in this box.
    connect(command_, &QLineEdit::textChanged, this, [this](const QString& text) { run(text.toUpper()); });
    // Typing in the help box runs what it holds as it stands; choosing from its list does nothing.
    help_->lineEdit()->setObjectName("HelpText");
    connect(help_->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) { run(text); });
}

void CommandWindow::run(const QString& command) {
    result_->clear();
    result_->addItem(RunCommand(command, settings_));
}

// Each right click flips between the two boxes, so exactly one is visible; other buttons keep the
// dialog's ordinary handling.
void CommandWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::RightButton) return QDialog::mousePressEvent(event);
    helpShown_ = !helpShown_;
    command_->setVisible(!helpShown_);
    help_->setVisible(helpShown_);
    if (!helpShown_) return;
    // Keeps the combo box from signalling its selection changes while it is refilled.
    const QSignalBlocker quiet(help_);
    help_->clear();
    help_->addItems(developerCommands().mid(0, HelpLast + 1));
    // Adding items to an empty combo box selects the first, which would otherwise stand there as
    // if typed.
    help_->setEditText({});
}
