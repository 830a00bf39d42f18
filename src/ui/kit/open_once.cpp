#include "ui/kit/open_once.h"

#include <QDialog>

void closeProjectEditors(QWidget* main) {
    for (QDialog* window : main->findChildren<QDialog*>())
        if (window->property("closesWithProject").toBool() && window->isVisible()) window->reject();
}
