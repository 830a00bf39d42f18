#include "printing/results/result_sheets.h"

#include "core/settings/program_settings.h"
#include "printing/charts/draw_chart.h"
#include "printing/results/result_charts.h"
#include "project/project.h"
#include "results/figures/run_store.h"

void printRunsChart(PrintJob& job, const Project& project, FigureKind kind, const ProgramSettings& settings,
                    const QString& title, std::optional<QRectF> place) {
    const Chart chart = runsChart(shownRuns(project), kind, settings);
    // An empty subtitle, as the sheets of the print selection have
    const Page page = job.newPage({title, QString()});
    // As wide as the results window's chart prints, 17.7 × 15.9 cm, two centimetres below the header
    const double top = std::max(6.5, page.body().top());
    drawChart(page.canvas().part(place.value_or(QRectF{1.6, top, 17.7, 15.875})), chart);
}
