/*
 * Registers the exchange dialogs and windows with the gallery, each under a name and with an
 * expression that builds it with no parent. Most entries pass the session tied to one hidden main
 * window, while the older curve dialog takes the workspace directly. Small helpers bring a window
 * into a particular state before handing it over, by setting a session flag, triggering an action
 * or filling in curves.
 */
#include "support/gui/gallery.h"

#include <QAction>
#include <QPushButton>

#include "core/texts.h"

#include "ui/exchange/confirm_export_dialog.h"
#include "ui/exchange/curve_export_dialog.h"
#include "ui/exchange/exchange_session.h"
#include "ui/exchange/export_menu_dialog.h"
#include "ui/exchange/export_template_dialog.h"
#include "ui/exchange/import_window.h"
#include "ui/exchange/input_export_dialog.h"
#include "ui/exchange/variable_table_window.h"
#include "ui/results/balance/balance_detailed_day_window.h"

namespace {

/// The session of a main window that the gallery does not show.
ExchangeSession& sessionOf(TestWorkspace& workspace) {
    // Created on the first call, when the application object that a QWidget needs can already
    // exist. Later calls pass this same window, and it is never deleted.
    static QWidget* mainWindow = new QWidget;
    return ExchangeSession::of(*mainWindow, workspace);
}

QWidget* projectMode(TestWorkspace& workspace) {
    ExchangeSession& session = sessionOf(workspace);
    // The session is held by reference, so the flag is set in the session itself, before the
    // dialog is built from it.
    session.exportTemplate.MakeExcelSheet = 1;
    return new ExportTemplateDialog(session, nullptr);
}

/// The dialog with its preview of the sheet open.
QWidget* withPreview(TestWorkspace& workspace) {
    auto* dialog = new ExportTemplateDialog(sessionOf(workspace), nullptr);
    // An entry that opens a submenu may carry the same text, so those with a menu are passed over
    // and the first plain one is triggered.
    for (QAction* entry : dialog->findChildren<QAction*>())
        if (entry->text() == Strings(32452) && !entry->menu()) {
            entry->trigger();
            break;
        }
    return dialog;
}

/// The preview of the year by temperature of the heating coil and the radiators.
QWidget* curvePreviewOf(TestWorkspace& workspace) {
    // A copy, so the columns chosen here leave the session's own curves as they were.
    CurveChoice choice = sessionOf(workspace).curves;
    choice.columns[0] = 3;
    choice.columns[1] = 4;
    auto* window = new ShowDetailedDay(workspace, nullptr);
    fillWithCurves(*window,
                   curvePreview(*workspace.run(), workspace.project(), workspace.climate(), choice, 0), 0);
    return window;
}

}  // namespace

GALLERY_WINDOW(ExportTemplate, new ExportTemplateDialog(sessionOf(workspace), nullptr))
GALLERY_WINDOW(ExportTemplateSeries, projectMode(workspace))
GALLERY_WINDOW(ExportTemplatePreview, withPreview(workspace))
GALLERY_WINDOW(ConfirmExport, new ConfirmExportDialog(sessionOf(workspace), nullptr))
GALLERY_WINDOW(InputDataExport, new InputExportDialog(sessionOf(workspace), nullptr))
GALLERY_WINDOW(CurveExport, new CurveExportDialog(sessionOf(workspace), nullptr))
GALLERY_WINDOW(CurvePreview, curvePreviewOf(workspace))
GALLERY_WINDOW(ExportMenuSettings, new ExportMenuDialog(sessionOf(workspace), nullptr))
GALLERY_WINDOW(VariableTable, new VariableTableWindow(sessionOf(workspace), nullptr))
GALLERY_WINDOW(SpreadsheetImport, new ImportWindow(sessionOf(workspace), nullptr))

#include "ui/exchange/older_curve_dialog.h"

GALLERY_WINDOW(OlderCurveExport, new OlderCurveDialog(workspace, nullptr))
GALLERY_WINDOW(OlderCurveExportTestPanel, [&] {
    auto* dialog = new OlderCurveDialog(workspace, nullptr);
    // The button is looked up by object name and used at once, so this name must match the one in
    // the dialog.
    dialog->findChild<QPushButton*>("TestRefShow")->click();
    return dialog;
}())
