#pragma once

#include <QDialog>
#include <functional>

#include "ui/shell/update/update_dialog.h"

class ProgramWorkspace;
class QLayout;
class QPushButton;
class QVBoxLayout;

/// The first window: which project to begin with. It stays until a choice has given one.
class StartMenu : public QDialog {
public:
    enum class Outcome { Exit, ProjectReady, ShowAgain, SettingsDeleted };

    StartMenu(ProgramWorkspace& workspace, bool interrupted, const UpdateNotice& update = {});

    Outcome outcome() const { return outcome_; }

private:
    void addRestoreChoice(bool interrupted);
    void addUpdateNotice(const UpdateNotice& update);
    void addNewProjectChoices();
    void addSavedProjectChoices();
    QLayout* languageLine();
    QLayout* footer();

    /// `choice` tells whether it has led to `outcome`.
    QPushButton* button(const QString& caption, const QString& name, Outcome outcome,
                        std::function<bool()> choice);
    QPushButton* addChoice(const QString& caption, const QString& name, std::function<bool()> choice);
    void addHeading(const QString& text);

    ProgramWorkspace& workspace_;
    QVBoxLayout* column_;
    Outcome outcome_ = Outcome::Exit;
};
