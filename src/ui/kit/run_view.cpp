#include "ui/kit/run_view.h"

#include <QWidget>

void showRunInViews(QWidget& owner) {
    // Those opened from another window beside too.
    for (QWidget* window : owner.findChildren<QWidget*>())
        if (auto* view = dynamic_cast<RunView*>(window); view && window->isWindow() && window->isVisible())
            view->showRun();
}
