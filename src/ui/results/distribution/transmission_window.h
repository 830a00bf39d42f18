#pragma once

#include <QDialog>
#include <QList>

class QCheckBox;
class QLabel;
class QLineEdit;
class Workspace;

/// The year's losses per m² through the opaque envelope, the windows and doors, the base and the air leakage,
/// summed over the outdoor-temperature classes of the latest run from typed UA-values and temperatures, or
/// from the project's own and the run's indoor temperatures. It changes nothing. Its texts are Swedish in
/// every language.
class TransmissionWindow : public QDialog {
public:
    TransmissionWindow(Workspace& workspace, QWidget* parent);

private:
    void calculate();

    Workspace& workspace_;
    QLineEdit* indoor_;
    QList<QLineEdit*> inputs_;  ///< openings, opaque, base, temperature under the base, leakage
    QList<QLabel*> units_;
    QCheckBox* fromRun_;
    QList<QList<QLabel*>> results_;  ///< opaque, openings, base, leakage, sum; each whole year, day, night
};
