#pragma once

#include <QFrame>

/// What the fan picture looks like with different settings. It lies over the top left corner of the dialog
/// that shows it, until its Cancel hides it again.
class FanExamplesPanel : public QFrame {
public:
    explicit FanExamplesPanel(QWidget* parent);
    /// Shows the panel over the top left corner of its parent.
    void showAtCorner();

private:
    QWidget* cancel_ = nullptr;
};
