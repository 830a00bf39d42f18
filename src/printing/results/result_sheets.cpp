#include "printing/results/result_sheets.h"

#include "core/settings/program_settings.h"
#include "printing/charts/draw_chart.h"
#include "printing/pages/page_flow.h"
#include "printing/results/result_charts.h"
#include "project/project.h"
#include "results/figures/figure_table.h"
#include "results/figures/run_store.h"
#include "results/run.h"

namespace {

void printFigures(PageFlow& flow, const QString& title, const StoredRun& run, FigureKind kind,
                  const ProgramSettings& settings) {
    QList<TableColumn> columns{{title, 3.6, Qt::AlignLeft}};
    for (const QString& heading : figureColumnHeadings()) columns << TableColumn{heading};
    columns << TableColumn{Strings(10052), 1.3, Qt::AlignLeft};  // Unit

    // The rows, groups and names of the results window's table
    QList<TableRow> rows;
    for (const FigureSection& section : figureSections(run, kind, settings)) {
        rows << TableRow{{nameOf(section.group)}, true, tintOf(section.group)};
        for (const FigureRow& row : section.rows) {
            QStringList cells{row.label()};
            for (DayPart part : figureColumns)
                cells << figureText(figureOf(run, row.quantity, part, section.scale), settings);
            rows << TableRow{cells << section.scale.unit(), row.role == FigureRow::Role::Total,
                             tintOf(section.group)};
        }
    }
    flow.table(columns, rows, 10);
}

}  // namespace

void PrintResultatTab(PrintJob& job, const StoredRun& run, const ProgramSettings& settings,
                      bool designPowerLocked) {
    PageFlow flow(job, {Strings(17103)});  // Results
    // The powers and the energies have a page each, as they have all the rows of the results window.
    if (!run.name.isEmpty()) flow.heading(run.name);
    // Peak power, as locked in the design-power window
    const QString powerTitle = Strings(2570) + (designPowerLocked ? ' ' + Strings(17105) : QString());
    printFigures(flow, powerTitle, run, FigureKind::Power, settings);
    flow.breakPage();
    if (!run.name.isEmpty()) flow.heading(run.name);
    printFigures(flow, Strings(2572), run, FigureKind::Energy, settings);  // Energy
    if (!run.complete)
        flow.paragraph(Strings(isEmpty(run) ? 17107 : 17106), {.size = 8});  // Why figures are missing
}

void PrintResultatTabAll(PrintJob& job, const Project& project, const Run* run,
                         const ProgramSettings& settings) {
    const QList<StoredRun> runs = shownRuns(project);
    if (runs.size() == 1 && run)
        return PrintResultatTab(job, snapshotOf(*run), settings, project.EffDim.Fixed);
    // Whether the power was locked is known of the latest run only.
    const auto isLatest = [&](const StoredRun& stored) {
        return run && stored.StoredDataMem == snapshotOf(*run).StoredDataMem;
    };
    for (const StoredRun& stored : runs)
        PrintResultatTab(job, stored, settings, project.EffDim.Fixed && isLatest(stored));
}

void printRunsChart(PrintJob& job, const Project& project, FigureKind kind, const ProgramSettings& settings,
                    const QString& title) {
    const Chart chart = runsChart(shownRuns(project), kind, settings);
    // An empty subtitle, as the sheets of the print selection have
    const Page page = job.newPage({title, QString()});
    // As wide as the results window's chart prints, 17.7 × 15.9 cm, two centimetres below the header
    const double top = std::max(6.5, page.body().top());
    drawChart(page.canvas().part({1.6, top, 17.7, 15.875}), chart);
}
