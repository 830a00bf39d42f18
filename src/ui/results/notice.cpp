/*
 * Turns an ordinary note label into a warning by giving it red colours.
 */
#include "ui/results/notice.h"

#include <QLabel>

#include "ui/kit/widgets.h"

QLabel* warningNotice(const QString& text) {
    QLabel* label = noteLabel(text);
    label->setStyleSheet("background: #fdecea; color: #a01c10; border: 1px solid #e3a59e; padding: 5px;");
    return label;
}
