/*
 * Builds small widgets in code and answers questions about where a widget stands among its
 * parents. The information panel and the modal box share one builder, and their callers then find
 * the labels in it by object name to put in the text. A help button leads to either, reading its
 * text afresh at each click. Most label makers start from the plain-text label and add one trait.
 * Questions about visibility and moves to a control climb the parent chain up to the window,
 * treating tab pages apart.
 */
#include "ui/kit/widgets.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/texts.h"

// QTabWidget keeps its pages in an inner QStackedWidget, so a page's tab widget is two parents up.
// A widget deeper inside a page gives null.
QTabWidget* tabsOf(const QWidget* widget) {
    const auto* stack = qobject_cast<QStackedWidget*>(widget->parentWidget());
    return stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
}

QToolButton* helpButton(LiveText text, QString heading, HelpPanel panel) {
    auto* button = new QToolButton;
    button->setText("?");
    button->setAccessibleName(Strings(10041));  // Help
    button->setProperty("helpButton", true);
    // The modal box holds everything until it is closed: what it will say can be read beforehand.
    if (panel == HelpPanel::Modal) {
        button->setProperty("modalHelp", true);
        button->setWhatsThis(popUpText(text()));
    }
    // The button is also the connection's context, so the captured text source lives no longer
    // than the button does.
    QObject::connect(button, &QToolButton::clicked, button,
                     [button, text = std::move(text), heading = std::move(heading), panel] {
                         // The text may have changed since the button was made, so the pop-up help
                         // is renewed along with what the click shows.
                         button->setWhatsThis(popUpText(text()));
                         if (panel == HelpPanel::Modal)
                             showInformationBox(button, text());
                         else
                             showInformationPanel(button, text(), heading);
                     });
    return button;
}

namespace {

// The search begins with the widget itself, so a main window finds itself; null means that no
// parent is one.
QWidget* mainWindowOf(QWidget* widget) {
    for (QWidget* each = widget; each; each = each->parentWidget())
        if (qobject_cast<QMainWindow*>(each)) return each;
    return nullptr;
}

/// The information panel's heading, frame, text and "Avbryt", laid out in `panel`.
void fillInformationPanel(QWidget* panel) {
    panel->setWindowTitle(Strings(1816));  // Information
    constexpr int twipsPerPixel = 15;
    // The size comes to 8190 / 15 = 546 by 5085 / 15 = 339 pixels.
    panel->resize(8190 / twipsPerPixel, 5085 / twipsPerPixel);
    auto* layout = new QVBoxLayout(panel);
    QLabel* heading = headingLabel(Strings(1816));  // Information
    // The callers look this label and the text label up by these names and use the result
    // unchecked, so the names must agree.
    heading->setObjectName("Label1");
    layout->addWidget(heading);
    auto* frame = new QGroupBox(Strings(1816));  // Information
    frame->setObjectName("Frame1");
    QLabel* text = plainLabel({});
    text->setObjectName("Ifotxt");
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    (new QVBoxLayout(frame))->addWidget(text);
    layout->addWidget(frame, 1);
    auto* cancel = new QPushButton(Strings(287));  // Cancel
    cancel->setObjectName("cancel");
    // Closing serves both uses: it deletes the panel, which has the delete-on-close attribute, and
    // ends the modal box's exec().
    QObject::connect(cancel, &QPushButton::clicked, panel, &QWidget::close);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(cancel);
    layout->addLayout(row);
}

QWidget* newInformationPanel(QWidget* owner) {
    // The window flag makes it a top-level window in spite of its parent, which is also what lets
    // the search among top-level widgets find it again.
    auto* panel = new QWidget(owner, Qt::Window);
    panel->setObjectName("Infobox");
    panel->setAttribute(Qt::WA_DeleteOnClose);
    fillInformationPanel(panel);
    return panel;
}

/// The name of the main window's child window, the one that shows the results; empty without one.
QString childWindowName(QWidget* asking) {
    QWidget* main = mainWindowOf(asking->window());
    // A window that has no main window among its parents falls back on the first one that the
    // application lists.
    for (QWidget* each : QApplication::topLevelWidgets())
        if (!main && qobject_cast<QMainWindow*>(each)) main = each;
    if (!main) return {};
    for (QWidget* child : main->findChildren<QWidget*>())
        if (child->property("childWindow").toBool()) return child->objectName();
    return {};
}

}  // namespace

QWidget* showInformationPanel(QWidget* asking, const QString& text, const QString& heading) {
    QWidget* window = asking->window();
    QWidget* panel = nullptr;
    for (QWidget* each : QApplication::topLevelWidgets())
        if (each->objectName() == "Infobox") panel = each;
    // The panel belongs to the window that asked, so that it goes with it, and stays in front of it.
    if (!panel)
        panel = newInformationPanel(window);
    else if (panel->parentWidget() != window)
        panel->setParent(window, Qt::Window);
    panel->findChild<QLabel*>("Ifotxt")->setText(text);
    panel->findChild<QLabel*>("Label1")->setText(heading.isEmpty() ? Strings(1816) : heading);  // Information
    QWidget* main = mainWindowOf(window);
    QWidget* corner = main ? main : window;
    panel->move(corner->mapToGlobal(QPoint(0, 0)));
    // Giving a widget a new parent hides it, so a panel taken over from another window needs this
    // as much as a new one.
    panel->show();
    panel->raise();
    return panel;
}

void showInformationBox(QWidget* asking, const QString& text) {
    QDialog box(asking->window());
    box.setObjectName("nci_box");
    fillInformationPanel(&box);
    box.findChild<QLabel*>("Ifotxt")->setText(text);
    // With no child window to name, the heading keeps its own word.
    if (const QString name = childWindowName(asking); !name.isEmpty())
        box.findChild<QLabel*>("Label1")->setText(name);
    const QScreen* screen = asking->screen();
    box.move(screen ? screen->availableGeometry().topLeft() : QPoint(0, 0));
    // Blocks until the box is closed; the box lives on the stack and goes as this function
    // returns.
    box.exec();
}

// The layout is returned without a parent: the caller has to put it into a window's layout, which
// then takes charge of the widgets.
QHBoxLayout* footer(const QList<QWidget*>& extras, QDialogButtonBox* buttons) {
    auto* layout = new QHBoxLayout;
    for (QWidget* extra : extras) layout->addWidget(extra);
    layout->addStretch();
    layout->addWidget(buttons);
    return layout;
}

QLabel* plainLabel(const QString& text) {
    auto* label = new QLabel(text);
    // Left to itself, QLabel guesses from the text whether it is rich text, and would render any
    // tags in it.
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

QWidget* progressBar(const QString& name, QWidget* parent) {
    auto* bar = new QWidget(parent);
    bar->setObjectName(name);
    bar->setAutoFillBackground(true);
    QPalette colour = bar->palette();
    colour.setColor(QPalette::Window, colour.color(QPalette::Highlight));
    bar->setPalette(colour);
    return bar;
}

QLabel* warningNotice(const QString& text) {
    QLabel* label = noteLabel(text);
    label->setStyleSheet("background: #fdecea; color: #a01c10; border: 1px solid #e3a59e; padding: 5px;");
    return label;
}

// Starts from an empty palette, so a colour set by an earlier call and left out now goes back to
// the inherited one.
void setColours(QWidget* widget, const QColor& text, const QColor& ground) {
    QPalette palette;
    if (text.isValid()) palette.setColor(QPalette::WindowText, text);
    if (ground.isValid()) palette.setColor(QPalette::Window, ground);
    widget->setPalette(palette);
    // A child widget paints its Window colour only when it fills its own background.
    widget->setAutoFillBackground(ground.isValid());
}

void setFieldGround(QWidget* field, const QColor& ground) {
    QPalette palette;
    if (ground.isValid())
        for (const auto role : {QPalette::Base, QPalette::Button}) palette.setColor(role, ground);
    field->setPalette(palette);
}

// Qt takes a single "&" as the mark of a shortcut key: "Heat & Power" becomes "Heat && Power",
// which shows as "Heat & Power".
QString literalCaption(QString text) { return text.replace('&', "&&"); }

QString popUpText(const QString& text) {
    // The conversion wraps even an empty text in paragraph tags, which would no longer count as
    // empty and would pop up a blank tip.
    return text.isEmpty() ? text : Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}

bool isOffered(const QWidget* widget) {
    // A widget inside a disabled parent counts as disabled too, so this needs no climb.
    if (!widget->isEnabled()) return false;
    for (; widget && !widget->isWindow(); widget = widget->parentWidget()) {
        // The stack hides each page that is not in front, so a page is judged by whether its tab
        // is visible, not by its own hidden state.
        if (const QTabWidget* tabs = tabsOf(widget)) {
            // Widgets that have not been shown yet also count as hidden; the attribute singles out
            // those hidden by an explicit call.
            if (!tabs->isTabVisible(tabs->indexOf(widget))) return false;
        } else if (widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide)) {
            return false;
        }
    }
    return true;
}

void reveal(QWidget* widget) {
    // Each level is handled on the way up, so nested tabs all turn to the widget and nested scroll
    // areas all bring it into view.
    for (QWidget* outer = widget; outer && !outer->isWindow(); outer = outer->parentWidget()) {
        if (QTabWidget* tabs = tabsOf(outer)) tabs->setCurrentWidget(outer);
        if (auto* area = qobject_cast<QScrollArea*>(outer)) area->ensureWidgetVisible(widget);
    }
    widget->setFocus();
}

OverlayPanel::OverlayPanel(QWidget* window, const QString& name, const QString& text) {
    auto* label = new QLabel(text, window);
    label->setObjectName(name);
    label->setFrameStyle(QFrame::Panel | QFrame::Raised);
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    label->adjustSize();
    // Leaves 20 pixels free at each side of the text and 10 above and below.
    label->resize(label->width() + 40, label->height() + 20);
    label->move((window->width() - label->width()) / 2, (window->height() - label->height()) / 2);
    label->show();
    // Paints at once instead of waiting for the event loop, which long work that follows would
    // hold up.
    label->repaint();
    panel_ = label;
}
// The label is also a child of the window, so the window has to outlive this object, or the label
// would be deleted twice.
OverlayPanel::~OverlayPanel() { delete panel_; }

// Qt stacks override cursors, so nested objects work: the usual cursor returns when the outermost
// one goes.
BusyCursor::BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
BusyCursor::~BusyCursor() { QApplication::restoreOverrideCursor(); }

void mayHide(QWidget* widget) { widget->setProperty("mayHide", true); }

// A widget never marked has no such property, which reads as false.
bool isHideable(const QWidget* widget) { return widget->property("mayHide").toBool(); }

void matchWidths(const QList<QWidget*>& widgets) {
    int widest = 0;
    for (QWidget* widget : widgets) {
        // Lifts the minimum of an earlier call before measuring. Wishes of 80, 120 and 95 then
        // give all three a minimum of 120.
        widget->setMinimumWidth(0);
        widest = std::max(widest, widget->sizeHint().width());
    }
    for (QWidget* widget : widgets) widget->setMinimumWidth(widest);
}
