/*
 * Fills a dialog with three charts of one analysed package, and runs the analysis behind them on a
 * thread of its own. showChartsOfDefaultOffice gathers the inputs in one shared block and shows a
 * waiting label while the thread writes its result into that block. When the thread has finished,
 * the result goes by value to a new MeasureChartsWindow and the label closes.
 */
#include "ui/measures/charts/measure_charts_window.h"

#include <QLabel>
#include <QTabWidget>
#include <QThread>

#include "climate/climate.h"
#include "core/messages.h"
#include "core/texts.h"
#include "measures/measures_analysis.h"
#include "printing/measures/charts/measure_charts.h"
#include "project/defaults/new_project.h"
#include "project/library/libraries.h"
#include "project/project.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/workspace.h"

MeasureChartsWindow::MeasureChartsWindow(TotalAnalysClass package, AnalysisState state, QWidget* parent)
    : Dialog(Strings(25517), parent, Buttons::Close) {  // Charts of the measures analysis
    auto* tabs = new QTabWidget;
    const QSize size(760, 480);
    tabs->addTab(new CanvasView(totalDiagram(package, state), size), Strings(25514));  // Total diagram
    auto* energy = new ChartView(size);
    energy->setChart(boughtEnergyChart(package, state));
    tabs->addTab(energy, Strings(25515));  // Bought energy
    auto* cost = new ChartView(size);
    cost->setChart(runningCostChart(package, state));
    tabs->addTab(cost, Strings(25516));  // Running cost
    form().add(tabs, 1);
}

void showChartsOfDefaultOffice(Workspace& workspace, QWidget* parent) {
    // The thread works on copies, so that the windows may go on changing the libraries and the project.
    struct Work {
        ClimateClass climate;
        PrimEnergyData catalogue;
        Project office;
        TotalAnalysClass package;
        AnalysedPackage analysed;
    };
    const PrimEnergyData& catalogue = workspace.libraries().EnergyCatalogue;
    // Both lambdas below hold this pointer, so the block outlives this function. It is filled
    // before start() and its result is read only after finished, so the two threads need no lock.
    auto work = std::make_shared<Work>();
    work->climate = workspace.climate();
    work->catalogue = catalogue;
    work->office = NewProject(DefaultBuilding::Office, catalogue);
    work->package = workspace.project().measurePackage;
    // Qt::Dialog makes the label a window of its own, though parent still owns it.
    auto* waiting = new QLabel(Strings(25518), parent, Qt::Dialog);  // The analysis is being calculated …
    waiting->setAttribute(Qt::WA_DeleteOnClose);
    waiting->setMargin(24);
    waiting->show();
    QThread* thread = QThread::create([work] {
        work->analysed = analysePackage(work->climate, work->catalogue, work->office, work->package);
    });
    // With waiting as the context, the slot runs in the label's thread, where widgets may be made.
    // If the user closes the label early it is deleted, the connection goes with it, and no charts
    // appear.
    QObject::connect(thread, &QThread::finished, waiting, [work, waiting, parent] {
        // The charts of an earlier opening give way to these.
        if (auto* earlier = windowBeside<MeasureChartsWindow>(parent)) earlier->close();
        showBeside<MeasureChartsWindow>(parent, [&] {
            return new MeasureChartsWindow(work->analysed.package, work->analysed.state, parent);
        });
        waiting->close();
    });
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}
