#include <benchmark/benchmark.h>

#include <QDir>

#include "project/project.h"
#include "results/figures/run_store.h"
#include "support/gui/test_workspace.h"
#include "ui/kit/print_command.h"
#include "ui/printing/print_choices.h"

namespace {

/// "Print all" of the office, every sheet and diagram, with every bar of the results window in use: counting
/// its pages and writing them as a PDF file.
void printWholeOffice(benchmark::State& state) {
    TestWorkspace workspace;
    Project project = workspace.project();
    project.storedRuns.StaplesPropNrOfCol = StoredRunSlots::last;
    for (int slot : StoredRunSlots{}) StoreData(project.storedRuns, slot, *workspace.run());
    workspace.amend(project);

    PrintChoices choices = freshChoices();
    for (int box : PrintChoices::Sheets{}) choices.Qption(box) = true;
    for (int box : PrintChoices::Diagrams{}) choices.DurationCheck(box) = true;
    const SheetSources sources{workspace.project(),  workspace.run(),        workspace.climate(),
                               workspace.settings(), &workspace.libraries(), tableChoices(choices)};
    const Printout all = selectionPrintout(sources, chosenSheets(choices, workspace.project()));
    const QString path = QDir::tempPath() + "/print_bench.pdf";
    for (auto _ : state) printToPdf(path, letterheadOf(workspace), all);
    state.counters["pages"] = pageCountOf(letterheadOf(workspace), all);
    QFile::remove(path);
}

}  // namespace

BENCHMARK(printWholeOffice)->Unit(benchmark::kMillisecond);
