#pragma once

#include "ui/kit/dialog.h"

class ExchangeSession;
class QTableWidget;

/// The per-class variables of the last run, six at a time over four classes, and all of them to a file.
class VariableTableWindow : public Dialog {
public:
    VariableTableWindow(ExchangeSession& session, QWidget* parent);

private:
    void showClasses(int firstClass, int firstVariable);
    void toFile();

    ExchangeSession& session_;
    int firstClass_ = -50;
    int firstVariable_ = 1;
    QTableWidget* grid_;
};
