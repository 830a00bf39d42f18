#include "ui/shell/tools/special_characters.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>

#include "core/texts.h"

SpecialCharacters::SpecialCharacters(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Copy special sign");
    auto* row = new QHBoxLayout(this);
    row->setSpacing(2);
    QFont large = font();
    large.setPointSizeF(12);
    for (const QChar character : characters) {
        auto* button = new QPushButton(character, this);
        button->setFont(large);
        button->setMinimumSize(44, 44);
        button->setAutoDefault(false);
        button->setObjectName(QString("character%1").arg(characters.indexOf(character)));
        connect(button, &QPushButton::clicked, this, [character] {
            QGuiApplication::clipboard()->setText(character);  // in place of what was there
        });
        row->addWidget(button);
    }
    auto* cancel = new QPushButton(Strings(287), this);  // Cancel
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);
    row->addWidget(cancel);
}

void showSpecialCharacters(QWidget* parent) {
    static QPointer<SpecialCharacters> open;
    if (!open) {
        open = new SpecialCharacters(parent);
        open->setAttribute(Qt::WA_DeleteOnClose);
    }
    open->show();
    open->raise();
    open->activateWindow();
}
