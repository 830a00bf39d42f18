#include "ui/kit/widgets.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QWhatsThis>

#include "core/texts.h"

QTabWidget* tabsOf(const QWidget* widget) {
    const auto* stack = qobject_cast<QStackedWidget*>(widget->parentWidget());
    return stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
}

QToolButton* helpButton(LiveText text) {
    auto* button = new QToolButton;
    button->setText("?");
    button->setAccessibleName(Strings(10041));  // Help
    button->setProperty("helpButton", true);
    QObject::connect(button, &QToolButton::clicked, button, [button, text = std::move(text)] {
        button->setWhatsThis(popUpText(text()));
        QWhatsThis::showText(button->mapToGlobal(button->rect().bottomLeft()), button->whatsThis());
    });
    return button;
}

QHBoxLayout* footer(const QList<QWidget*>& extras, QDialogButtonBox* buttons) {
    auto* layout = new QHBoxLayout;
    for (QWidget* extra : extras) layout->addWidget(extra);
    layout->addStretch();
    layout->addWidget(buttons);
    return layout;
}

QLabel* plainLabel(const QString& text) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* headingLabel(const QString& text) {
    QLabel* label = plainLabel(text);
    QFont font;
    font.setBold(true);
    label->setFont(font);
    return label;
}

QLabel* noteLabel(const QString& text) {
    QLabel* label = plainLabel(text);
    label->setWordWrap(true);
    return label;
}

QLabel* warningNotice(const QString& text) {
    QLabel* label = noteLabel(text);
    label->setStyleSheet("background: #fdecea; color: #a01c10; border: 1px solid #e3a59e; padding: 5px;");
    return label;
}

void setColours(QWidget* widget, const QColor& text, const QColor& ground) {
    QPalette palette;
    if (text.isValid()) palette.setColor(QPalette::WindowText, text);
    if (ground.isValid()) palette.setColor(QPalette::Window, ground);
    widget->setPalette(palette);
    widget->setAutoFillBackground(ground.isValid());
}

void setFieldGround(QWidget* field, const QColor& ground) {
    QPalette palette;
    if (ground.isValid())
        for (const auto role : {QPalette::Base, QPalette::Button}) palette.setColor(role, ground);
    field->setPalette(palette);
}

QString literalCaption(QString text) { return text.replace('&', "&&"); }

QString popUpText(const QString& text) {
    return text.isEmpty() ? text : Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}

bool isOffered(const QWidget* widget) {
    if (!widget->isEnabled()) return false;
    for (; widget && !widget->isWindow(); widget = widget->parentWidget()) {
        if (const QTabWidget* tabs = tabsOf(widget)) {
            if (!tabs->isTabVisible(tabs->indexOf(widget))) return false;
        } else if (widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide)) {
            return false;
        }
    }
    return true;
}

void reveal(QWidget* widget) {
    for (QWidget* outer = widget; outer && !outer->isWindow(); outer = outer->parentWidget()) {
        if (QTabWidget* tabs = tabsOf(outer)) tabs->setCurrentWidget(outer);
        if (auto* area = qobject_cast<QScrollArea*>(outer)) area->ensureWidgetVisible(widget);
    }
    widget->setFocus();
}

BusyCursor::BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
BusyCursor::~BusyCursor() { QApplication::restoreOverrideCursor(); }

void mayHide(QWidget* widget) { widget->setProperty("mayHide", true); }

bool isHideable(const QWidget* widget) { return widget->property("mayHide").toBool(); }

void matchWidths(const QList<QWidget*>& widgets) {
    int widest = 0;
    for (QWidget* widget : widgets) {
        widget->setMinimumWidth(0);
        widest = std::max(widest, widget->sizeHint().width());
    }
    for (QWidget* widget : widgets) widget->setMinimumWidth(widest);
}
