#pragma once

#include <QDialog>
#include <QRgb>
#include <functional>

#include "ui/shell/update/update_dialog.h"

class ProgramWorkspace;

/// The note of the backups that the start makes of the project it begins with, the same in every language.
inline constexpr auto startingNote = "Starting QH5";
/// The note of the backup of a project opened from the start, likewise.
inline constexpr auto openedAtStart = "AktivateProjPresent 1";
class QLayout;
class QMouseEvent;
class QPushButton;
class QVBoxLayout;

/// The dark blue of the start menu's choices.
inline constexpr QRgb startMenuBlue = qRgb(0, 9, 80);

/// The first window: which project to begin with. It stays until a choice has given one. Its seven choices
/// stand in one column, dark blue (or the colour the start asks for) with white letters and the restore red,
/// the one under the pointer lit.
class StartMenu : public QDialog {
public:
    enum class Outcome { Exit, ProjectReady, SettingsDeleted };

    StartMenu(ProgramWorkspace& workspace, bool interrupted, const UpdateNotice& update = {},
              QRgb choiceColour = startMenuBlue);

    Outcome outcome() const { return outcome_; }

    /// The choices as they stand, from the top: restore, the last saved, the three typical buildings, open
    /// and reset.
    QList<QPushButton*> choices() const { return choices_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    /// A press of the mouse beside the choices closes the menu, and so ends the program.
    void mousePressEvent(QMouseEvent* event) override;

private:
    void addUpdateNotice(const UpdateNotice& update);
    void addChoices(bool interrupted);
    QLayout* footer();

    /// `choice` tells whether it has led to `outcome`.
    QPushButton* button(const QString& caption, const QString& name, Outcome outcome,
                        std::function<bool()> choice);
    QPushButton* addChoice(const QString& caption, const QString& name, std::function<bool()> choice,
                           Outcome outcome = Outcome::ProjectReady);
    /// Lights the choice under the pointer and darkens the others; the reset choice keeps its colours.
    void highlight(const QPushButton* lit);

    ProgramWorkspace& workspace_;
    QVBoxLayout* column_;
    QList<QPushButton*> choices_;
    QColor choiceColour_;
    bool keyed_ = false;  ///< a key has moved among the choices
    Outcome outcome_ = Outcome::Exit;
};
