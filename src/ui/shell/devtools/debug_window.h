#pragma once

#include <QDialog>
#include <QStringList>

#include "core/indices.h"

class QCheckBox;
class QLineEdit;
struct Run;
class Workspace;

/// The balance trace of a run, as the classes around the climate's range and columns 1 to 70 of the trace
/// codes. This program's calculation leaves no codes there, so each is 0.
QStringList balanceTraceLines(const Run* run);

/// A developer's window: five drawing aids, the movable solar protection of the first surface typed
/// straight in, and a button that writes the balance trace of the last run to a file.
class DebugWindow : public QDialog {
public:
    DebugWindow(Workspace& workspace, QWidget* parent);

    void accept() override;

private:
    void writeTrace();

    Workspace& workspace_;
    QList<QCheckBox*> flags_;
    QList<QLineEdit*> shading_;  ///< on, direct and diffuse, each at the low and at the high temperature
};
