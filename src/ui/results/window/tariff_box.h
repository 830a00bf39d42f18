#pragma once

#include <QFrame>

class Bindings;
class QLabel;
class QTimer;
class Workspace;

/// The bill of a unit that is paid by tariff, popped up over the results while the pointer is on that unit's
/// cost, and put away again five seconds later. Its buttons act on the unit shown last.
class TariffPopUp : public QFrame {
public:
    TariffPopUp(Bindings& bindings, Workspace& workspace, QWidget* parent);

    /// Shows the bill of `unit` (counted from 0) with its top left at `place` in the parent's coordinates;
    /// a unit without a tariff's bill shows nothing.
    void showFor(int unit, QPoint place);
    int unit() const { return unit_; }

private:
    void editTariffOfUnit();

    Workspace& workspace_;
    QLabel* text_;
    QTimer* hide_;
    int unit_ = 0;
};
