#include "ui/kit/run_view.h"

#include <QWidget>

void showRunInViews(QWidget& owner) {
    for (QWidget* window : owner.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (auto* view = dynamic_cast<RunView*>(window); view && window->isVisible()) view->showRun();
}
