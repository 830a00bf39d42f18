#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <functional>

#include "controls.h"
#include "core/settings/program_settings.h"
#include "project/project.h"

class Program;
class QFileDialog;
class QMessageBox;

/// One thing that a user does.
struct Move {
    QString control;
    int option = 0;  ///< see optionsOf; a number field gets 0 typed into it
};
/// The moves from the main window to some change, through the dialogs that they open.
using Route = QList<Move>;

/// A user who tries everything. What goes wrong fails the test, and names the route there. To follow a crash
/// or a hang, run with QT_LOGGING_RULES=sweep.debug=true.
class Sweeper : public QObject {
public:
    explicit Sweeper(Program& program);

    /// Works every control of the main window and of each window that opens, and presses OK there. Whatever a
    /// move brings into view is tried before the move is taken back.
    void sweep();
    /// Makes one change on its own, presses OK all the way back to the results, and takes it back.
    void confirm(const Route& route);

    /// A route to each change that the sweep made in a dialog.
    QList<Route> changes;
    /// The controls that did nothing, as "window: control".
    QStringList idle;
    /// The kinds of window that it has been in.
    qsizetype windowCount() const { return tried_.size(); }
    /// The controls that it saw but never could use, as "window: control".
    QStringList alwaysGrey() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using DialogStep = std::function<void(QWidget&)>;

    /// What a move in the main window may change, and what is put back after it.
    struct Saved {
        Project project;
        ProgramSettings settings;
        bool operator==(const Saved&) const = default;
    };

    void tryNewControls(QWidget& window);
    void tryControl(QWidget& window, const Control& control);
    void tryNumber(QWidget& window, const Control& field);
    void tryMove(QWidget& window, const Move& move);
    bool hasEffect(QWidget& window, const Control& control, int option);
    /// A second chance for Reset, Paste and their like, which find nothing to change among default values.
    bool hasEffectOnOtherNumbers(QWidget& window, const Move& move);
    void follow(QWidget& window, const Route& route);

    /// Runs something that a user does in `window`, and inspects the outcome. Windows that open get
    /// `inDialog` and then OK. Tells whether any window opened.
    bool perform(QWidget& window, const std::function<void()>& action, const DialogStep& inDialog = {});
    void handle(QWidget& window);
    void answer(QMessageBox& box);
    void pickFile(QFileDialog& dialog);
    void visit(QWidget& window);

    Saved saved() const;
    void restore(const Saved& state);

    Program& program_;
    QHash<QString, QSet<QString>> tried_;   ///< names of controls, by kind of window
    QHash<QString, QSet<QString>> usable_;  ///< the names of those that it found enabled, by kind of window
    QHash<QString, QSet<QString>> grey_;    ///< and of those that it found disabled
    QHash<QString, QString> titles_;        ///< of the windows, by kind
    QHash<QObject*, int> inHand_;           ///< the windows that it works in, and how many times over
    QSet<QObject*> toDelete_;               ///< those of them that have asked to be deleted
    QHash<QString, int> timesAsked_;        ///< by the control that asks and the question
    QHash<QString, QString> savedFiles_;    ///< paths, by suffix
    Route route_;                           ///< to where it is now
    DialogStep inDialog_;
    int windowsOpened_ = 0;
    bool exploring_ = false;  ///< questions get each of their answers in turn, and not just the first
    bool moreToSee_ = false;  ///< the latest move must be made again: an answer or a control is still untried
};
