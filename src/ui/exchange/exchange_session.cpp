#include "ui/exchange/exchange_session.h"

#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "ui/kit/widgets.h"

#include <QApplication>
#include <QClipboard>
#include <QWidget>

#include "exchange/energy_summary.h"
#include "exchange/full_results_sheet.h"
#include "project/library/libraries.h"
#include "project/project.h"
#include "results/run.h"
#include "ui/exchange/confirm_export_dialog.h"
#include "ui/exchange/curve_export_dialog.h"
#include "ui/exchange/export_menu_dialog.h"
#include "ui/exchange/export_template_dialog.h"
#include "ui/exchange/import_window.h"
#include "ui/exchange/input_export_dialog.h"
#include "ui/exchange/variable_table_window.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/prompts.h"
#include "ui/kit/workbook_command.h"
#include "ui/kit/workspace.h"
#include "ui/results/window/results_window.h"

ExchangeSession& ExchangeSession::of(QWidget& mainWindow, Workspace& workspace) {
    for (QObject* child : mainWindow.children())
        if (auto* session = dynamic_cast<ExchangeSession*>(child)) return *session;
    return *new ExchangeSession(mainWindow, workspace);
}

ExchangeSession::ExchangeSession(QWidget& mainWindow, Workspace& workspace)
    : QObject(&mainWindow), mainWindow_(mainWindow), workspace_(workspace) {}

template <class Window>
void ExchangeSession::showOnce() {
    // Each window is open at most once; asking again brings it to the front. A closed one is made afresh, so
    // that it shows the state of this moment. Each stores what it edits itself: the project, the templates
    // or the settings.
    openBesideStoringItself<Window>(&mainWindow_, [this] { return new Window(*this, &mainWindow_); });
}

template <class Window>
void ExchangeSession::showOverMainWindow() {
    // The main window takes no input while the export is open, as the export is of the project as it stands.
    showBeside<Window>(&mainWindow_, [this] {
        auto* window = new Window(*this, &mainWindow_);
        window->setWindowModality(Qt::WindowModal);
        return window;
    });
}

void ExchangeSession::exportResults() {
    if (workspace_.settings().ExcelExportVersion != 2 || resultsQuick) {
        if (copyResultsTable) copyResultsTable();
        return;
    }
    if (exportTemplate.Act_NrOfRun <= 0 || exportTemplate.MakeExcelSheet != 1)
        showOnce<ExportTemplateDialog>();
    else
        showOnce<ConfirmExportDialog>();
}

// The entry does what its caption says: the results' spreadsheet under "Exportera indata" would hand over
// the results where the input was asked for.
void ExchangeSession::runSingleExport() {
    if (ExportSettings[0] == 1) return openInputExport();
    if (ExportSettings[0] == 2) return openCurveExport();
    if (copyResultsTable) copyResultsTable();
}

QString ExchangeSession::singleExportCaption() {
    switch (ExportSettings[0]) {
        case 1: singleCaption_ = Strings(30276); break;  // Export input data
        case 2: singleCaption_ = Strings(30277); break;  // Export curves
        case 3: singleCaption_ = Strings(30278); break;  // Export results
        default: break;
    }
    return singleCaption_;
}

void ExchangeSession::exportSummary() {
    const Run* run = workspace_.run();
    if (!run) return;
    const Sheet sheet = energySummarySheet(*run, *run->inputs, workspace_.libraries().EnergyCatalogue,
                                           workspace_.projectPath(), "kWh/År");
    if (workspace_.settings().ExcelExportToClipboard) {
        QApplication::clipboard()->setText(energySummaryBlock(sheet));
        return;
    }
    exportWorkbook(&mainWindow_, workspace_, {sheet});
}

void ExchangeSession::exportFullResults() {
    const Project& project = workspace_.project();
    const FullResultsSource source{project.storedRuns, workspace_.settings(), workspace_.projectPath(),
                                   project.Pv_ChangeTime};
    Prompts messages(&mainWindow_, Strings(32432));  // Incomplete
    const RedResultsWindow red(mainWindow_);         // for as long as the sheet is being written
    const Sheet sheet = fullResultsSheet(exportTemplate, source, &messages);
    if (const QString copied = fullResultsClipboard(exportTemplate, sheet); !copied.isEmpty())
        QApplication::clipboard()->setText(copied);
    exportWorkbook(&mainWindow_, workspace_, {sheet});
}

void ExchangeSession::openTemplateDialog() { showOnce<ExportTemplateDialog>(); }
void ExchangeSession::openInputExport() { showOverMainWindow<InputExportDialog>(); }
void ExchangeSession::openCurveExport() { showOverMainWindow<CurveExportDialog>(); }
void ExchangeSession::openMenuSettings() { showOnce<ExportMenuDialog>(); }
void ExchangeSession::openImport() { showOnce<ImportWindow>(); }
void ExchangeSession::openVariableTable() { showOnce<VariableTableWindow>(); }
