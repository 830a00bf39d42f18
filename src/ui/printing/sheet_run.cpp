/*
 * Counts, prints and previews the sheets that a print selection has ticked. Each way starts from
 * sources(), which gathers the project, run, climate and settings of the workspace with the chosen
 * tables. Counting lays a sheet out and keeps the number, while printing wraps the same layout in
 * a progress panel and a question for sheets that fail. That question leaves its answer in
 * stopped_, which print() clears at its start and reads at its end.
 */
#include "ui/printing/sheet_run.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPrinterInfo>
#include <QProgressBar>
#include <QVBoxLayout>
#include <algorithm>

#include "core/rounding.h"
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

/// The steps of the bar that follows the items of a sheet.
constexpr int stepBarWidth = 1000;

// Identifies a sheet in the page cache, as in "3/1/0" for sheet 3, day type 1 and variant 0. The
// autoOnly flag is left out because pages are counted with it off; a new field that affects the
// layout must be added here.
QString choiceKey(const SheetChoice& choice) {
    return QString("%1/%2/%3")
        .arg(static_cast<int>(choice.sheet))
        .arg(static_cast<int>(choice.dayType))
        .arg(choice.variant);
}

}  // namespace

// Put together anew at each call, so a count or print uses the run and settings of that moment.
SheetSources SheetRun::sources(const Tables& tables) const {
    return {workspace_.project(),
            workspace_.run(),
            workspace_.climate(),
            workspace_.settings(),
            &workspace_.libraries(),
            tables,
            workspace_.rememberedRun(RememberedCurve::Balance),
            workspace_.rememberedRun(RememberedCurve::Room),
            workspace_.rememberedRun(RememberedCurve::FreeHeat)};
}

int SheetRun::pagesOf(const SheetChoice& choice, const Tables& tables) {
    const SheetSources all = sources(tables);
    // Asked before the cache, with the choice as it was made, so a sheet that prints nothing gives
    // 0 even if its pages were counted earlier.
    if (!willPrint(all, choice)) return 0;
    // The result tables depend on the choice of run; the rest only on the project, which stays as it is
    // while a dialog is open.
    const bool cached = choice.sheet != PrintedSheet::ResultTable;
    const QString key = choiceKey(choice);
    if (cached)
        if (const auto found = pageCache_.find(key); found != pageCache_.end()) return found->second;
    // willPrint() has already judged autoOnly. Turning it off in a copy makes the layout count the
    // sheet as one that prints.
    SheetChoice always = choice;
    always.autoOnly = false;
    const int pages = pageCountOf(letterheadOf(workspace_), selectionPrintout(all, {always}));
    if (cached) pageCache_[key] = pages;
    return pages;
}

// A sheet that is listed twice counts twice, as the pages are simply added.
int SheetRun::total(const QList<SheetChoice>& chosen, const Tables& tables) {
    int total = 0;
    for (const SheetChoice& choice : chosen) total += pagesOf(choice, tables);
    return total;
}

Printout SheetRun::printout(const QList<SheetChoice>& chosen, const Tables& tables, ProgressHandler progress,
                            std::optional<PrintSteps> steps) {
    // Shared, because the printout runs after this method has returned. The function given back
    // holds the pointer and so keeps the sources alive; it also calls into this object and its
    // dialog, which must outlive it.
    auto all = std::make_shared<SheetSources>(sources(tables));
    const Printout sheets = selectionPrintout(
        *all, chosen, [this](const QString&, const QString& message) { return askAfterFailure(message); },
        std::move(progress), std::move(steps),
        [this](const QString& title, const QString& message) {
            Prompts(dialog_, title).withoutIcon().inform("Error:" + message);
        });
    return [all, sheets](PrintJob& job) { sheets(job); };
}

AfterFailure SheetRun::askAfterFailure(const QString& message) {
    // Printing failed: what went wrong. Abort stops the print, the program and the project staying; Ignore,
    // and the close box, stop it where it is and leave the choices open.
    const auto answer = Prompts(dialog_, Strings(2774))
                            .withIcon(Prompts::Icon::Warning)
                            .choose(Strings(2773) + '\n' + message, {"Abort", "Retry", "Ignore"});
    // Only Abort sets the flag. Stop is returned for Abort and Ignore alike, so this is how
    // print() tells them apart.
    stopped_ = answer == 0;
    return answer == 1 ? AfterFailure::Retry : AfterFailure::Stop;
}

bool SheetRun::print(const QList<SheetChoice>& chosen, const Tables& tables, bool together) {
    // An earlier print that was aborted must not make this one count as done.
    stopped_ = false;
    // Printing in progress: page n of all of them, after each sheet, and under it the step bar of the sheet
    // being printed, which fills as its items go onto paper against those of its last page the time before.
    const int total = this->total(chosen, tables);
    QDialog panel(dialog_);
    panel.setObjectName("gholder");
    panel.setWindowTitle(Strings(2757));
    panel.setWindowModality(Qt::WindowModal);
    auto* layout = new QVBoxLayout(&panel);
    auto* label = new QLabel(&panel);
    label->setObjectName("nowpage");
    const auto addBar = [&](const QString& name, int most) {
        auto* bar = new QProgressBar(&panel);
        bar->setObjectName(name);
        bar->setRange(0, most);
        bar->setValue(0);
        bar->setTextVisible(false);
        bar->setMinimumWidth(300);
        layout->addWidget(bar);
        return bar;
    };
    // Added before the bars, which puts the text above them: the layout keeps the order of adding.
    layout->addWidget(label);
    QProgressBar* steps = addBar("vier", stepBarWidth);
    // At least 1, because a QProgressBar with the range 0 to 0 turns into a busy indicator.
    QProgressBar* pages = addBar("pages", std::max(total, 1));
    // The panel comes up with the first sign of progress, not while the printer is still being
    // chosen.
    const auto showPanel = [&panel] {
        if (!panel.isVisible()) panel.show();
    };
    int before = 0;  // the pages of the documents already printed
    const ProgressHandler shown = [&, total](int printed, int) {
        // `printed` counts within the current document only. With 3 pages in earlier documents and
        // 2 printed in this one, the panel says page 5.
        const int page = before + printed;
        label->setText(Strings(2757) + '\n' + Strings(2738) + ' ' + QString::number(page) + ' ' +
                       Strings(2737) + ' ' + QString::number(total));  // Printing; Page n of t
        pages->setValue(std::clamp(page, 0, std::max(total, 1)));
        showPanel();
        // Printing holds the event loop, so without this the panel would not be redrawn between
        // pages.
        QCoreApplication::processEvents();
    };
    ProgramSettings& settings = workspace_.settings();
    // The first function gives a reference into the settings, so the item count of each form can
    // be kept there for the next print. The second turns a share into steps: 0.25 gives 250 of
    // 1000, and more than a full share stays at 1000.
    const PrintSteps bar{[&settings](int form) -> std::int16_t& { return settings.Count_Form_Max(form); },
                         [&](float share) {
                             steps->setValue(std::clamp(roundToInt(share * stepBarWidth), 0, stepBarWidth));
                             showPanel();
                         }};
    // One document for everything. An aborted print also counts as done, so the dialog closes.
    if (together) return ::print(dialog_, workspace_, printout(chosen, tables, shown, bar)) || stopped_;
    bool printed = false;
    // One document for each sheet, or several where apart() splits the sheet's tables.
    for (const SheetChoice& choice : chosen)
        for (const Tables& each : apart(choice, tables)) {
            // Needed twice: an empty document is skipped without starting a print, and the count
            // moves `before` on afterwards.
            const int count = pagesOf(choice, each);
            if (count == 0) continue;
            // The first document that does not print ends the run. The dialog is still done if an
            // earlier one was printed or the user chose Abort.
            if (!::print(dialog_, workspace_, printout({choice}, each, shown, bar)))
                return printed || stopped_;
            before += count;
            printed = true;
        }
    return printed;
}

QList<SheetRun::Tables> SheetRun::apart(const SheetChoice& choice, const Tables& tables) const {
    return tablesApart(sources(tables), choice);
}

// Without progress or steps, so a preview shows no panel and leaves the remembered item counts
// alone.
void SheetRun::preview(const QList<SheetChoice>& chosen, const Tables& tables) {
    previewPrintout(dialog_, workspace_, printout(chosen, tables));
}

QString printerCaption(Workspace& workspace) {
    // A name that the system does not know gives a null printer; the default printer then takes
    // its place, and "PDF" is shown if there is none either.
    const QPrinterInfo preferred = QPrinterInfo::printerInfo(workspace.settings().printerName);
    const QString name = preferred.isNull() ? QPrinterInfo::defaultPrinterName() : preferred.printerName();
    return Strings(2761) + (name.isEmpty() ? QString("PDF") : name);  // Printing on
}

QPushButton* addPageCount(Dialog& dialog, Workspace& workspace, std::function<int()> pages,
                          std::function<void(const StandardPrint& set, int storedRuns)> loadStandard) {
    // The label owns the counting function and calls it when its text is made, so the number
    // follows the ticked sheets.
    QLabel* count = dialog.bindings().label(
        [pages = std::move(pages)] { return Strings(3617) + "  " + QString::number(pages()); });
    count->setObjectName("ToBeWr");
    dialog.form().add(count);
    // The set and the number of runs are read at the press, not when the button is made.
    return dialog.bindings().button(Strings(3615),  // Standard printout
                                    [&workspace, loadStandard = std::move(loadStandard)] {
                                        loadStandard(workspace.settings().standardPrint,
                                                     workspace.project().storedRuns.StaplesPropNrOfCol);
                                    });
}
