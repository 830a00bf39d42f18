#include "ui/shell/tools/special_characters.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include "core/texts.h"
#include "ui/kit/edit_beside.h"

SpecialCharacters::SpecialCharacters(QWidget* parent) : QDialog(parent) {
    setObjectName("specialCharacters");
    setWindowTitle(Strings(30622));  // Copy special sign
    auto* row = new QHBoxLayout(this);
    row->setSpacing(2);
    QFont large = font();
    large.setPointSizeF(12);
    for (const QChar character : characters) {
        auto* button = new QToolButton(this);
        button->setText(character);
        button->setFont(large);
        button->setFixedSize(41, 41);
        button->setObjectName(QString("character%1").arg(characters.indexOf(character)));
        connect(button, &QToolButton::clicked, this, [character] {
            QGuiApplication::clipboard()->setText(character);  // in place of what was there
        });
        row->addWidget(button);
    }
    auto* cancel = new QPushButton(plainText(Strings(287)), this);  // Cancel
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);
    row->addWidget(cancel);
}

void showSpecialCharacters(QWidget* parent) {
    showBeside<SpecialCharacters>(parent, [parent] { return new SpecialCharacters(parent); });
}
