#pragma once

// Small widgets that need no draft, and questions about widgets.

#include <QString>

#include "ui/kit/bound.h"

class QLabel;
class QTabWidget;
class QToolButton;
class QWidget;

/// A "?" button that shows `text` in a pop-up beside it.
QToolButton* helpButton(LiveText text);

/// A label that never takes its text for markup, so it is safe for texts that users have written.
QLabel* plainLabel(const QString& text = {});
QLabel* headingLabel(const QString& text = {});
/// A paragraph that wraps.
QLabel* noteLabel(const QString& text = {});

/// The tab widget of which `widget` is a page, if any.
QTabWidget* tabsOf(const QWidget* widget);

/// Whether the user can get at `widget` now: it is enabled, and shown or behind a tab.
bool isOffered(const QWidget* widget);

/// Turns to the tab and scrolls to the place where `widget` lies, and gives it the focus.
void reveal(QWidget* widget);

/// Shows the busy cursor for as long as it lives.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};
