#include "ui/kit/beside_windows.h"

#include <QDialog>
#include <QMenu>
#include <QPointer>
#include <QWidget>

#include "core/texts.h"
#include "ui/kit/children_of_kind.h"
#include "ui/kit/prompts.h"
#include "ui/kit/run_view.h"
#include "ui/kit/three_way_merge.h"
#include "ui/kit/workspace.h"

namespace {

/// What a window beside holds that its OK has not yet taken.
class PendingEdits : public QObject {
public:
    PendingEdits(QWidget* window, std::function<bool()> pending)
        : QObject(window), pending_(std::move(pending)) {
        setObjectName("pendingEdits");
    }
    bool pending() const { return pending_(); }

private:
    std::function<bool()> pending_;
};

/// The windows that stand beside `main`, opened from it or from one another.
QList<QWidget*> windowsBeside(QWidget* main) {
    QList<QWidget*> found;
    for (QWidget* widget : main->findChildren<QWidget*>())
        if (widget->isWindow() && widget->isVisible() && !qobject_cast<QMenu*>(widget) &&
            (widget->windowType() == Qt::Dialog || widget->windowType() == Qt::Window))
            found << widget;
    return found;
}

bool holdsPendingEdits(const QWidget* window) {
    // The class has no meta-object of its own, so it is told from other children by its type.
    for (const PendingEdits* edits : childrenOfKind<PendingEdits>(window, Qt::FindDirectChildrenOnly))
        if (edits->pending()) return true;
    return false;
}

/// The property that marks a window that belongs to no project.
constexpr const char* ofNoProject = "belongsToNoProject";

void closeWithoutStoring(QWidget* window) {
    if (auto* dialog = qobject_cast<QDialog*>(window))
        dialog->reject();
    else
        window->close();
}

}  // namespace

Opening openingOf(const Workspace& workspace) {
    const int count = workspace.changeCount();
    return {workspace.project(), count, workspace.keepChangesSince(count)};
}

bool takeEdits(Workspace& workspace, const Opening& opening, const Project& edited, const QString& action,
               QWidget* window, Taking taking, const std::function<void(Project&)>& alsoTaken) {
    if (edited == opening.project && taking != Taking::Commit) return true;
    if (const QString by = workspace.changedMeanwhile(opening.changeCount, opening.project, edited);
        !by.isEmpty()) {
        // %1 has changed the same entries since this window was opened
        Prompts(window, window->windowTitle()).warn(Strings(13036).arg(by));
        return false;
    }
    // What differs otherwise was not changed by anyone but derived by a calculation since, which the next
    // calculation derives again.
    Project merged = workspace.project();
    mergeChanges(merged, opening.project, edited, true);
    if (alsoTaken) alsoTaken(merged);
    if (merged == workspace.project() && taking != Taking::Commit) return true;
    const Workspace::ChangingWindow changing(workspace, window->windowTitle());
    if (taking == Taking::Amend)
        workspace.amend(merged);
    else
        workspace.commit(merged, action.isEmpty() ? window->windowTitle() : action);
    return true;
}

void holdsEdits(QWidget* window, std::function<bool()> pending) {
    new PendingEdits(window, std::move(pending));
}

bool tellsOfEdits(const QWidget* window) {
    return !childrenOfKind<PendingEdits>(window, Qt::FindDirectChildrenOnly).isEmpty();
}

bool settleEditsBeside(QWidget* main) {
    if (!main) return true;
    QList<QPointer<QWidget>> holding;
    QStringList titles;
    for (QWidget* window : windowsBeside(main))
        if (holdsPendingEdits(window)) {
            holding << window;
            titles << window->windowTitle();
        }
    if (holding.isEmpty()) return true;
    // There are edits not yet taken in %1. Take them before going on? No drops them.
    const Answer answer = Prompts(main).askYesNoCancel(Strings(13037).arg(titles.join(", ")), Answer::Yes);
    if (answer == Answer::Cancel) return false;
    for (const QPointer<QWidget>& window : holding) {
        if (!window) continue;
        auto* dialog = qobject_cast<QDialog*>(window.data());
        if (answer == Answer::No || !dialog)
            closeWithoutStoring(window);
        else
            dialog->accept();
        // An OK that could not take them leaves its window open, and the project with it.
        if (window && window->isVisible()) return false;
    }
    return true;
}

void belongsToNoProject(QWidget* window) { window->setProperty(ofNoProject, true); }

void closeWindowsBeside(QWidget* main) {
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : windowsBeside(main)) windows << window;
    for (const QPointer<QWidget>& window : windows)
        if (window && window->isVisible() && !dynamic_cast<RunView*>(window.data()) &&
            !window->property(ofNoProject).toBool())
            closeWithoutStoring(window);
}
