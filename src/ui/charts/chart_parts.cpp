/*
 * Makes small Qt controls that carry an object name but no parent, so the caller's layout has to
 * take ownership of them. It also holds a colour prompt and a refill for combo boxes.
 */
#include "ui/charts/chart_parts.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>

#include "ui/kit/swatch.h"

Swatch* colourSwatch(const QString& name) {
    auto* swatch = new Swatch({40, 18});
    swatch->setObjectName(name);
    return swatch;
}

QColor chosenColour(QWidget* parent, const QColor& start) {
    const QColor chosen = QColorDialog::getColor(start, parent);
    // getColor() answers a cancel with an invalid colour, which is how it differs from a choice of
    // black.
    return chosen.isValid() ? chosen : start;
}

QLineEdit* namedEdit(const QString& name, const QString& text, int width) {
    auto* edit = new QLineEdit(text);
    edit->setObjectName(name);
    edit->setMinimumWidth(width);
    return edit;
}

QLineEdit* namedNumber(const QString& name, const QString& text) {
    QLineEdit* edit = namedEdit(name, text);
    edit->setAlignment(Qt::AlignRight);
    // The fixed width overrides the minimum that namedEdit() has just set.
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance("000000,00") + 12);
    return edit;
}

QComboBox* namedList(const QString& name) {
    auto* list = new QComboBox;
    list->setObjectName(name);
    return list;
}

QCheckBox* namedBox(const QString& name, const QString& caption) {
    auto* box = new QCheckBox(caption);
    box->setObjectName(name);
    return box;
}

void fill(QComboBox* list, const QStringList& entries) {
    list->clear();
    list->addItems(entries);
}
