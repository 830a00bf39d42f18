/*
 * Hands the workspace's current run to the workbook writer, by one shared path that either starts
 * a workbook or adds to one. The dialog, which leaves the other windows usable, takes a comment
 * first and then adds the run, or turns the function off instead.
 */
#include "ui/exchange/confirm_export_dialog.h"

#include "core/texts.h"
#include "ui/kit/widgets.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>

#include "exchange/result_workbook.h"
#include "project/project.h"
#include "results/run.h"
#include "ui/exchange/exchange_session.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"

namespace {

// The run is looked up at the time of the call, so the dialog writes the one that is current at
// OK, not at opening. Without a run it warns and writes nothing.
void runSeries(ExchangeSession& session, ExcelResults_Class& layout, QWidget* parent, bool start) {
    Workspace& workspace = session.workspace();
    Prompts prompts(parent, Strings(30251));  // Write results to a workbook
    const Run* run = workspace.run();
    if (!run) return prompts.warn(Strings(24500));  // Nothing to export
    const ExportSource source{*run, *run->inputs, workspace.projectPath()};
    const SaveRunProject save = [&session](const QString& path) {
        // The session may have no way to save, and then a request to do so is passed over.
        if (session.saveProjectAs) session.saveProjectAs(path);
    };
    if (start)
        StartExcelDoc(layout, source, prompts, save);
    else
        AddExcelDoc(layout, source, prompts, save);
}

}  // namespace

void addRunToWorkbook(ExchangeSession& session, ExcelResults_Class& layout, QWidget* parent) {
    runSeries(session, layout, parent, false);
}

void startRunWorkbook(ExchangeSession& session, ExcelResults_Class& layout, QWidget* parent) {
    runSeries(session, layout, parent, true);
}

ConfirmExportDialog::ConfirmExportDialog(ExchangeSession& session, QWidget* parent)
    : Dialog(Strings(30251), parent),  // Write results to a workbook
      session_(session),
      comment_(session.exportTemplate.Kommentar) {
    setModal(false);
    buttonBox()->button(QDialogButtonBox::Ok)->setText(Strings(31646));      // Ok
    buttonBox()->button(QDialogButtonBox::Cancel)->setText(Strings(23220));  // Cancel
    form().heading(Strings(30252));                                          // File name
    QLabel* name = headingLabel(session.exportTemplate.nextRunCaption());
    QFont font = name->font();
    // Qt gives a point size of -1 for a font set in pixels, so that kind is scaled by its pixel
    // size, in whole numbers: 15 becomes 22.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 1.5);
    else
        font.setPixelSize(font.pixelSize() * 3 / 2);
    font.setBold(true);
    name->setFont(font);
    form().add(named("FilnameNameLabel", name));
    // The run goes in with the comment in the box, which starts as the template's.
    const Row comment = form().text(Strings(30253) /* Comment */, comment_).named("FileNameSimId_Text");
    comment.control()->setFont(font);  // as large and bold as the name
    form().check(Strings(30254) /* Turn this function off */, stop_).named("ThisFunctionStop");
}

bool ConfirmExportDialog::confirm() {
    ExcelResults_Class& layout = session_.exportTemplate;
    // Turning the function off comes before the workbook check, so it works with no workbook
    // chosen; the run is not written and an edited comment is dropped.
    if (stop_) {
        layout.MakeExcelSheet = 0;
        return true;
    }
    if (layout.Exceldok.isEmpty()) {
        Prompts(this, Strings(30255)).withoutIcon().warn(Strings(30256));  // Incomplete: no workbook chosen
        return false;
    }
    // Stored before the writing, which gets the comment through the template; the next dialog
    // starts from it too.
    layout.Kommentar = comment_;
    addRunToWorkbook(session_, layout, this);
    return true;
}
