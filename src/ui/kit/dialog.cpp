#include "ui/kit/dialog.h"

#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>

#include <QMenuBar>
#include "core/texts.h"
#include "platform/desktop.h"
#include "platform/error.h"
#include "ui/kit/tab_order.h"
#include "ui/kit/widgets.h"

namespace {

constexpr int titleBarHeight = 30;

/// Left to itself, a dialog opens with the cursor on OK.
void focusFirstField(const QWidget& form) {
    const QWidget* window = form.window();
    for (QWidget* field = window->nextInFocusChain(); field != window; field = field->nextInFocusChain()) {
        const auto* radio = qobject_cast<QRadioButton*>(field);
        const bool takesInput =
            radio ? radio->isChecked() : !field->inherits("QPushButton") && !field->inherits("QToolButton");
        if (takesInput && (field->focusPolicy() & Qt::TabFocus) && form.isAncestorOf(field) &&
            field->isEnabled() && field->isVisibleTo(&form))
            return field->setFocus(Qt::TabFocusReason);
    }
}

/// What the window's title bar needs to show the title whole: the title in bold, and the bar's buttons.
int titleWidth(const QWidget& window) {
    constexpr int buttons = 140;
    QFont bold = window.font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(window.windowTitle()) + buttons;
}

}  // namespace

Dialog::Dialog(const QString& title, QWidget* parent, Buttons buttons)
    : QDialog(parent),
      form_(bindings_, new QWidget(this)),
      buttons_(new QDialogButtonBox),
      footer_(new QHBoxLayout) {
    setWindowTitle(plainText(title));
    setModal(true);
    form_.widget()->layout()->setContentsMargins({});

    const auto addStandard = [this](QDialogButtonBox::StandardButton which, int text) {
        QPushButton* button = buttons_->addButton(which);
        button->setText(plainText(Strings(text)));  // Enter and Escape press them, so the Alt keys stay free.
        button->setIcon({});
    };
    if (buttons == Buttons::OkCancel || buttons == Buttons::Ok) addStandard(QDialogButtonBox::Ok, 16);  // OK
    if (buttons == Buttons::OkCancel || buttons == Buttons::Cancel)
        addStandard(QDialogButtonBox::Cancel, 287);                              // Cancel
    if (buttons == Buttons::Close) addStandard(QDialogButtonBox::Close, 10040);  // Close
    buttons_->setVisible(buttons != Buttons::None);
    connect(buttons_, &QDialogButtonBox::accepted, this, &Dialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &Dialog::reject);

    footer_->addStretch();
    footer_->addWidget(buttons_);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->addWidget(form_.widget(), 1);
    layout->addLayout(footer_);
}

Dialog::~Dialog() {
    // A field that loses the focus from now on must not reach for a draft that is gone.
    for (QWidget* child : findChildren<QWidget*>()) child->blockSignals(true);
}

void Dialog::accept() {
    try {
        if (bindings_.confirmFields() && confirm() && (!take_ || take_())) QDialog::accept();
    } catch (const Error& error) {
        prompts().warn(error.message());
    }
    refresh();
}

void Dialog::setVisible(bool visible) {
    if (visible) refreshShown();
    if (visible) orderTabsByLayout(*this);
    if (visible && !focusWidget()) focusFirstField(*form_.widget());
    if (visible && !testAttribute(Qt::WA_Resized)) {
        // Left to itself, Qt would squeeze a large dialog into two thirds of the screen. The dialog is
        // sized with every part that may come shown, so that it neither grows nor jumps while open.
        const QList<QWidget*> parts = findChildren<QWidget*>();
        // A hidden window lays out nothing by itself, so every part is told that its size has changed.
        const auto layOut = [&] {
            for (QWidget* part : parts) part->updateGeometry();
            layout()->activate();
        };
        for (QWidget* part : parts)
            if (isHideable(part) && part->isHidden()) part->setVisible(true);
        layOut();
        const QSize room = screen()->availableSize() - QSize(0, titleBarHeight);
        QSize size = sizeHint().expandedTo(minimumSizeHint());
        size.setWidth(std::min(std::max(size.width(), titleWidth(*this)), room.width()));
        if (hasHeightForWidth()) size.setHeight(std::max(size.height(), heightForWidth(size.width())));
        refreshShown();
        layOut();
        resize(size.boundedTo(room));
    }
    QDialog::setVisible(visible);
}

void Dialog::setCaptions(const QString& accept, const QString& reject) {
    for (QAbstractButton* button : buttons_->buttons()) {
        const QDialogButtonBox::ButtonRole role = buttons_->buttonRole(button);
        const QString& caption = role == QDialogButtonBox::AcceptRole ? accept : reject;
        if (!caption.isEmpty()) button->setText(plainText(caption));
    }
}

void Dialog::addToFooter(QWidget* widget) { footer_->insertWidget(footer_->count() - 2, widget); }

QPushButton* Dialog::addButton(LiveText caption, Action action) {
    QPushButton* button = bindings_.button(std::move(caption), std::move(action));
    addToFooter(button);
    return button;
}

void Dialog::addHelp(LiveText text, HelpPanel panel) {
    footer_->insertWidget(0, helpButton(std::move(text), {}, panel));
}

void Dialog::addCalculator() {
    if (hasCalculator()) addButton(Strings(13007), startCalculator);  // Calculator
}

namespace {

QMenuBar& menuBarOf(QLayout& layout) {
    if (!layout.menuBar()) layout.setMenuBar(new QMenuBar);
    return *static_cast<QMenuBar*>(layout.menuBar());
}

}  // namespace

QMenu* Dialog::addMenu(const QString& title) { return menuBarOf(*layout()).addMenu(title); }

QAction* Dialog::addEntry(const QString& caption, Action action) {
    return menuBarOf(*layout()).addAction(
        caption, this, [this, action = std::move(action)] { bindings_.edit(this, action); });
}

QAction* Dialog::addEntry(QMenu* menu, const QString& caption, Action action) {
    return menu->addAction(caption, this,
                           [this, action = std::move(action)] { bindings_.edit(this, action); });
}

void showInformation(QWidget* parent, const QString& title, const QString& text) {
    Dialog dialog(title, parent, Dialog::Buttons::Close);
    dialog.setCaptions({}, Strings(287));  // Cancel, as the information panels read
    auto* view = new QPlainTextEdit(text);
    view->setReadOnly(true);
    dialog.form().add(view, 1);
    dialog.resize(560, 360);
    dialog.exec();
}
