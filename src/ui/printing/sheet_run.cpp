#include "ui/printing/sheet_run.h"

#include <QLabel>
#include <QPrinterInfo>
#include <QProgressDialog>

#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "project/project.h"
#include "ui/kit/dialog.h"
#include "ui/kit/print_command.h"
#include "ui/kit/prompts.h"
#include "ui/kit/workspace.h"
#include "ui/printing/preview.h"
#include "ui/printing/print_choices.h"

namespace {

QString choiceKey(const SheetChoice& choice) {
    return QString("%1/%2/%3")
        .arg(static_cast<int>(choice.sheet))
        .arg(static_cast<int>(choice.dayType))
        .arg(choice.variant);
}

}  // namespace

SheetSources SheetRun::sources(const Tables& tables) const {
    return {workspace_.project(),    workspace_.run(), workspace_.climate(),    workspace_.settings(),
            &workspace_.libraries(), tables,           workspace_.previousRun()};
}

int SheetRun::pagesOf(const SheetChoice& choice, const Tables& tables) {
    const SheetSources all = sources(tables);
    if (!willPrint(all, choice)) return 0;
    // The result tables depend on the choice of run; the rest only on the project, which stays as it is
    // while a dialog is open.
    const bool cached = choice.sheet != PrintedSheet::ResultTable;
    const QString key = choiceKey(choice);
    if (cached)
        if (const auto found = pageCache_.find(key); found != pageCache_.end()) return found->second;
    SheetChoice always = choice;
    always.autoOnly = false;
    const int pages = pageCountOf(letterheadOf(workspace_), selectionPrintout(all, {always}));
    if (cached) pageCache_[key] = pages;
    return pages;
}

int SheetRun::total(const QList<SheetChoice>& chosen, const Tables& tables) {
    int total = 0;
    for (const SheetChoice& choice : chosen) total += pagesOf(choice, tables);
    return total;
}

Printout SheetRun::printout(const QList<SheetChoice>& chosen, const Tables& tables) {
    auto all = std::make_shared<SheetSources>(sources(tables));
    const Printout sheets = selectionPrintout(
        *all, chosen,
        [this](const QString& sheet, const QString& message) { return askAfterFailure(sheet, message); });
    return [all, sheets](PrintJob& job) { sheets(job); };
}

AfterFailure SheetRun::askAfterFailure(const QString& sheet, const QString& message) {
    // Printing failed: what went wrong. Stop printing, Go on with the next sheet, Back to the choice
    const auto answer = Prompts(dialog_, Strings(2774))
                            .choose(Strings(2773) + ' ' + sheet + '\n' + message,
                                    {Strings(28041), Strings(28042), Strings(28046)}, 1);
    stopped_ = answer == 0;
    return answer == 1 ? AfterFailure::Continue : AfterFailure::Stop;
}

bool SheetRun::print(const QList<SheetChoice>& chosen, const Tables& tables, bool together) {
    stopped_ = false;
    if (together) return ::print(dialog_, workspace_, printout(chosen, tables)) || stopped_;
    bool printed = false;
    for (const SheetChoice& choice : chosen) {
        if (pagesOf(choice, tables) == 0) continue;
        if (!::print(dialog_, workspace_, printout({choice}, tables))) return printed || stopped_;
        printed = true;
    }
    return printed;
}

void SheetRun::preview(const QList<SheetChoice>& chosen, const Tables& tables) {
    previewPrintout(dialog_, workspace_, printout(chosen, tables));
}

QString printerCaption(Workspace& workspace) {
    const QPrinterInfo preferred = QPrinterInfo::printerInfo(workspace.settings().printerName);
    const QString name = preferred.isNull() ? QPrinterInfo::defaultPrinterName() : preferred.printerName();
    return Strings(2761) + (name.isEmpty() ? QString("PDF") : name);  // Printing on
}

QPushButton* addPageCount(Dialog& dialog, Workspace& workspace, std::function<int()> pages,
                          std::function<void(const StandardPrint& set, int storedRuns)> loadStandard) {
    QLabel* count = dialog.bindings().label(
        [pages = std::move(pages)] { return Strings(3617) + "  " + QString::number(pages()); });
    count->setObjectName("ToBeWr");
    dialog.form().add(count);
    return dialog.bindings().button(Strings(3615),  // Standard printout
                                    [&workspace, loadStandard = std::move(loadStandard)] {
                                        loadStandard(workspace.settings().standardPrint,
                                                     workspace.project().storedRuns.StaplesPropNrOfCol);
                                    });
}
