#pragma once

#include <QObject>
#include <array>
#include <functional>

#include "exchange/curve_export.h"
#include "exchange/export_template.h"

class QWidget;
class Workspace;

/// What the exchange with workbooks and text files keeps for as long as the program runs: the export
/// template, how the menu offers the exports, and the curve export's last choices. Nothing of it is stored.
/// Which layout the results take, and whether the summary goes to the clipboard, are program settings.
class ExchangeSession : public QObject {
public:
    /// The main window's session, made on first use.
    static ExchangeSession& of(QWidget& mainWindow, Workspace& workspace);

    ExcelResults_Class exportTemplate;
    /// How the File menu offers the exports: the single export (0 none, 1 input data, 2 curves, 3 results),
    /// then show and quick mode of input data, curves and results.
    static constexpr std::array<std::int16_t, 7> defaultExportSettings{0, 1, 0, 1, 0, 1, 0};
    std::array<std::int16_t, 7> ExportSettings = defaultExportSettings;
    /// The check mark of the results-to-workbook entry: it copies the results table at once.
    bool resultsQuick = false;
    CurveChoice curves;

    /// Saves the open project under a path, which it then takes; set by the shell.
    std::function<void(const QString&)> saveProjectAs;
    /// The results window's copy of its table to a workbook; set by the shell.
    std::function<void()> copyResultsTable;

    /// The menu's results to a workbook.
    void exportResults();
    /// The menu's single export entry.
    void runSingleExport();
    void exportSummary();
    /// The fixed sheet of the stored runs, with its first run's figures on the clipboard.
    void exportFullResults();
    void openTemplateDialog();
    void openInputExport();
    void openCurveExport();
    void openMenuSettings();
    void openImport();
    void openVariableTable();

    /// The caption of the single export entry: that of the export chosen, or the one it had before while the
    /// settings name no export of its own.
    QString singleExportCaption();

    QWidget& mainWindow() const { return mainWindow_; }
    Workspace& workspace() const { return workspace_; }

private:
    ExchangeSession(QWidget& mainWindow, Workspace& workspace);
    QString singleCaption_ = "Export";
    template <class Window>
    void showOnce();
    /// The same for a window over which the main window waits until it closes.
    template <class Window>
    void showOverMainWindow();

    QWidget& mainWindow_;
    Workspace& workspace_;
};
