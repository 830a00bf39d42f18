#pragma once

#include <QDialog>
#include <QList>

class QCheckBox;
class QComboBox;
class QLabel;
class Workspace;

/// The mean indoor temperature of the latest run by day, by night and over the 24 hours, for working days,
/// weekends and the whole week, over a chosen period. It shows the run as it was when a period or the
/// decimals were last chosen.
class IndoorMeanWindow : public QDialog {
public:
    IndoorMeanWindow(Workspace& workspace, QWidget* parent);

    /// Shows the chosen period of the latest run.
    void refresh();

private:
    Workspace& workspace_;
    QComboBox* period_;
    QCheckBox* decimals_;
    QList<QLabel*> heads_;   ///< working days, weekends, the period
    QList<QLabel*> values_;  ///< by row day, night, 24 hours; each working days, weekends, the period
};
