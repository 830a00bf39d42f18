#pragma once

// The smaller panels of the report window: the simulation files, the split sign, a diagram.

#include <QDialog>

#include "ui/reports/report_session.h"

class GraphOption;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QComboBox;
class QListWidget;
class QPushButton;

/// The reference object and the further simulation files; its "Receive data" runs `receive`, which gives the
/// lines of the simulations received, or none when the user stopped it, and lists them.
class SimulationFilesDialog : public QDialog {
public:
    SimulationFilesDialog(ReportSession& session, std::function<QStringList()> receive, QWidget* parent);

private:
    void refresh();

    ReportSession& session_;
    QListWidget* files_;
    QLabel* mschart_;
    QLineEdit* reference_;
    QButtonGroup* option_;
    QCheckBox* multireport_;
};

/// The character that splits the fields of the definition file.
class PropertiesDialog : public QDialog {
public:
    PropertiesDialog(ReportSession& session, QWidget* parent);
    static QStringList signList();

private:
    ReportSession& session_;
    QComboBox* signs_;
};

/// Adding or editing a diagram: its name in the template and the chart definition it is drawn from, with a
/// preview of its bars.
class DiagramDialog : public QDialog {
public:
    /// `diagram` from 1, or 0 to add one.
    DiagramDialog(ReportSession& session, int diagram, QWidget* parent);

private:
    void confirm();
    void editChart();
    /// Prepares the panel: the chart definitions that the folder holds now, none chosen while a diagram is
    /// added (with a new diagram's values again), the diagram's own while one is edited.
    void prepare();

protected:
    /// A double click on the panel prepares it again.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    ReportSession& session_;
    int diagram_;
    /// The chart editor while it is open beside the dialog.
    ReportDiagram draft_;
    QListWidget* graphs_;
    QLineEdit* name_;
    QPushButton* ok_;
};

/// Lists the simulations just received, each with its first value; `wait` until the user closes the list.
void showReceived(const QStringList& lines, QWidget* parent, bool wait);

/// The chart definitions of the report folder, by file name.
QStringList chartDefinitionFiles(const QString& folder);
