#pragma once

// The report generator: one report definition at a time, its panels, and the making of the report.

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>

#include "ui/kit/print_command.h"
#include "ui/reports/report_session.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QStackedWidget;
class QAction;
class QPushButton;

/// What the report window needs of the shell besides the workspace.
struct ReportHost {
    /// Whether the open project has changes that are not saved.
    std::function<bool()> unsaved;
    /// Saves the open project; false when it was not saved.
    std::function<bool()> save;
    /// Opens a finished report with the desktop's word processor.
    std::function<void(const QString&)> open;
};

class Messages;

class ReportWindow : public QDialog, public FreeTextSource {
public:
    ReportWindow(Workspace& workspace, ReportHost host, QWidget* parent);
    ~ReportWindow() override;

    ReportSession& session() { return *session_; }
    QString freeText(int n) const override { return session_->freeText(n); }

    /// Lists the definitions of the report folder and the shipped ones.
    void refreshDefinitions();
    /// Reads the definition of that name, as choosing it in the list does.
    void selectDefinition(const QString& name);
    /// Receives the simulations' data; false when the user stopped it.
    bool receiveData();
    /// Receives the data and fills the report; gives the report's path, or nothing. The report is a .docx
    /// file written here, so there is no word processor's open document whose shapes could be counted.
    QString GenerateWordReport();
    /// Where the filled report goes: the save folder if one is chosen, else beside the project.
    QString reportPath() const;

    // The panels, each as a modal window.
    void showVariables();
    void showSimulationFiles();
    void showProperties();
    void editDiagram(int diagram);  ///< from 1, or 0 to add one

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildStartPage();
    void buildDefinitionPage();
    void refresh();
    void newDefinition();
    void saveDefinition();
    void Describe();
    void chooseTemplate();
    void unlockEditing();

    std::unique_ptr<ReportSession> session_;
    std::unique_ptr<Messages> told_;  ///< where the catalogue tells of a variable that has no value
    ReportHost host_;
    QStringList definitionPaths_;
    QStackedWidget* pages_;
    QListWidget *definitions_, *diagrams_;
    QLabel *arrow_, *selectHelp_, *description_, *saveArea_;
    std::array<QLabel*, 4> InstLabel{};
    std::array<QLineEdit*, 6> refFiles_{};
    std::array<QLabel*, 6> refFileLabels_{};
    std::array<QPushButton*, 6> refFileGet_{};
    QWidget* selectedReport_;
    QLineEdit *templateName_, *reportName_, *referenceFile_;
    QCheckBox* saveReport_;
    QPushButton *edit_, *generate_, *diagramDel_;
    QAction *saveEntry_, *generateEntry_;
    /// The template path that "Generate the word file" was last set from.
    std::optional<QString> templateChecked_;
    int NrOfFiles = 0;
    QStringList lastReception_;  ///< the lines of the received simulations

public:
    const QStringList& receivedSimulations() const { return lastReception_; }
};
