#include "ui/kit/run_view.h"

#include <QPointer>
#include <QWidget>

void showRunInViews(QWidget& owner, ProjectChange change) {
    // Those opened from another window beside too. Drawing one may take widgets of another away.
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : owner.findChildren<QWidget*>())
        if (window->isWindow()) windows << window;
    for (const QPointer<QWidget>& window : windows)
        if (auto* view = dynamic_cast<RunView*>(window.data()); view && window->isVisible())
            view->showRun(change);
}
