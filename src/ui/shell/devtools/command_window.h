#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>

class QComboBox;
class QLineEdit;
class QListWidget;
struct ProgramSettings;

/// The command words, in the order in which they are tried.
const QStringList& developerCommands();

/// Sets the developer switch that `command` names, the whole text and its letter case counting, and gives the
/// line that confirms it: "Do not understand" for any other text.
QString RunCommand(const QString& command, ProgramSettings& settings);

/// A developer types a command word, and its switch is set the moment the word is complete. A right click
/// shows the first words as help. Closing it with its button calculates the year again, so that a switch
/// that acts on the calculation shows at once.
class CommandWindow : public QDialog {
public:
    CommandWindow(ProgramSettings& settings, std::function<void()> recalculate, QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void run(const QString& command);

    ProgramSettings& settings_;
    QLineEdit* command_;
    QComboBox* help_;
    QListWidget* result_;
    bool helpShown_ = false;
};
