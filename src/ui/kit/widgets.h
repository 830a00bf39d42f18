#pragma once

// Small widgets that need no draft, and questions about widgets.

#include <QList>
#include <QString>

#include <QColor>
#include "ui/kit/bound.h"

class QDialogButtonBox;
class QHBoxLayout;
class QLabel;
class QTabWidget;
class QToolButton;
class QWidget;

/// How a "?" button shows its text: on the panel beside the window, or on the modal box.
enum class HelpPanel { Beside, Modal };
/// A "?" button that shows `text` on the information panel, under `heading` where one is given.
QToolButton* helpButton(LiveText text, QString heading = {}, HelpPanel panel = HelpPanel::Beside);
/// The information panel: it shows `text` at the main window's top left corner and stays open beside the
/// window that asked until "Avbryt". There is one panel: a second text replaces the first. Its heading reads
/// "Information" unless `heading` is given.
QWidget* showInformationPanel(QWidget* asking, const QString& text, const QString& heading = {});
/// The modal information box: the panel's controls at the screen's top left corner, headed by the name of the
/// main window's child window, until "Avbryt".
void showInformationBox(QWidget* asking, const QString& text);

/// A label that never takes its text for markup, so it is safe for texts that users have written.
QLabel* plainLabel(const QString& text = {});
QLabel* headingLabel(const QString& text = {});
/// A paragraph that wraps.
QLabel* noteLabel(const QString& text = {});
/// A red strip with a text that must not be overlooked.
QLabel* warningNotice(const QString& text);
/// A bar in the highlight colour, for progress shown by its width; named `name`.
QWidget* progressBar(const QString& name, QWidget* parent);

/// The foot of a window that is not a kit dialog, laid out as a kit dialog's: `extras`, such as Print, at the
/// left and the standard buttons at the right.
QHBoxLayout* footer(const QList<QWidget*>& extras, QDialogButtonBox* buttons);

/// Gives a widget its own colours. One that is left out is the usual.
void setColours(QWidget* widget, const QColor& text, const QColor& ground = {});
/// The ground of a field, a list or a button, where its text stands; an invalid colour gives back the usual
/// one.
void setFieldGround(QWidget* field, const QColor& ground);

/// Marks a widget that is shown or hidden as the user works, so that its window keeps room for it.
void mayHide(QWidget* widget);
/// Whether `widget` was marked so.
bool isHideable(const QWidget* widget);

/// Makes the widgets at least as wide as the widest of them wants to be, so that what follows each of them
/// in its line stands in a column. Call it again when their captions or contents change.
void matchWidths(const QList<QWidget*>& widgets);

/// Gives a control the object name by which tests find it.
template <class Control>
Control* named(const QString& name, Control* control) {
    control->setObjectName(name);
    return control;
}

/// A caption for a button or menu entry that shows `text` as it is, with any "&" in it.
QString literalCaption(QString text);
/// A text for a tool tip or help pop-up that wraps, and is never taken for markup. Empty stays empty.
QString popUpText(const QString& text);

/// The tab widget of which `widget` is a page, if any.
QTabWidget* tabsOf(const QWidget* widget);

/// Whether the user can get at `widget` now: it is enabled, and shown or behind a tab.
bool isOffered(const QWidget* widget);

/// Turns to the tab and scrolls to the place where `widget` lies, and gives it the focus.
void reveal(QWidget* widget);

/// Shows a raised panel with `text` in the middle of `window`, named `name`, for as long as it lives.
class OverlayPanel {
public:
    OverlayPanel(QWidget* window, const QString& name, const QString& text);
    ~OverlayPanel();
    OverlayPanel(const OverlayPanel&) = delete;
    OverlayPanel& operator=(const OverlayPanel&) = delete;

private:
    QWidget* panel_;
};

/// Shows the busy cursor for as long as it lives.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};
